// Sets of integers. Each set draws its members from its base range, von..bis, which never changes.
//
// A `menge` is a handle. Its copies share one set, which lives until the last of them goes;
// kopievon makes an independent set. A handle is null by default, and an operation that needs the
// set behind a null handle throws sorvalin::prueffehler.
//
// A set is one allocation, with one byte for each element of its base range; an operation that
// can't get a new set throws sorvalin::speicherfehler. Operations on one element take constant
// time, those on whole sets time in proportion to the base range.
#pragma once

#include "support/fehler.hpp"
#include "support/verweis.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mengen {

// The package's name in the message of a failed check.
inline constexpr char einheit[] = "mengen";

struct menge_rec;
using menge = sorvalin::verweis<menge_rec, einheit>;

using intarray = std::vector<std::int32_t>;

// Two sets whose bounds differ were combined; neither has changed. Each operation has its own
// fixed message, given with it below.
class grundmengenverschieden : public sorvalin::fehler {
public:
    explicit grundmengenverschieden(std::string_view meldung) noexcept
        : fehler("MENGEN.GRUNDMENGENVERSCHIEDEN", meldung) {}
};

// An operation on an element was given one that the base range lacks. Its messages are fixed too.
class elementnichtingrundmenge : public sorvalin::fehler {
public:
    explicit elementnichtingrundmenge(std::string_view meldung) noexcept
        : fehler("MENGEN.ELEMENTNICHTINGRUNDMENGE", meldung) {}
};

// A new empty set over von..bis. With bis < von it can hold nothing.
menge leermengeauf(std::int32_t von, std::int32_t bis);

// A new set with the bounds and the members of m.
menge kopievon(const menge& m);

// Makes e a member of m. Throws elementnichtingrundmenge, "mengen:34".
void eintrag(std::int32_t e, menge& m);

// Removes e from m, if it is a member. Throws elementnichtingrundmenge, "mengen:44".
void loesche(std::int32_t e, menge& m);

// Calls eintrag for each element in turn. If one fails, those before it stay entered.
void eintragen(const intarray& elemente, menge& m);

// Whether e is a member of m. Outside the base range the answer is not false but
// elementnichtingrundmenge, "mengen:66".
bool liegtin(std::int32_t e, const menge& m);

// Whether m has no member.
bool istleer(const menge& m);

// The union, as a new set. Throws grundmengenverschieden, "mengen:89".
menge operator+(const menge& m1, const menge& m2);

// The intersection, as a new set. Throws grundmengenverschieden, "mengen:103".
menge operator*(const menge& m1, const menge& m2);

// The bounds with which m was created.
std::int32_t von(const menge& m);
std::int32_t bis(const menge& m);

// Adds the members of m2 to m1. Throws grundmengenverschieden, "mengen:132".
void hinzu(menge& m1, const menge& m2);

// Removes the members of m2 from m1. Throws grundmengenverschieden, "mengen:144".
void hinweg(menge& m1, const menge& m2);

// Prints the members in ascending order and leaves the line open: "{ 6 7 }", "{-5 0 }", "{ }".
void drucke(const menge& m);

} // namespace mengen
