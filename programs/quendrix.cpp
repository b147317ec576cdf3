// The set tester: a fixed script of set operations, each result on a line behind its label.

#include "sets/mengen.hpp"
#include "support/ausgabe.hpp"
#include "support/hauptprogramm.hpp"

#include <string>
#include <string_view>

namespace {

using mengen::menge;
using sorvalin::schreibe;

// Two empty lines follow every line of the output.
void beendezeile() {
    sorvalin::zeilenwechsel(3);
}

void berichte(std::string_view text) {
    schreibe(text);
    beendezeile();
}

void teste(std::string_view text, const menge& testling) {
    schreibe(text);
    schreibe(" => ");
    mengen::drucke(testling);
    beendezeile();
}

void testeaussage(const std::string& text, bool wahr) {
    berichte(text + (wahr ? " => TRUE" : " => FALSE"));
}

// Shows how an operator refuses two sets over different base ranges.
void testeunvereinbare(std::string_view text, menge (*verknuepfe)(const menge&, const menge&),
                       const menge& m1, const menge& m2) {
    try {
        // The operator runs before drucke, so a refusal leaves nothing printed and the handler's
        // label starts the line.
        mengen::drucke(verknuepfe(m1, m2));
    } catch (const mengen::grundmengenverschieden&) {
        schreibe(text);
        berichte(" => Ausnahme: GrundMengenVerschieden");
    } catch (...) {
        schreibe(text);
        berichte(" => unerwartete Ausnahme");
    }
}

void quendrix() {
    // A and B have the same bounds, 5..15. C covers -5..25, which rules out combining it with
    // them. D's upper bound lies below its lower one, so its base range is empty.
    menge a = mengen::leermengeauf(5, 15);
    menge b = mengen::leermengeauf(5, 15);
    menge c = mengen::leermengeauf(-5, 25);
    menge d = mengen::leermengeauf(5, -15);

    teste("A", a);
    testeaussage("IstLeer (A)", mengen::istleer(a));
    mengen::eintragen({11, 6, 9, 7}, a);
    teste("Eintragen ((11,6,9,7), A)", a);
    testeaussage("IstLeer (A)", mengen::istleer(a));

    teste("B", b);
    mengen::eintragen({12, 6, 5, 11}, b);
    teste("Eintragen ((12,6,5,11), B)", b);

    // By now A is {6, 7, 9, 11} and B is {5, 6, 11, 12}: the union is {5, 6, 7, 9, 11, 12}, the
    // intersection {6, 11}.
    teste("A+B", a + b);
    teste("A*B", a * b);
    testeaussage("LiegtIn (5, A+B)", mengen::liegtin(5, a + b));
    // 5 belongs to the base range, so its absence from the intersection gives FALSE and not an
    // exception.
    testeaussage("LiegtIn (5, A*B)", mengen::liegtin(5, a * b));
    testeaussage("IstLeer (A*B)", mengen::istleer(a * b));

    mengen::eintragen({11, 6, 9, 7, 19, 0, -5}, c);
    teste("Eintragen ((11,6,9,7,19,0,-5), C)", c);
    // The bounds decide, not the members: A is refused although 5..15 lies within -5..25.
    testeunvereinbare("A+C", mengen::operator+, a, c);
    testeunvereinbare("C*B", mengen::operator*, c, b);
    teste("C+C", c + c);
    teste("C*C", c * c);

    // The first element, 11, is already outside D's empty base range, so eintragen throws with
    // nothing entered and IstLeer below gives TRUE.
    try {
        mengen::eintragen({11, 6, 9, 7}, d);
    } catch (...) {
        berichte("Erwartete Ausnahme bei Eintragen ((11,6,9,7), D)");
    }
    testeaussage("IstLeer (D)", mengen::istleer(d));
}

} // namespace

int main() {
    return sorvalin::fuehreaus(quendrix);
}
