// A heap that can be watched and made to fail: heap.cpp replaces the global operator new in any
// executable that it is linked into.
#pragma once

#include <cstddef>
#include <limits>

namespace heap {

inline constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

// Once this many allocations have been made, all further ones fail.
inline std::size_t allocation_limit = unlimited;

// A larger request always fails, so that no test depends on the memory of its machine.
inline constexpr std::size_t largest_block = std::size_t{1} << 30;

inline std::size_t allocations = 0;
inline std::size_t last_request = 0; // in bytes, whether it was granted or not
inline std::size_t live_bytes = 0;
inline std::size_t peak_bytes = 0;

// How far the live bytes rise during a call.
std::size_t peak_during(const auto& call) {
    const std::size_t before = live_bytes;
    peak_bytes = before;
    call();
    return peak_bytes - before;
}

} // namespace heap
