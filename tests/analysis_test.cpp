/*
 * Runs the grammar analysis on small grammars and compares the sets it leaves in the record, and
 * the trace it prints, with known answers. Grammars come from the builder, bestimmeinfos fills
 * their sets in place, and members and letters turn those sets into values that a test can
 * compare. One test checks random grammars against the textbook class; the others use hand-written
 * grammars whose answers can be worked out on paper. Nonterminals are numbered from 1, terminals
 * follow, and the end marker # comes last, so grammar("SA", "ab", ...) has S=1, A=2, a=3, b=4 and
 * #=5.
 */
#include "grammars/grammatiken.hpp"
#include "tests/grammar_builder.hpp"
#include "tests/observe.hpp"
#include "tests/textbook.hpp"

#include <gtest/gtest.h>

namespace {

using namespace grammatiken;
using symbol_set = textbook::symbol_set;

symbol_set members(const mengen::menge& m) {
    symbol_set result;
    for (std::int32_t e = von(m); e <= bis(m); ++e) {
        if (liegtin(e, m)) {
            result.insert(e);
        }
    }
    return result;
}

// The expected strings below list symbols by number, so the end marker stands last, as in "ab#".
std::string letters(const mengen::menge& m, const grammatik& g) {
    std::string result;
    for (const std::int32_t symbol : members(m)) {
        result += txt(symbol, g);
    }
    return result;
}

// Collects the sets by nonterminal, then by alternative, with ll ahead of ll2. The result is
// compared as a vector, so the textbook has to list its sets in the same order. An alternative
// without a tail contributes ll alone.
std::vector<symbol_set> look_aheads(const grammatik& g) {
    std::vector<symbol_set> result;
    for (std::int32_t nt = 1; nt <= g->anznt; ++nt) {
        for (std::int32_t i = 1; i <= g->regeln[nt]->anzahl; ++i) {
            const alternative a = g->regeln[nt]->alt[i];
            result.push_back(members(a->ll));
            if (a->wdh > 0) {
                result.push_back(members(a->ll2));
            }
        }
    }
    return result;
}

// The handle is copied but the record behind it is shared, so the analysis leaves its results in
// the caller's grammar. Two tests below read or reuse those results after a trace.
std::string trace(grammatik g) {
    return observe([&] { bestimmeinfos(g, true); });
}

// What the trace says about the passes that search for nullable nonterminals.
std::string passes(const grammatik& g) {
    const std::string text = trace(g);
    const std::size_t start = text.find("G.eps");
    // The search begins at start because the same word already occurs in a heading ahead of the
    // passes.
    return text.substr(start, text.find("Berechnung", start) - start);
}

TEST(Analysis, AgreesWithTheTextbookOnRandomGrammars) {
    // The fixed seed brings a failing round back on the next run.
    std::mt19937 random(1);
    for (std::int32_t round = 0; round < 1000; ++round) {
        // The two remainders vary independently: round 12 has 1 + 5 = 6 nonterminals and 6 + 2 = 8
        // symbols, hence two terminals. Every fifth round has no terminals.
        const std::int32_t nonterminals = 1 + round % 7;
        const std::int32_t symbols = nonterminals + round % 5;
        const auto productions = random_productions(nonterminals, symbols, random);
        textbook expected(nonterminals, symbols, productions);
        grammatik g = build_grammar(nonterminals, symbols, productions);
        SCOPED_TRACE(observe([&] { drucke(g); }));

        bestimmeinfos(g, false);

        for (std::int32_t nt = 1; nt <= nonterminals; ++nt) {
            ASSERT_EQ(liegtin(nt, g->eps), expected.nullable.contains(nt)) << nt;
            ASSERT_EQ(members(g->firstm[nt]), expected.first[nt]) << nt;
            ASSERT_EQ(members(g->follow[nt]), expected.follow[nt]) << nt;
        }
        ASSERT_EQ(look_aheads(g), expected.look_aheads);
    }
}

TEST(Analysis, ATailMayBeLeftOut) {
    grammatik g = grammar("SA", "ab", {"S:Ab", "A:{a}"});
    // Because the tail {a} may be absent, A is nullable. The b behind A then enters first(S), and
    // also ll of A's alternative by way of follow(A). The set ll2 holds just what starts another
    // repetition.
    bestimmeinfos(g, false);
    EXPECT_EQ(letters(g->eps, g), "A");
    EXPECT_EQ(letters(g->firstm[1], g), "ab");
    EXPECT_EQ(letters(g->regeln[2]->alt[1]->ll, g), "ab");
    EXPECT_EQ(letters(g->regeln[2]->alt[1]->ll2, g), "a");
}

TEST(Analysis, ATailMayFollowItself) {
    grammatik g = grammar("SB", "ab", {"S:a{B}", "B:b"});
    bestimmeinfos(g, false);
    // A further B may come after a B, which gives b, and S may end there, which gives #.
    EXPECT_EQ(letters(g->follow[2], g), "b#");
}

TEST(Analysis, ASecondRunAddsToTheSetsButMakesNewLookAheads) {
    grammatik g = grammar("S", "ab", {"S:{a}", "S:S"});
    const alternative with_tail = g->regeln[1]->alt[1];
    const alternative without_tail = g->regeln[1]->alt[2];
    // A null ll2 shows whether the analysis touches this field in an alternative without a tail;
    // the last check expects it still null.
    without_tail->ll2 = {};
    bestimmeinfos(g, false);
    const mengen::menge first = g->firstm[1];
    const mengen::menge old_ll = with_tail->ll;
    const mengen::menge old_ll2 = with_tail->ll2;

    // The tail now reads b, and a is put into follow(S) by hand. The second run keeps the a in
    // first(S) and adds b, visible through the old handle. The new ll is b from the tail plus a
    // and # from follow(S), while the old look-ahead handles keep their former contents.
    with_tail->rhs[1] = 3;
    eintrag(2, g->follow[1]);
    bestimmeinfos(g, false);

    EXPECT_EQ(letters(first, g), "ab");
    EXPECT_EQ(letters(g->follow[1], g), "a#");
    EXPECT_EQ(letters(with_tail->ll, g), "ab#");
    EXPECT_EQ(letters(with_tail->ll2, g), "b");
    EXPECT_EQ(letters(old_ll, g), "a#");
    EXPECT_EQ(letters(old_ll2, g), "a");
    EXPECT_FALSE(without_tail->ll2);
}

TEST(Trace, NamesEachNullableAlternativeByItsLeftSide) {
    const grammatik g = grammar("SA", "a", {"S:", "S:{a}", "S:S"});
    // The rule of S now holds an alternative whose left side says A. It depends on S, which joins
    // in pass 1, but it counts only in pass 2, since a pass tests against the set that the
    // previous pass left.
    g->regeln[1]->alt[3]->lhs = 2;
    EXPECT_EQ(passes(g), "G.eps( 0 )  =  { }\n"
                         "hinzu kommt S\n"
                         "hinzu kommt S\n"
                         "G.eps( 1 )  =  { S }\n"
                         "hinzu kommt A\n"
                         "G.eps( 2 )  =  { S A }\n");
    // The second run starts from the set already stored, finds nothing to add and stops after its
    // opening line.
    EXPECT_EQ(passes(g), "G.eps( 0 )  =  { S A }\n");
}

TEST(Analysis, AMalformedGrammarFailsInThePhaseThatMeetsTheFault) {
    const std::string failed_check = "<CONSTRAINT_ERROR grammatiken:N>";
    const std::string not_in_set = "<MENGEN.ELEMENTNICHTINGRUNDMENGE mengen:66>";
    const std::string not_in_relation = "<RELATIONEN.ELEMENTNICHTINGRUNDMENGE relationen:31>";

    // Each case spoils one grammar, whose trace then stops where the sound one goes on with `next`.
    const auto sound = [] { return grammar("SA", "a", {"S:", "A:aaa"}); };
    // Puts the given alternative in place of A's single one, in a fresh grammar, so that no case
    // affects another.
    const auto with = [&](const alternative& a) {
        grammatik g = sound();
        g->regeln[2]->alt[1] = a;
        return g;
    };
    const grammatik no_rule = sound();
    no_rule->regeln[2] = {};
    const grammatik narrow_first = sound();
    // The builder makes these sets over 3..4. Over 4..4 there is no place for a, which is 3; over
    // 1..4, further down, entries succeed and the differing bounds matter only when sets are
    // combined.
    narrow_first->firstm[2] = mengen::leermengeauf(4, 4);
    const grammatik wide_follow = sound();
    wide_follow->follow[1] = mengen::leermengeauf(1, 4);

    const struct {
        grammatik g;
        std::string next, error;
    } cases[] = {
        {{}, "Berechnung der epsilon", failed_check},
        {no_rule, "G.eps( 1 )", failed_check},
        {with({}), "G.eps( 1 )", failed_check},
        {with(neuealternative(0, {3})), "G.eps( 1 )", not_in_set},
        {with(neuealternative(3, {3})), "G.eps( 1 )", not_in_set},
        {with(neuealternative(2, {0})), "G.eps( 1 )", not_in_set},
        {with(neuealternative(2, {5})), "Relation Anfang", not_in_relation},
        {with(neuealternative(2, {3, 0})), "Relation Ende", not_in_relation},
        {with(neuealternative(2, {3}, 3)), "Relation Ende", failed_check},
        {with(neuealternative(2, {3, -1, 3})), "Relation Neben", not_in_relation},
        {narrow_first, "daraus", "<MENGEN.ELEMENTNICHTINGRUNDMENGE mengen:34>"},
        {wide_follow, "Berechnung der LL", "<MENGEN.GRUNDMENGENVERSCHIEDEN mengen:132>"},
    };
    const std::string full = trace(sound());
    for (int i = 0; const auto& [g, next, error] : cases) {
        SCOPED_TRACE(testing::Message() << "case " << i++ << ", up to " << next);
        // A symbol fails in the first phase that reaches it. In {3, -1, 3} the terminals at both
        // ends stop the scans for beginnings and endings, so -1 is met only when neighbours are
        // related.
        EXPECT_EQ(trace(g), full.substr(0, full.find(next)) + error);
    }
}

TEST(Analysis, ATailBeyondTheEndFailsOnlyAfterTheNullablePasses) {
    const grammatik g = grammar("S", "", {"S:"});
    // With an empty right side, the largest permitted tail position is 1. The nullable passes
    // still accept S, as the filled eps shows afterwards.
    g->regeln[1]->alt[1]->wdh = int_max;
    EXPECT_TRUE(trace(g).ends_with("# :\n   #  \n\n<CONSTRAINT_ERROR grammatiken:N>"));
    EXPECT_EQ(letters(g->eps, g), "S");
}

} // namespace
