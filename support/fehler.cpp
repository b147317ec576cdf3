#include "support/fehler.hpp"

#include <cstdio>

namespace sorvalin {

prueffehler::prueffehler(const char* einheit, std::source_location ort) noexcept
    : fehler("CONSTRAINT_ERROR", "") {
    std::snprintf(fundstelle.data(), fundstelle.size(), "%s:%u", einheit, unsigned{ort.line()});
}

} // namespace sorvalin
