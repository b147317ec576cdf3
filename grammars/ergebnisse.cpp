// The printer of the results of the analysis.

#include "grammars/grammatiken.hpp"
#include "grammars/zeilen.hpp"
#include "support/ausgabe.hpp"

namespace grammatiken {

void druckeinfos(const grammatik& g) {
    sorvalin::zeilenwechsel();
    druckeueberschrift("Grammatik-Infos:", '+');

    sorvalin::schreibezeile("Epsilonsymbole:");
    // This line brings no empty line of its own, so one is added here; the printers of the sets
    // below each end with theirs.
    druckeepszeile("   ", g);
    sorvalin::zeilenwechsel();

    druckeabsatz("first-Mengen:");
    druckefirstmengen(g);

    druckeabsatz("follow-Mengen:");
    druckefollowmengen(g);

    druckeabsatz("LL-Vorschau-Mengen:");
    druckevorschaumengen(g);
}

} // namespace grammatiken
