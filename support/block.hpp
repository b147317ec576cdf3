// The storage of sets and relations: a record and its truth values in one heap block.
#pragma once

#include "support/bereich.hpp"
#include "support/fehler.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace sorvalin {

// A run of truth values, one byte each: 0 or 1.
using wahrheitswerte = std::span<unsigned char>;

// Allocates `zeilen` rows with one false entry for each element of `grenzen`, and behind them the
// record satz{grenzen, eintraege}. Throws speicherfehler if such a block can't be had. The entries
// come first because the loops over them are fastest on the alignment that the block has.
template <class satz>
std::shared_ptr<satz> neuerblock(bereich grenzen, std::uint64_t zeilen) {
    static_assert(std::is_trivially_destructible_v<satz>, "the block is released as plain bytes");
    constexpr std::size_t satzraum = sizeof(satz) + alignof(satz) - 1;
    constexpr std::uint64_t hoechstzahl = std::numeric_limits<std::ptrdiff_t>::max() - satzraum;

    // Tested by division, because the product may not fit into 64 bits.
    if (zeilen > 0 && grenzen.groesse() > hoechstzahl / zeilen) {
        throw speicherfehler();
    }
    const auto anzahl = static_cast<std::size_t>(zeilen * grenzen.groesse());

    try {
        const auto block = std::make_shared<unsigned char[]>(anzahl + satzraum);
        const wahrheitswerte eintraege(block.get(), anzahl);
        void* platz = block.get() + anzahl;
        std::size_t frei = satzraum;
        std::align(alignof(satz), sizeof(satz), platz, frei);
        return std::shared_ptr<satz>(block, new (platz) satz{grenzen, eintraege});
    } catch (const std::bad_alloc&) {
        throw speicherfehler();
    }
}

// Union and difference in place. The two runs are equally long, and may be the same run.

inline void vereinige(wahrheitswerte ziel, wahrheitswerte quelle) {
    for (std::size_t i = 0; i < ziel.size(); ++i) {
        ziel[i] |= quelle[i];
    }
}

inline void subtrahiere(wahrheitswerte ziel, wahrheitswerte quelle) {
    for (std::size_t i = 0; i < ziel.size(); ++i) {
        ziel[i] = ziel[i] && !quelle[i];
    }
}

} // namespace sorvalin
