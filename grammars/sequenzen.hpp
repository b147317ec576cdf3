// The sequences through which the analysis and the printers walk. They are lazy views: a null rule
// or a position outside rhs fails only when the walk reaches it.
#pragma once

#include "grammars/grammatiken.hpp"
#include "support/bereich.hpp"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <ranges>

namespace grammatiken {

template <class folge>
concept symbolfolge = std::same_as<std::ranges::range_value_t<folge>, std::int32_t>;

inline auto nichtterminale(const grammatik& g) {
    return sorvalin::zahlen(1, g->anznt);
}

inline auto terminale(const grammatik& g) {
    return sorvalin::zahlen(g->anznt + 1, g->anzv);
}

// What a parser can find next in its input: the terminals and the end marker.
inline auto eingabesymbole(const grammatik& g) {
    return sorvalin::zahlen(g->anznt + 1, g->ende);
}

inline auto alternativen(const regel& r) {
    return sorvalin::zahlen(1, r->anzahl) |
           std::views::transform([r](std::int32_t a) { return r->alt[a]; });
}

// The alternatives of all rules, rule by rule.
inline auto alternativen(const grammatik& g) {
    return nichtterminale(g) |
           std::views::transform([g](std::int32_t nt) { return alternativen(g->regeln[nt]); }) |
           std::views::join;
}

// The symbols rhs[von..bis].
inline auto teilwort(const alternative& a, std::int32_t von, std::int32_t bis) {
    return sorvalin::zahlen(von, bis) |
           std::views::transform([a](std::int32_t z) { return a->rhs[z]; });
}

inline auto rechteseite(const alternative& a) {
    return teilwort(a, 1, a->laenge);
}

// The head: the symbols that occur exactly once, which without a tail is all of them. It stays
// within rhs, whatever wdh is.
inline auto pflichtteil(const alternative& a) {
    return teilwort(a, 1, a->wdh > 0 ? std::min(a->wdh - 1, a->laenge) : a->laenge);
}

// The head of an alternative that has a tail, taking wdh at its word: this is the walk on which a
// wdh above laenge+1 fails.
inline auto vorwiederholung(const alternative& a) {
    return teilwort(a, 1, a->wdh - 1);
}

// The tail of an alternative that has one.
inline auto wiederholung(const alternative& a) {
    return teilwort(a, a->wdh, a->laenge);
}

} // namespace grammatiken
