// Context-free grammars: their records, their listing, and the analysis that finds nullable
// nonterminals, first sets, follow sets and look-ahead sets.
//
// Symbols are numbers: 1..anznt are the nonterminals, with 1 the start symbol; anznt+1..anzv are
// the terminals; anzv+1 is the end marker "#".
//
// `grammatik`, `regel` and `alternative` are handles. The copies of one share a record, which lives
// until the last of them goes. A handle is null by default.
//
// The fields of the records are public and checked. A null handle, an index outside its list or a
// number outside its range throws sorvalin::prueffehler; a creation for which the heap has no room
// throws sorvalin::speicherfehler. What was printed or stored before an error stays.
//
// For n symbols the analysis takes at most n³ steps in its closures and products, and holds at most
// eight relations of n² bytes at a time.
#pragma once

#include "sets/mengen.hpp"
#include "support/fehler.hpp"
#include "support/verweis.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace grammatiken {

// The package's name in the message of a failed check.
inline constexpr char einheit[] = "grammatiken";

// An integer field that refuses a negative value and keeps the one it had.
class nichtnegativ {
public:
    nichtnegativ(std::int32_t zahl) : wert(zahl) { sorvalin::pruefe(zahl >= 0, einheit); }

    operator std::int32_t() const noexcept { return wert; }

private:
    std::int32_t wert;
};

// A list that counts from 1 and checks its index. Its elements can be changed, its length can't.
template <class element>
class liste {
public:
    explicit liste(std::int32_t laenge)
        : elemente(static_cast<std::size_t>(nichtnegativ(laenge))) {}
    explicit liste(std::vector<element> inhalt) : elemente(std::move(inhalt)) {}
    liste(const liste&) = delete;
    liste& operator=(const liste&) = delete;

    element& operator[](std::int32_t index) { return elemente[position(index)]; }
    const element& operator[](std::int32_t index) const { return elemente[position(index)]; }

private:
    std::size_t position(std::int32_t index) const {
        sorvalin::pruefe(index >= 1 && index <= std::ssize(elemente), einheit);
        return static_cast<std::size_t>(index - 1);
    }

    std::vector<element> elemente;
};

using integerarray = liste<std::int32_t>;

// One right-hand side. With wdh > 0 it ends in a repetition tail, rhs[wdh..laenge], which may occur
// any number of times or not at all: `Term { + Term }` has three symbols and wdh = 2.
struct alternativen_rec {
    alternativen_rec(std::int32_t links, std::vector<std::int32_t> rechts, std::int32_t wdhbeginn,
                     mengen::menge vorschau, mengen::menge vorschau2);

    const std::int32_t laenge;
    nichtnegativ lhs;  // the nonterminal whose rule holds this alternative
    integerarray rhs;  // 1..laenge
    nichtnegativ wdh;  // 0 for no tail; at most laenge+1, the empty tail
    mengen::menge ll;  // the look-ahead set on which a parser chooses this alternative
    mengen::menge ll2; // the look-ahead set on which it goes through the tail once more
};

using alternative = sorvalin::verweis<alternativen_rec, einheit>;
using alternativenarray = liste<alternative>;

// The alternatives of one nonterminal.
struct regel_rec {
    explicit regel_rec(std::int32_t alternativenzahl);

    const std::int32_t anzahl;
    alternativenarray alt; // 1..anzahl
};

using regel = sorvalin::verweis<regel_rec, einheit>;
using stringarray = liste<std::string>;
using regelarray = liste<regel>;
using mengenarray = liste<mengen::menge>;

// A grammar and the results of its analysis. Texts are UTF-8. First, follow and look-ahead sets
// span anznt+1..anzv+1, the terminals and the end marker; the empty word shows in eps alone.
struct grammatik_rec {
    grammatik_rec(std::int32_t nichtterminalzahl, std::int32_t symbolzahl);

    const std::int32_t anznt; // the number of nonterminals
    const std::int32_t anzv;  // the number of symbols, without the end marker
    std::string name;
    stringarray text;        // 1..anzv
    const std::int32_t ende; // the end marker
    regelarray regeln;       // 1..anznt
    mengen::menge eps;       // the nullable nonterminals, over 1..anznt
    mengenarray firstm;      // 1..anznt
    mengenarray follow;      // 1..anznt
};

using grammatik = sorvalin::verweis<grammatik_rec, einheit>;

// A new grammar with empty texts, null rules and empty sets. Each count must lie in 1..2147483646;
// they are not compared with each other.
grammatik neuegrammatik(std::int32_t anznt, std::int32_t anzv);

// A new rule whose alternatives, `anzahl` >= 0 of them, are all null.
regel neueregel(std::int32_t anzahl);

// A new alternative. Neither lhs nor wdh may be negative; the rest is checked where it is used.
alternative neuealternative(std::int32_t lhs, std::vector<std::int32_t> rhs, std::int32_t wdh = 0,
                            mengen::menge ll = {}, mengen::menge ll2 = {});

// The text of a symbol: "#" for the end marker and "????" beyond it. A number below 1 is an error.
std::string txt(std::int32_t zeichen, const grammatik& g);

// Prints the name, the symbols and the rules. Here and in druckeinfos the left side of a rule is
// named by its index in regeln, whereas the analysis goes by lhs.
void drucke(const grammatik& g);

// Analyses g, and prints each step if `ablauf` is true. Every alternative gets a new ll, and a new
// ll2 if it has a tail. To eps, firstm and follow it only adds, and never clears them: after
// changing rules, analyse a new grammar.
//
// A null rule or alternative, or a wdh above laenge+1, throws sorvalin::prueffehler. An lhs that is
// no nonterminal, or a number in rhs that is no symbol, throws elementnichtingrundmenge of mengen
// or relationen, whichever package meets it first.
void bestimmeinfos(grammatik& g, bool ablauf);

// Prints eps and the first, follow and look-ahead sets as they stand, analysed or not. A null ll,
// or a null ll2 of a tail, throws sorvalin::prueffehler.
void druckeinfos(const grammatik& g);

} // namespace grammatiken
