// Ranges von..bis of 32-bit integers: both bounds belong to the range, and bis < von leaves it
// empty. The arithmetic is done in 64 bits, so any pair of bounds is safe from overflow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>

namespace sorvalin {

struct bereich {
    std::int32_t von;
    std::int32_t bis;

    std::uint64_t groesse() const { return bis < von ? 0 : std::uint64_t{position(bis)} + 1; }

    bool enthaelt(std::int32_t e) const { return von <= e && e <= bis; }

    // Where an element of the range stands in it, counting from 0.
    std::size_t position(std::int32_t e) const {
        return static_cast<std::size_t>(std::int64_t{e} - von);
    }
};

// The numbers von..bis in ascending order.
inline auto zahlen(std::int32_t von, std::int32_t bis) {
    const std::int64_t dahinter = bis < von ? von : std::int64_t{bis} + 1;
    return std::views::iota(std::int64_t{von}, dahinter) |
           std::views::transform([](std::int64_t z) { return static_cast<std::int32_t>(z); });
}

} // namespace sorvalin
