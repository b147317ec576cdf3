/*
 * Writes the lines for symbols, rules and sets, putting each together from pieces: small helpers
 * write words and elements without ending the line, and their callers add the braces and the line
 * break. Sets are printed by walking a range of candidate symbols and testing each for membership,
 * so the elements appear in the order of their numbers.
 */
#include "grammars/zeilen.hpp"

#include "grammars/sequenzen.hpp"
#include "support/ausgabe.hpp"
#include "support/bereich.hpp"

#include <algorithm>
#include <cstddef>

namespace grammatiken {

using sorvalin::schreibe, sorvalin::schreibezeile, sorvalin::zeilenwechsel;

namespace {

// In UTF-8, every byte begins a character unless it has the form 10xxxxxx.
std::size_t zeichenzahl(std::string_view text) {
    // The mask leaves the two top bits, whether char is signed or not. The letter ü is C3 BC: C3
    // gives C0 and counts, BC gives 80 and doesn't, so a heading's underline gets one stroke for
    // it.
    const auto beginntzeichen = [](char byte) { return (byte & 0b1100'0000) != 0b1000'0000; };
    return static_cast<std::size_t>(std::ranges::count_if(text, beginntzeichen));
}

void druckewort(const symbolfolge auto& wort, const grammatik& g) {
    for (const std::int32_t zei : wort) {
        schreibe(txt(zei, g) + " ");
    }
}

// Those of the candidates that are members of m.
void druckeelemente(const symbolfolge auto& kandidaten, const mengen::menge& m,
                    const grammatik& g) {
    for (const std::int32_t zei : kandidaten) {
        if (mengen::liegtin(zei, m)) {
            schreibe(' ' + txt(zei, g)); // with " ", GCC 12 gives a false -Wrestrict
        }
    }
}

// Closes with two blanks, where the line of the nullable nonterminals has one.
void druckemengenzeile(const mengen::menge& m, const grammatik& g) {
    // Each element brings its blank in front: a set of a and b gives "{ a b  }", an empty one "{
    // }".
    schreibe("   {");
    druckeelemente(eingabesymbole(g), m, g);
    schreibezeile("  }");
}

void druckemengenliste(const std::string& name, const mengenarray& m, const grammatik& g) {
    for (const std::int32_t nt : nichtterminale(g)) {
        schreibezeile(name + "(" + txt(nt, g) + "):");
        druckemengenzeile(m[nt], g);
    }
    zeilenwechsel();
}

} // namespace

void druckeabsatz(std::string_view text) {
    schreibezeile(text);
    zeilenwechsel();
}

void druckeueberschrift(std::string_view text, char strich) {
    schreibezeile(text);
    druckeabsatz(std::string(zeichenzahl(text), strich));
}

void druckeregelzeile(const std::string& vorspann, std::int32_t nt, const alternative& a,
                      const grammatik& g) {
    schreibe(vorspann + txt(nt, g) + " -> ");
    // For Term { + Term } with wdh = 2, the head is rhs[1..1] and the tail rhs[2..3]. With wdh =
    // laenge + 1 the braces stay empty.
    if (a->wdh == 0) {
        druckewort(rechteseite(a), g);
    } else {
        druckewort(vorwiederholung(a), g);
        schreibe("{ ");
        druckewort(wiederholung(a), g);
        schreibe("}");
    }
    zeilenwechsel();
}

void druckeepszeile(const std::string& vorspann, const grammatik& g) {
    schreibe(vorspann + "{");
    // The candidates come from the range of eps itself, so no symbol outside it is tested.
    druckeelemente(sorvalin::zahlen(mengen::von(g->eps), mengen::bis(g->eps)), g->eps, g);
    schreibezeile(" }");
}

void druckefirstmengen(const grammatik& g) {
    druckemengenliste("first", g->firstm, g);
}

void druckefollowmengen(const grammatik& g) {
    druckemengenliste("follow", g->follow, g);
}

void druckevorschaumengen(const grammatik& g) {
    for (const std::int32_t nt : nichtterminale(g)) {
        for (const alternative& a : alternativen(g->regeln[nt])) {
            druckeregelzeile("zu ", nt, a, g);
            druckemengenzeile(a->ll, g);
            // Without a tail the analysis doesn't set ll2, which is null by default, so it is read
            // only here.
            if (a->wdh > 0) {
                druckemengenzeile(a->ll2, g);
            }
            zeilenwechsel();
        }
        zeilenwechsel();
    }
}

} // namespace grammatiken
