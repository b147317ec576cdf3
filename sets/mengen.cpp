/*
 * Keeps a set as one truth byte for each element of its base range. Operations on one element go
 * through zelle, which checks the range and hands back the byte to read or write. Those on two
 * sets compare the bounds before they combine the bytes, since only equal bounds give an element
 * the same position in both. The operators build new sets, while hinzu and hinweg change the first
 * operand for all handles that share it.
 */
#include "sets/mengen.hpp"

#include "support/ausgabe.hpp"
#include "support/bereich.hpp"
#include "support/block.hpp"

#include <algorithm>
#include <functional>

namespace mengen {

using boolarray = sorvalin::wahrheitswerte;

struct menge_rec : sorvalin::bereich {
    boolarray chf; // the characteristic function: true at the position of each member
};

namespace {

// The entry that tells whether e is a member of m.
unsigned char& zelle(std::int32_t e, const menge& m, const char* meldung) {
    // This has to come first: over 5..15, the element 4 would have position -1, which turns into a
    // huge unsigned index.
    if (!m->enthaelt(e)) {
        throw elementnichtingrundmenge(meldung);
    }
    return m->chf[m->position(e)];
}

void pruefegrundmengen(const menge& m1, const menge& m2, const char* meldung) {
    if (m1->von != m2->von || m1->bis != m2->bis) {
        throw grundmengenverschieden(meldung);
    }
}

} // namespace

menge leermengeauf(std::int32_t von, std::int32_t bis) {
    return menge(sorvalin::neuerblock<menge_rec>({von, bis}, 1));
}

menge kopievon(const menge& m) {
    menge kopie = leermengeauf(m->von, m->bis);
    // Copies the bytes, not the span: assigning chf would make the copy refer to m's storage.
    std::ranges::copy(m->chf, kopie->chf.begin());
    return kopie;
}

void eintrag(std::int32_t e, menge& m) {
    zelle(e, m, "mengen:34") = true;
}

void loesche(std::int32_t e, menge& m) {
    zelle(e, m, "mengen:44") = false;
}

void eintragen(const intarray& elemente, menge& m) {
    for (const std::int32_t e : elemente) {
        eintrag(e, m);
    }
}

bool liegtin(std::int32_t e, const menge& m) {
    return zelle(e, m, "mengen:66");
}

bool istleer(const menge& m) {
    return std::ranges::none_of(m->chf, std::identity());
}

menge operator+(const menge& m1, const menge& m2) {
    // The copy takes the result, so m1 stays as it is. It precedes the comparison, so exhausted
    // storage is reported ahead of differing bounds.
    menge vereinigung = kopievon(m1);
    pruefegrundmengen(m1, m2, "mengen:89");
    sorvalin::vereinige(vereinigung->chf, m2->chf);
    return vereinigung;
}

menge operator*(const menge& m1, const menge& m2) {
    menge schnitt = leermengeauf(m1->von, m1->bis);
    pruefegrundmengen(m1, m2, "mengen:103");
    std::ranges::transform(m1->chf, m2->chf, schnitt->chf.begin(), std::logical_and());
    return schnitt;
}

std::int32_t von(const menge& m) {
    return m->von;
}

std::int32_t bis(const menge& m) {
    return m->bis;
}

void hinzu(menge& m1, const menge& m2) {
    pruefegrundmengen(m1, m2, "mengen:132");
    sorvalin::vereinige(m1->chf, m2->chf);
}

void hinweg(menge& m1, const menge& m2) {
    // Both handles may name one set, which then ends up empty.
    pruefegrundmengen(m1, m2, "mengen:144");
    sorvalin::subtrahiere(m1->chf, m2->chf);
}

void drucke(const menge& m) {
    sorvalin::schreibe("{");
    for (const std::int32_t e : sorvalin::zahlen(m->von, m->bis)) {
        if (liegtin(e, m)) {
            sorvalin::schreibe(sorvalin::zahlbild(e));
        }
    }
    sorvalin::schreibe(" }");
}

} // namespace mengen
