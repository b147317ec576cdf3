#include "relations/relationen.hpp"

#include "support/ausgabe.hpp"
#include "support/bereich.hpp"
#include "support/block.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace relationen {

// A view of n × n truth values, stored row by row; rows and columns count from 0. The loops below
// work on such views, so that handles and bounds are checked once, ahead of them.
struct adjazenz {
    sorvalin::wahrheitswerte zellen;
    std::size_t n;

    sorvalin::wahrheitswerte operator[](std::size_t zeile) const {
        return zellen.subspan(zeile * n, n);
    }
};

struct relation_rec : sorvalin::bereich {
    relation_rec(bereich grenzen, sorvalin::wahrheitswerte zellen)
        : bereich(grenzen), matrix{zellen, grenzen.groesse()} {}

    adjazenz matrix;
};

namespace {

// The entry that tells whether (a, b) is in r.
unsigned char& zelle(std::int32_t a, std::int32_t b, const relation& r, const char* meldung) {
    if (!r->enthaelt(a) || !r->enthaelt(b)) {
        throw elementnichtingrundmenge(meldung);
    }
    return r->matrix[r->position(a)][r->position(b)];
}

void pruefegrundmengen(const relation& r1, const relation& r2, const char* meldung) {
    if (r1->von != r2->von || r1->bis != r2->bis) {
        throw grundmengenverschieden(meldung);
    }
}

relation kopievon(const relation& r) {
    relation kopie = leerrelationauf(r->von, r->bis);
    std::ranges::copy(r->matrix.zellen, kopie->matrix.zellen.begin());
    return kopie;
}

// The label of a row or column: right-aligned in three characters, or as long as it needs to be.
std::string beschriftung(std::int32_t zahl) {
    constexpr std::size_t breite = 3;
    const std::string dezimal = std::to_string(zahl);
    return std::string(breite - std::min(breite, dezimal.size()), ' ') + dezimal;
}

} // namespace

relation leerrelationauf(std::int32_t von, std::int32_t bis) {
    const sorvalin::bereich grenzen{von, bis};
    return relation(sorvalin::neuerblock<relation_rec>(grenzen, grenzen.groesse()));
}

void eintrag(std::int32_t a, std::int32_t b, relation& r) {
    zelle(a, b, r, "relationen:31") = true;
}

void loesche(std::int32_t a, std::int32_t b, relation& r) {
    zelle(a, b, r, "relationen:42") = false;
}

void eintragen(const paararray& paare, relation& m) {
    for (const auto [a, b] : paare) {
        eintrag(a, b, m);
    }
}

bool liegtin(std::int32_t a, std::int32_t b, const relation& r) {
    return zelle(a, b, r, "relationen:64");
}

relation transponiere(const relation& r) {
    relation transponierte = leerrelationauf(r->von, r->bis);
    const adjazenz t = transponierte->matrix;
    const adjazenz quelle = r->matrix;
    for (std::size_t i = 0; i < t.n; ++i) {
        for (std::size_t j = 0; j < t.n; ++j) {
            t[i][j] = quelle[j][i];
        }
    }
    return transponierte;
}

relation operator+(const relation& r1, const relation& r2) {
    relation vereinigung = kopievon(r1);
    pruefegrundmengen(r1, r2, "relationen:96");
    sorvalin::vereinige(vereinigung->matrix.zellen, r2->matrix.zellen);
    return vereinigung;
}

// Row i of the product is the union of those rows k of r2 for which (i, k) is in r1.
relation operator*(const relation& r1, const relation& r2) {
    relation produkt = leerrelationauf(r1->von, r1->bis);
    pruefegrundmengen(r1, r2, "relationen:113");
    const adjazenz t = produkt->matrix;
    const adjazenz links = r1->matrix;
    const adjazenz rechts = r2->matrix;
    for (std::size_t i = 0; i < t.n; ++i) {
        for (std::size_t k = 0; k < t.n; ++k) {
            if (links[i][k]) {
                sorvalin::vereinige(t[i], rechts[k]);
            }
        }
    }
    return produkt;
}

std::int32_t von(const relation& r) {
    return r->von;
}

std::int32_t bis(const relation& r) {
    return r->bis;
}

// After round k, t holds (i, j) when r has a path from i to j with no stop on the way beyond k.
relation warshall(const relation& r) {
    relation huelle = kopievon(r);
    const adjazenz t = huelle->matrix;
    for (std::size_t k = 0; k < t.n; ++k) {
        for (std::size_t i = 0; i < t.n; ++i) {
            if (t[i][k]) {
                sorvalin::vereinige(t[i], t[k]);
            }
        }
    }
    return huelle;
}

void hinzu(relation& r1, const relation& r2) {
    pruefegrundmengen(r1, r2, "relationen:167");
    sorvalin::vereinige(r1->matrix.zellen, r2->matrix.zellen);
}

void hinweg(relation& r1, const relation& r2) {
    pruefegrundmengen(r1, r2, "relationen:182");
    sorvalin::subtrahiere(r1->matrix.zellen, r2->matrix.zellen);
}

void drucke(const relation& r, std::string_view text) {
    using sorvalin::schreibe, sorvalin::schreibezeile, sorvalin::zeilenwechsel;

    zeilenwechsel(2);
    schreibezeile(text);
    zeilenwechsel();

    schreibe("     ");
    const auto grundmenge = sorvalin::zahlen(r->von, r->bis);
    for (const std::int32_t j : grundmenge) {
        schreibe(beschriftung(j));
    }
    zeilenwechsel(2);

    for (const std::int32_t i : grundmenge) {
        schreibe(beschriftung(i));
        schreibe(" :");
        for (const std::int32_t j : grundmenge) {
            schreibe(liegtin(i, j, r) ? "  1" : "  0");
        }
        zeilenwechsel();
    }
    zeilenwechsel();
}

} // namespace relationen
