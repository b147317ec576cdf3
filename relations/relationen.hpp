// Relations between integers. Each relation pairs up the elements of its base range, von..bis,
// which never changes.
//
// A `relation` is a handle. Its copies share one relation, which lives until the last of them
// goes. A handle is null by default, and an operation that needs the relation behind a null handle
// throws sorvalin::prueffehler.
//
// A relation over n elements is one allocation, with n² bytes for its pairs; an operation that
// can't get a new relation throws sorvalin::speicherfehler. Operations on one pair take constant
// time, the product and warshall at most n³ steps, all others on whole relations n².
#pragma once

#include "support/fehler.hpp"
#include "support/verweis.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace relationen {

// The package's name in the message of a failed check.
inline constexpr char einheit[] = "relationen";

struct relation_rec;
using relation = sorvalin::verweis<relation_rec, einheit>;

struct paar {
    std::int32_t a; // the row
    std::int32_t b; // the column
};

using paararray = std::vector<paar>;

// Two relations whose bounds differ were combined; neither has changed. Each operation has its own
// fixed message, given with it below.
class grundmengenverschieden : public sorvalin::fehler {
public:
    explicit grundmengenverschieden(std::string_view meldung) noexcept
        : fehler("RELATIONEN.GRUNDMENGENVERSCHIEDEN", meldung) {}
};

// An operation on a pair was given a number that the base range lacks. Its messages are fixed too.
class elementnichtingrundmenge : public sorvalin::fehler {
public:
    explicit elementnichtingrundmenge(std::string_view meldung) noexcept
        : fehler("RELATIONEN.ELEMENTNICHTINGRUNDMENGE", meldung) {}
};

// A new empty relation over von..bis. With bis < von it can hold nothing.
relation leerrelationauf(std::int32_t von, std::int32_t bis);

// Enters (a, b) into r. Throws elementnichtingrundmenge, "relationen:31".
void eintrag(std::int32_t a, std::int32_t b, relation& r);

// Removes (a, b) from r, if it is there. Throws elementnichtingrundmenge, "relationen:42".
void loesche(std::int32_t a, std::int32_t b, relation& r);

// Calls eintrag for each pair in turn. If one fails, those before it stay entered.
void eintragen(const paararray& paare, relation& m);

// Whether (a, b) is in r. Outside the base range the answer is not false but
// elementnichtingrundmenge, "relationen:64".
bool liegtin(std::int32_t a, std::int32_t b, const relation& r);

// A new relation that holds (b, a) for each (a, b) in r.
relation transponiere(const relation& r);

// The union, as a new relation. Throws grundmengenverschieden, "relationen:96".
relation operator+(const relation& r1, const relation& r2);

// The product, as a new relation: where one step in r1 and then one step in r2 can lead.
// Throws grundmengenverschieden, "relationen:113".
relation operator*(const relation& r1, const relation& r2);

// The bounds with which r was created.
std::int32_t von(const relation& r);
std::int32_t bis(const relation& r);

// The transitive closure, as a new relation. It is not reflexive: (i, i) needs a cycle in r.
relation warshall(const relation& r);

// Adds the pairs of r2 to r1. Throws grundmengenverschieden, "relationen:167".
void hinzu(relation& r1, const relation& r2);

// Removes the pairs of r2 from r1. Throws grundmengenverschieden, "relationen:182".
void hinweg(relation& r1, const relation& r2);

// Prints the heading `text` and below it r, as a table of 0 and 1 with rows and columns ascending.
void drucke(const relation& r, std::string_view text);

} // namespace relationen
