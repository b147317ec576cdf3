// The trace of one run of the analysis.
#pragma once

#include "grammars/grammatiken.hpp"
#include "relations/relationen.hpp"

#include <cstdint>
#include <string_view>

namespace grammatiken {

// The analysis reports each step here, whether the trace is on or not. The trace only reads.
class ablaufprotokoll {
public:
    ablaufprotokoll(grammatik analysierte, bool eingeschaltet);

    // The search for nullable nonterminals: its start, each nullable alternative, the end of each
    // pass that found one, and its end.
    void epsbegonnen();
    void epsgefunden(std::int32_t lhs) const;
    void epsgewachsen();
    void epsfertig() const;

    // The relations.
    void anfangfertig(const relationen::relation& anfang) const;
    void endefertig(const relationen::relation& ende) const;
    void nebenfertig(const relationen::relation& neben) const;
    void huellefertig(const relationen::relation& anfangh) const;

    // The sets, which by then stand in the grammar.
    void firstfertig() const;
    void followfertig() const;
    void vorschaufertig() const;

private:
    void druckeeps();
    void relationfertig(std::string_view ueberschrift, const relationen::relation& r) const;

    grammatik g;
    bool ablauf;
    std::int32_t i = 0; // the number of the next line that druckeeps prints
};

} // namespace grammatiken
