// The records of a grammar: their creation, and the texts of the symbols.

#include "grammars/grammatiken.hpp"
#include "support/bereich.hpp"

#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace grammatiken {
namespace {

using sorvalin::pruefe;

// The terminals begin at anznt+1 and the end marker is anzv+1, so each count needs a successor.
std::int32_t gepruefteanzahl(std::int32_t anzahl) {
    pruefe(anzahl >= 1, einheit);
    pruefe(anzahl < std::numeric_limits<std::int32_t>::max(), einheit);
    return anzahl;
}

// The length is compared before the cast, which could otherwise cut off a large size without
// notice.
std::int32_t geprueftelaenge(std::size_t laenge) {
    pruefe(std::in_range<std::int32_t>(laenge), einheit);
    return static_cast<std::int32_t>(laenge);
}

template <class satz, class... typen>
sorvalin::verweis<satz, einheit> erzeuge(typen... argumente) {
    // The record's constructor runs inside the try, so a std::bad_alloc from its lists is
    // translated as well. Failed checks pass through unchanged.
    try {
        return sorvalin::verweis<satz, einheit>(std::make_shared<satz>(std::move(argumente)...));
    } catch (const std::bad_alloc&) {
        throw sorvalin::speicherfehler();
    }
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. laenge must stay
// declared before rhs, because it reads the size of rechts before the vector is moved away.
alternativen_rec::alternativen_rec(std::int32_t links, std::vector<std::int32_t> rechts,
                                   std::int32_t wdhbeginn, mengen::menge vorschau,
                                   mengen::menge vorschau2)
    : laenge(geprueftelaenge(rechts.size())), lhs(links), rhs(std::move(rechts)), wdh(wdhbeginn),
      ll(std::move(vorschau)), ll2(std::move(vorschau2)) {}

// alt reads anzahl, which is declared before it. A negative number is refused by the list, not
// here.
regel_rec::regel_rec(std::int32_t alternativenzahl) : anzahl(alternativenzahl), alt(anzahl) {}

// The counts are checked before anything is derived from them, so anzv + 1 can't overflow. With
// anznt = 3 and anzv = 9, the end marker is 10 and each first and follow set spans 4..10.
grammatik_rec::grammatik_rec(std::int32_t nichtterminalzahl, std::int32_t symbolzahl)
    : anznt(gepruefteanzahl(nichtterminalzahl)), anzv(gepruefteanzahl(symbolzahl)), text(anzv),
      ende(anzv + 1), regeln(anznt), eps(mengen::leermengeauf(1, anznt)), firstm(anznt),
      follow(anznt) {
    for (const std::int32_t nt : sorvalin::zahlen(1, anznt)) {
        firstm[nt] = mengen::leermengeauf(anznt + 1, ende);
        follow[nt] = mengen::leermengeauf(anznt + 1, ende);
    }
}

grammatik neuegrammatik(std::int32_t anznt, std::int32_t anzv) {
    return erzeuge<grammatik_rec>(anznt, anzv);
}

regel neueregel(std::int32_t anzahl) {
    return erzeuge<regel_rec>(anzahl);
}

alternative neuealternative(std::int32_t lhs, std::vector<std::int32_t> rhs, std::int32_t wdh,
                            mengen::menge ll, mengen::menge ll2) {
    return erzeuge<alternativen_rec>(lhs, std::move(rhs), wdh, std::move(ll), std::move(ll2));
}

std::string txt(std::int32_t zeichen, const grammatik& g) {
    pruefe(zeichen >= 1, einheit);
    if (zeichen > g->ende) {
        return "????";
    }
    // Only 1..anzv reaches the list of texts, which has no entry for the end marker. With anzv =
    // 9, symbol 9 has a text, 10 gives "#" and 11 has already left above.
    return zeichen == g->ende ? "#" : g->text[zeichen];
}

} // namespace grammatiken
