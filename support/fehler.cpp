/*
 * Builds error messages in fixed arrays, cutting off what doesn't fit, so no heap is needed.
 */
#include "support/fehler.hpp"

#include <cstdio>

namespace sorvalin {
namespace {

std::array<char, 32> fundstelle(const char* einheit, unsigned zeile) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s:%u", einheit, zeile);
    return text;
}

} // namespace

fehler::fehler(const char* name, std::string_view meldung) noexcept : vollername(name) {
    // The array starts zeroed, so the last byte left out here terminates the text.
    meldung.copy(meldungstext.data(), meldungstext.size() - 1);
}

prueffehler::prueffehler(const char* einheit, std::source_location ort) noexcept
    : fehler("CONSTRAINT_ERROR", fundstelle(einheit, ort.line()).data()) {}

} // namespace sorvalin
