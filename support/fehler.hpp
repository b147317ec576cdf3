// The base of every error in the toolkit, and the two errors that any package may throw.
// An error holds nothing on the heap, so it can be made and reported when the heap has run out.
#pragma once

#include <array>
#include <exception>
#include <source_location>

namespace sorvalin {

class fehler : public std::exception {
public:
    // The full name in capitals, such as "MENGEN.GRUNDMENGENVERSCHIEDEN".
    const char* name() const noexcept { return vollername; }

    // The message, such as "mengen:89".
    const char* what() const noexcept override { return meldungstext; }

protected:
    // Neither text is copied: pass literals.
    fehler(const char* name, const char* meldung) noexcept
        : vollername(name), meldungstext(meldung) {}

private:
    const char* vollername;
    const char* meldungstext;
};

// STORAGE_ERROR: the heap can't supply a new object.
class speicherfehler : public fehler {
public:
    speicherfehler() noexcept : fehler("STORAGE_ERROR", "heap exhausted") {}
};

// CONSTRAINT_ERROR: a null-handle, index, range or overflow check failed. The message is the
// package's name, a colon and the source line of the check.
class prueffehler : public fehler {
public:
    prueffehler(const char* einheit, std::source_location ort) noexcept;

    const char* what() const noexcept override { return fundstelle.data(); }

private:
    std::array<char, 32> fundstelle{};
};

// Throws prueffehler on behalf of the package `einheit` unless the condition holds.
inline void pruefe(bool bedingung, const char* einheit,
                   std::source_location ort = std::source_location::current()) {
    if (!bedingung) {
        throw prueffehler(einheit, ort);
    }
}

} // namespace sorvalin
