/*
 * Checks the grammar records themselves, without any analysis: what a new one contains, which text
 * belongs to a symbol number, and which uses are refused. The compile-time checks cover what can't
 * be assigned, and the tests cover what fails while running.
 */
#include "grammars/grammatiken.hpp"
#include "tests/observe.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace grammatiken;

// What is fixed at creation can't be assigned, and no list can be given another length.
static_assert(std::is_const_v<decltype(grammatik_rec::anznt)>);
static_assert(std::is_const_v<decltype(grammatik_rec::anzv)>);
static_assert(std::is_const_v<decltype(grammatik_rec::ende)>);
static_assert(std::is_const_v<decltype(regel_rec::anzahl)>);
static_assert(std::is_const_v<decltype(alternativen_rec::laenge)>);
// Moving is ruled out along with assignment, since either could exchange the storage of a list
// whose length is meant to stay fixed.
static_assert(!std::is_move_assignable_v<integerarray>);
static_assert(!std::is_move_constructible_v<integerarray>);

TEST(Records, ANewGrammarHasEmptySetsOfItsOwn) {
    const grammatik g = neuegrammatik(2, 3);
    EXPECT_EQ(g->name, "");
    EXPECT_EQ(g->ende, 4);
    // Rules start out null and have to be put in before use.
    EXPECT_FALSE(g->regeln[2]);
    EXPECT_EQ(std::pair(von(g->eps), bis(g->eps)), std::pair(1, 2));
    for (mengen::menge m : {g->firstm[1], g->firstm[2], g->follow[1], g->follow[2]}) {
        EXPECT_EQ(std::pair(von(m), bis(m)), std::pair(3, 4));
        EXPECT_TRUE(istleer(m));
        // The entry is made after the check for emptiness. If two of the four handles shared a
        // set, the later one would no longer be empty.
        eintrag(3, m);
    }
}

TEST(Records, MoreNonterminalsThanSymbolsAreAccepted) {
    const grammatik g = neuegrammatik(3, 1);
    // The range runs from nonterminals + 1 = 4 to symbols + 1 = 2. It is empty, and its bounds are
    // kept as given.
    EXPECT_EQ(std::pair(von(g->follow[3]), bis(g->follow[3])), std::pair(4, 2));
}

TEST(Records, EveryPositiveNumberHasAText) {
    const grammatik g = neuegrammatik(1, 3);
    g->text[3] = "zahl";
    // With three symbols, 4 is the end marker, and larger numbers get question marks instead of an
    // error.
    const std::pair<std::int32_t, std::string> cases[] = {
        {1, ""}, {3, "zahl"}, {4, "#"}, {5, "????"}, {int_max, "????"}};
    for (const auto& [symbol, text] : cases) {
        EXPECT_EQ(txt(symbol, g), text) << symbol;
    }
}

TEST(Records, MisuseFailsItsCheckAndChangesNothing) {
    const grammatik g = neuegrammatik(1, 3);
    const alternative a = neuealternative(1, {2, 3});
    // The cases cover bad counts, null handles, indices outside a list and negative field values.
    // Rules and alternatives that haven't been set are null, so going through them fails too.
    const action misuses[] = {
        [] { neuegrammatik(0, 3); },
        [] { neuegrammatik(1, 0); },
        [] { neueregel(-1); },
        [] { neuealternative(-1, {}); },
        [] { neuealternative(1, {}, -1); },
        [] { neueregel(0)->alt[1] = {}; },
        [] { neueregel(1)->alt[1]->wdh = 0; },
        [] { txt(1, {}); },
        [&] { txt(0, g); },
        [&] { g->text[0] = "zahl"; },
        [&] { g->text[4] = "zahl"; },
        [&] { g->regeln[2] = {}; },
        [&] { g->regeln[1]->alt[1] = a; },
        [&] { a->rhs[int_min] = 1; },
        [&] { a->rhs[3] = 1; },
        [&] { a->lhs = -1; },
        [&] { a->wdh = -1; },
    };
    for (const action& misuse : misuses) {
        EXPECT_EQ(observe(misuse), "<CONSTRAINT_ERROR grammatiken:N>")
            << "misuse " << &misuse - misuses;
    }
    // The refused assignments of -1 must have left the old values in place.
    EXPECT_EQ(a->lhs, 1);
    EXPECT_EQ(a->wdh, 0);
}

} // namespace
