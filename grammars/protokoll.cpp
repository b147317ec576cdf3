/*
 * Prints the steps of the analysis while it runs; with the trace off, each report returns without
 * output. The relations come in as arguments, but the sets are read through a handle that shares
 * its record with the analysis, so a report shows them as they stand when it is called. The
 * reports must therefore follow the order of the computation: one made too early would print sets
 * that are not filled yet.
 */
#include "grammars/protokoll.hpp"

#include "grammars/zeilen.hpp"
#include "support/ausgabe.hpp"
#include "support/bereich.hpp"

#include <limits>
#include <utility>

namespace grammatiken {

using relationen::relation;
using sorvalin::schreibe, sorvalin::schreibezeile, sorvalin::zeilenwechsel;

namespace {

// Two lines to a row: its symbol, and the symbols to which it is related.
void druckerelation(const relation& r, const grammatik& g) {
    // The same range serves for rows and columns, so n symbols cost n * n membership tests. A row
    // without partners still prints its second line, with the indent alone.
    const auto symbole = sorvalin::zahlen(relationen::von(r), relationen::bis(r));
    for (const std::int32_t quelle : symbole) {
        schreibezeile(txt(quelle, g) + " :");
        schreibe("   ");
        for (const std::int32_t ziel : symbole) {
            if (relationen::liegtin(quelle, ziel, r)) {
                schreibe(txt(ziel, g) + "  ");
            }
        }
        zeilenwechsel();
    }
    zeilenwechsel();
}

} // namespace

ablaufprotokoll::ablaufprotokoll(grammatik analysierte, bool eingeschaltet)
    : g(std::move(analysierte)), ablauf(eingeschaltet) {}

void ablaufprotokoll::druckeeps() {
    druckeepszeile("G.eps(" + sorvalin::zahlbild(i) + " )  =  ", g);
    // The check stands before the increment because overflow of a signed integer is undefined. The
    // line with the last possible number is still printed.
    sorvalin::pruefe(i < std::numeric_limits<std::int32_t>::max(), einheit);
    ++i;
}

void ablaufprotokoll::epsbegonnen() {
    if (ablauf) {
        druckeueberschrift("Berechnung der epsilon-Symbole:", '=');
        druckeeps();
    }
}

// The same symbol can be reported twice in one pass: the search tests against the set of the pass
// before, so two nullable alternatives of one nonterminal both count.
void ablaufprotokoll::epsgefunden(std::int32_t lhs) const {
    if (ablauf) {
        schreibezeile("hinzu kommt " + txt(lhs, g));
    }
}

void ablaufprotokoll::epsgewachsen() {
    if (ablauf) {
        druckeeps();
    }
}

void ablaufprotokoll::epsfertig() const {
    if (ablauf) {
        schreibezeile("Berechnung der Epsilonsymbole abgeschlossen");
        zeilenwechsel(2);
    }
}

void ablaufprotokoll::anfangfertig(const relation& anfang) const {
    relationfertig("Relation Anfang+Id:", anfang);
}

void ablaufprotokoll::endefertig(const relation& ende) const {
    relationfertig("Relation Ende+Id:", ende);
}

// The analysis enters the pair of start symbol and end marker only after this report, so the pair
// is missing from the printed relation.
void ablaufprotokoll::nebenfertig(const relation& neben) const {
    relationfertig("Relation Neben:", neben);
}

void ablaufprotokoll::relationfertig(std::string_view ueberschrift, const relation& r) const {
    if (ablauf) {
        druckeueberschrift(ueberschrift, '=');
        druckerelation(r, g);
    }
}

void ablaufprotokoll::huellefertig(const relation& anfangh) const {
    if (ablauf) {
        druckeueberschrift("Berechnung der first-Mengen:", '=');
        druckeueberschrift("Relation Warshall(Anfang+Id):", '-');
        druckerelation(anfangh, g);
    }
}

void ablaufprotokoll::firstfertig() const {
    if (ablauf) {
        druckeueberschrift("daraus die first-Mengen:", '-');
        druckefirstmengen(g);
    }
}

void ablaufprotokoll::followfertig() const {
    if (ablauf) {
        druckeueberschrift("Berechnung der follow-Mengen:", '=');
        druckeabsatz("als Relationenprodukt");
        druckeabsatz("Warshall(transponiere(Ende+Id)) * (Neben+(S,#)) * Warshall(Anfang+Id)");
        druckeabsatz("ergibt:");
        druckefollowmengen(g);
    }
}

void ablaufprotokoll::vorschaufertig() const {
    if (ablauf) {
        druckeueberschrift("Berechnung der LL-Vorschau-Mengen:", '=');
        druckeabsatz("ergibt:");
        druckevorschaumengen(g);
        zeilenwechsel();
    }
}

} // namespace grammatiken
