// The base of every error in the toolkit, and the two errors that any package may throw.
// An error holds nothing on the heap, so it can be made and reported when the heap has run out.
#pragma once

#include <array>
#include <exception>
#include <source_location>
#include <string_view>

namespace sorvalin {

class fehler : public std::exception {
public:
    // The full name in capitals, such as "MENGEN.GRUNDMENGENVERSCHIEDEN".
    const char* name() const noexcept { return vollername; }

    // The message, such as "mengen:89".
    const char* what() const noexcept override { return meldungstext.data(); }

protected:
    // The name must be a literal. The message is copied, up to 63 characters of it.
    fehler(const char* name, std::string_view meldung) noexcept;

private:
    const char* vollername;
    std::array<char, 64> meldungstext{};
};

// STORAGE_ERROR: the heap can't supply a new object.
class speicherfehler : public fehler {
public:
    speicherfehler() noexcept : fehler("STORAGE_ERROR", "heap exhausted") {}
};

// CONSTRAINT_ERROR: a null-handle, index, range or overflow check failed. The message is the
// package's name, a colon and the line of the check, in whichever file that stands: all null
// handles, for instance, fail on one line of verweis.hpp.
class prueffehler : public fehler {
public:
    prueffehler(const char* einheit, std::source_location ort) noexcept;
};

// Throws prueffehler on behalf of the package `einheit` unless the condition holds.
inline void pruefe(bool bedingung, const char* einheit,
                   std::source_location ort = std::source_location::current()) {
    if (!bedingung) {
        throw prueffehler(einheit, ort);
    }
}

} // namespace sorvalin
