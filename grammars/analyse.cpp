// The analysis: first the nullable nonterminals, then three relations between symbols that can be
// read off single alternatives, and from their closures and products all the other sets.

#include "grammars/grammatiken.hpp"
#include "grammars/protokoll.hpp"
#include "grammars/sequenzen.hpp"
#include "relations/relationen.hpp"
#include "support/bereich.hpp"

#include <ranges>

namespace grammatiken {
namespace {

using mengen::menge;
using relationen::relation;

constexpr std::int32_t startsymbol = 1;

// Visits the symbols of a word up to and including the first that is not a nonterminal in eps.
// True if there is no such symbol, that is, if the whole word is nullable.
bool durchlaufe(const symbolfolge auto& wort, const menge& eps, const grammatik& g, auto besuche) {
    for (const std::int32_t zei : wort) {
        besuche(zei);
        const bool isteps = zei <= g->anznt && mengen::liegtin(zei, eps);
        if (!isteps) {
            return false;
        }
    }
    return true;
}

bool alleseps(const symbolfolge auto& wort, const menge& eps, const grammatik& g) {
    return durchlaufe(wort, eps, g, [](std::int32_t) {});
}

// Relates x to each symbol of a word before which only nullable ones stand. True if the whole word
// is nullable.
bool verbinde(std::int32_t x, const symbolfolge auto& wort, relation& r, const grammatik& g) {
    return durchlaufe(wort, g->eps, g, [&](std::int32_t y) { relationen::eintrag(x, y, r); });
}

void ergaenzeidentitaet(relation& r) {
    for (const std::int32_t x : sorvalin::zahlen(relationen::von(r), relationen::bis(r))) {
        relationen::eintrag(x, x, r);
    }
}

// A nonterminal is nullable when the head of one of its alternatives is; a tail can be left out.
// Each pass builds only on what the passes before it have found.
void berechneeps(grammatik& g, ablaufprotokoll& protokoll) {
    for (bool geaendert = true; geaendert;) {
        const menge alteseps = mengen::kopievon(g->eps);
        geaendert = false;
        for (const alternative& a : alternativen(g)) {
            if (!mengen::liegtin(a->lhs, alteseps) && alleseps(pflichtteil(a), alteseps, g)) {
                geaendert = true;
                protokoll.epsgefunden(a->lhs);
                mengen::eintrag(a->lhs, g->eps);
            }
        }
        if (geaendert) {
            protokoll.epsgewachsen();
        }
    }
}

// (x, y) is in anfang when y is x, or only nullable symbols stand before y in an alternative of x.
void berechneanf(relation& r, const grammatik& g) {
    ergaenzeidentitaet(r);
    for (const alternative& a : alternativen(g)) {
        verbinde(a->lhs, rechteseite(a), r, g);
    }
}

// (x, y) is in ende when y is x, or only nullable symbols stand behind y in an alternative of x,
// taken with its tail or without it.
void berechneend(relation& r, const grammatik& g) {
    ergaenzeidentitaet(r);
    for (const alternative& a : alternativen(g)) {
        verbinde(a->lhs, rechteseite(a) | std::views::reverse, r, g);
        if (a->wdh > 0) {
            verbinde(a->lhs, vorwiederholung(a) | std::views::reverse, r, g);
        }
    }
}

// (x, y) is in neben when y stands right of x in an alternative, with only nullable symbols between
// them. Behind the end of a tail, the tail may begin again.
void berechneneb(relation& r, const grammatik& g) {
    for (const alternative& a : alternativen(g)) {
        for (const std::int32_t li : sorvalin::zahlen(1, a->laenge)) {
            const std::int32_t zeili = a->rhs[li];
            const bool amende = verbinde(zeili, rechteseite(a) | std::views::drop(li), r, g);
            if (amende && a->wdh > 0) {
                verbinde(zeili, wiederholung(a), r, g);
            }
        }
    }
}

// Adds to the set of each nonterminal the input symbols to which r relates it.
void liesab(const relation& r, mengenarray& ziel, const grammatik& g) {
    for (const std::int32_t nt : nichtterminale(g)) {
        for (const std::int32_t t : eingabesymbole(g)) {
            if (relationen::liegtin(nt, t, r)) {
                mengen::eintrag(t, ziel[nt]);
            }
        }
    }
}

// Makes m a new look-ahead set: the input symbols with which `wort` can begin and, if the part of
// it that must occur is nullable, those that can follow lhs.
void setzevorschau(menge& m, const symbolfolge auto& wort, const symbolfolge auto& pflicht,
                   std::int32_t lhs, const grammatik& g) {
    m = mengen::leermengeauf(g->anznt + 1, g->ende);
    durchlaufe(wort, g->eps, g, [&](std::int32_t zei) {
        if (zei > g->anznt) {
            mengen::eintrag(zei, m);
        } else {
            mengen::hinzu(m, g->firstm[zei]);
        }
    });
    if (alleseps(pflicht, g->eps, g)) {
        mengen::hinzu(m, g->follow[lhs]);
    }
}

// Of an alternative only the head must occur; a round of its tail is always the whole tail.
void berechnevorschau(grammatik& g) {
    for (const alternative& a : alternativen(g)) {
        setzevorschau(a->ll, rechteseite(a), pflichtteil(a), a->lhs, g);
        if (a->wdh > 0) {
            setzevorschau(a->ll2, wiederholung(a), wiederholung(a), a->lhs, g);
        }
    }
}

} // namespace

void bestimmeinfos(grammatik& g, bool ablauf) {
    relation anfang = relationen::leerrelationauf(1, g->ende);
    relation ende = relationen::leerrelationauf(1, g->ende);
    relation neben = relationen::leerrelationauf(1, g->ende);
    ablaufprotokoll protokoll(g, ablauf);

    protokoll.epsbegonnen();
    berechneeps(g, protokoll);
    protokoll.epsfertig();

    berechneanf(anfang, g);
    protokoll.anfangfertig(anfang);
    berechneend(ende, g);
    protokoll.endefertig(ende);
    berechneneb(neben, g);
    protokoll.nebenfertig(neben);

    // t is in first(x) when a chain of anfang leads from x to t.
    const relation anfangh = warshall(anfang);
    protokoll.huellefertig(anfangh);
    liesab(anfangh, g->firstm, g);
    protokoll.firstfertig();

    // t is in follow(x) when x ends a symbol whose right neighbour begins with t. The right
    // neighbour of the start symbol is the end marker.
    relationen::eintrag(startsymbol, g->ende, neben);
    liesab(warshall(transponiere(ende)) * neben * anfangh, g->follow, g);
    protokoll.followfertig();

    berechnevorschau(g);
    protokoll.vorschaufertig();
}

} // namespace grammatiken
