/*
 * Creates a grammar for each example before any is filled, sized by the example's counts of rules
 * and texts. Then, one example at a time, it fills the grammar, prints it, runs the analysis on it
 * and prints the results, so fuelle has to come first.
 */
#include "programs/grammatiktester.hpp"

#include "grammars/grammatiken.hpp"
#include "programs/beispiele.hpp"
#include "sets/mengen.hpp"
#include "support/ausgabe.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using grammatiken::grammatik;

std::int32_t anzahl(const auto& tabelle) {
    return static_cast<std::int32_t>(tabelle.size());
}

void fuelle(grammatik& g, const beispiel& vorlage) {
    g->name = vorlage.name;
    for (std::int32_t zei = 0; const std::string_view text : vorlage.texte) {
        g->text[++zei] = text;
    }

    // Each call makes a new set; one handle passed twice would stand for a single shared set.
    const auto leermenge = [&] { return mengen::leermengeauf(g->anznt + 1, g->ende); };
    for (std::int32_t nt = 0; const auto& alternativen : vorlage.regeln) {
        const grammatiken::regel r = grammatiken::neueregel(anzahl(alternativen));
        // The grammar and r share this record, so the alternatives set through r below reach the
        // grammar. Numbering starts at 1.
        g->regeln[++nt] = r;
        for (std::int32_t a = 0; const auto& [rhs, wdh] : alternativen) {
            r->alt[++a] = grammatiken::neuealternative(nt, rhs, wdh, leermenge(), leermenge());
        }
    }
}

} // namespace

void testegrammatiken(bool ablauf) {
    const std::vector<beispiel> vorlagen = beispiele();

    std::vector<grammatik> testlinge;
    testlinge.reserve(vorlagen.size());
    for (const beispiel& vorlage : vorlagen) {
        testlinge.push_back(
            grammatiken::neuegrammatik(anzahl(vorlage.regeln), anzahl(vorlage.texte)));
    }

    for (std::size_t i = 0; i < vorlagen.size(); ++i) {
        grammatik& g = testlinge[i];
        fuelle(g, vorlagen[i]);
        grammatiken::drucke(g);
        sorvalin::zeilenwechsel();
        grammatiken::bestimmeinfos(g, ablauf);
        grammatiken::druckeinfos(g);
        sorvalin::zeilenwechsel(2);
    }
}
