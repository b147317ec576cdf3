// The listing of a grammar.

#include "grammars/grammatiken.hpp"
#include "grammars/sequenzen.hpp"
#include "grammars/zeilen.hpp"
#include "support/ausgabe.hpp"

namespace grammatiken {
namespace {

// Gives each symbol its own line. The closing empty line comes even if there are no symbols.
void druckesymbole(const symbolfolge auto& symbole, const grammatik& g) {
    for (const std::int32_t zei : symbole) {
        sorvalin::schreibezeile("   " + txt(zei, g));
    }
    sorvalin::zeilenwechsel();
}

} // namespace

void drucke(const grammatik& g) {
    const std::string kopf = "Grammatik '" + g->name + "':";
    druckeueberschrift(kopf, '=');

    druckeabsatz("Nichtterminale:");
    druckesymbole(nichtterminale(g), g);

    druckeabsatz("Terminale:");
    druckesymbole(terminale(g), g);

    druckeabsatz("Regeln:");
    for (const std::int32_t nt : nichtterminale(g)) {
        // The walk goes rule by rule because the left side is printed from nt. A rule without
        // alternatives leaves just its empty line.
        for (const alternative& a : alternativen(g->regeln[nt])) {
            druckeregelzeile("   ", nt, a, g);
        }
        sorvalin::zeilenwechsel();
    }
}

} // namespace grammatiken
