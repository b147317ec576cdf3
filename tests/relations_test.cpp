/*
 * Checks relations over a range of integers against a reference made of plain sets of pairs. The
 * naive functions follow the definitions directly, and relation_of and pairs_of convert between
 * the two forms, so each operation can be compared on random input. The remaining tests pin down
 * sharing between handles, the errors for bad pairs, bounds and null handles, and the printed
 * table. The numbers in the expected messages are part of the interface and differ from one
 * operation to the next.
 */
#include "relations/relationen.hpp"
#include "tests/observe.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

using namespace relationen;

// The reference: a relation as a plain set of pairs, with each operation as it is defined.
using pairs = std::set<std::pair<std::int32_t, std::int32_t>>;

pairs naive_transpose(const pairs& r) {
    pairs result;
    for (const auto& [a, b] : r) {
        result.emplace(b, a);
    }
    return result;
}

// Both sets are taken by value, because merge moves elements out of its argument.
pairs naive_union(pairs left, pairs right) {
    left.merge(right);
    return left;
}

pairs naive_product(const pairs& left, const pairs& right) {
    pairs result;
    for (const auto& [a, b] : left) {
        for (const auto& [c, d] : right) {
            // Pairs join where the end of one is the start of the other: (1,2) and (2,3) give
            // (1,3).
            if (b == c) {
                result.emplace(a, d);
            }
        }
    }
    return result;
}

// Lengthens paths by one step until nothing new appears. From (1,2), (2,3), (3,4) the first round
// adds (1,3) and (2,4), the next adds (1,4), and the one after that changes nothing. An element is
// related to itself only if a path leads back to it, and an empty relation ends the loop at once.
pairs naive_closure(const pairs& r) {
    pairs result;
    for (pairs longer = r; longer != result; longer = naive_union(r, naive_product(result, r))) {
        result = longer;
    }
    return result;
}

pairs pairs_of(const relation& r) {
    pairs result;
    // The counters are wider than the elements, so that the loop can step past a last element of
    // int_max and end.
    for (std::int64_t a = von(r); a <= bis(r); ++a) {
        for (std::int64_t b = von(r); b <= bis(r); ++b) {
            if (liegtin(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), r)) {
                result.emplace(a, b);
            }
        }
    }
    return result;
}

relation relation_of(std::int32_t first, std::int32_t last, const pairs& members) {
    relation r = leerrelationauf(first, last);
    for (const auto& [a, b] : members) {
        eintrag(a, b, r);
    }
    return r;
}

// Up to about two pairs to an element: closures then range from empty to nearly full.
pairs random_pairs(std::int32_t first, std::int32_t last, std::mt19937& random) {
    pairs result;
    // An empty range such as 1..0 has no element to draw, and the distribution requires its bounds
    // in order.
    if (first <= last) {
        std::uniform_int_distribution element(first, last);
        // For -18..18 that is at most 2 * 37 = 74 draws; repeated pairs count once in the set.
        for (int i = std::uniform_int_distribution(0, 2 * (last - first + 1))(random); i > 0; --i) {
            result.insert({element(random), element(random)});
        }
    }
    return result;
}

TEST(Relations, AgreeWithTheDefinitionsOnRandomPairs) {
    // An empty range, a single element, negative bounds and both ends of the 32-bit integers,
    // where index arithmetic would overflow first.
    const std::pair<std::int32_t, std::int32_t> ranges[] = {
        {1, 0}, {7, 7}, {1, 3}, {-18, 18}, {int_min, int_min + 8}, {int_max - 8, int_max}};
    std::mt19937 random(1);
    for (const auto& [first, last] : ranges) {
        for (int round = 0; round < 20; ++round) {
            const pairs p = random_pairs(first, last, random);
            const pairs q = random_pairs(first, last, random);
            SCOPED_TRACE(testing::PrintToString(std::tuple(first, last, p, q)));
            const relation r = relation_of(first, last, p);
            const relation s = relation_of(first, last, q);

            ASSERT_EQ(pairs_of(transponiere(r)), naive_transpose(p));
            ASSERT_EQ(pairs_of(r + s), naive_union(p, q));
            ASSERT_EQ(pairs_of(r * s), naive_product(p, q));
            // Both operands are the same object here, which a product written into its operand
            // would get wrong.
            ASSERT_EQ(pairs_of(r * r), naive_product(p, p));
            ASSERT_EQ(pairs_of(warshall(r)), naive_closure(p));
            // The operators must leave their operands as they were.
            ASSERT_EQ(pairs_of(r), p);
            ASSERT_EQ(pairs_of(s), q);
        }
    }
}

TEST(Relations, ChangesInPlaceShowThroughEveryHandle) {
    relation r = relation_of(1, 3, {{1, 2}, {2, 1}, {2, 3}});
    const relation alias = r;

    // After this the pairs are (2,1) and (2,3). Deleting the absent (1,1) changes nothing, hinzu
    // brings (3,3), hinweg takes (2,3) and ignores the absent (3,1), and adding the relation to
    // itself has no effect.
    loesche(1, 2, r);
    loesche(1, 1, r);
    hinzu(r, relation_of(1, 3, {{2, 1}, {3, 3}}));
    hinweg(r, relation_of(1, 3, {{2, 3}, {3, 1}}));
    hinzu(r, alias);
    EXPECT_EQ(pairs_of(alias), (pairs{{2, 1}, {3, 3}}));

    // Subtracting a relation from itself must empty it, although the operand changes during the
    // operation.
    hinweg(r, alias);
    EXPECT_EQ(pairs_of(alias), pairs{});
}

TEST(Relations, RefusePairsOutsideTheBaseRange) {
    const std::string error = "<RELATIONEN.ELEMENTNICHTINGRUNDMENGE relationen:";
    // In the range 1..0 no pair is valid, so the same four pairs are refused there as well.
    for (relation r : {leerrelationauf(1, 3), leerrelationauf(1, 0)}) {
        for (const auto& [a, b] : paararray{{0, 1}, {4, 1}, {1, 0}, {1, 4}}) {
            SCOPED_TRACE(testing::Message() << a << ", " << b << " in 1.." << bis(r));
            EXPECT_EQ(observe([&] { eintrag(a, b, r); }), error + "31>");
            EXPECT_EQ(observe([&] { loesche(a, b, r); }), error + "42>");
            EXPECT_EQ(observe([&] { liegtin(a, b, r); }), error + "64>");
        }
        EXPECT_EQ(pairs_of(r), pairs{});
    }
}

TEST(Relations, AListIsEnteredUpToItsFirstBadPair) {
    relation r = leerrelationauf(1, 3);
    // The pairs before (9,9) stay entered, and (2,2) behind it is never reached.
    EXPECT_THROW(eintragen({{1, 2}, {3, 1}, {9, 9}, {2, 2}}, r), elementnichtingrundmenge);
    EXPECT_EQ(pairs_of(r), (pairs{{1, 2}, {3, 1}}));
}

TEST(Relations, RefuseOperandsWithOtherBounds) {
    const std::string error = "<RELATIONEN.GRUNDMENGENVERSCHIEDEN relationen:";
    // Bounds are compared as numbers, not by the elements they enclose: 1..0 and 5..4 are both
    // empty and still don't match.
    std::pair<relation, relation> cases[] = {
        {relation_of(1, 3, {{2, 2}}), relation_of(2, 3, {{2, 2}, {2, 3}})},
        {relation_of(1, 3, {{2, 2}}), relation_of(1, 4, {{2, 2}, {2, 3}})},
        {leerrelationauf(1, 0), leerrelationauf(5, 4)},
    };
    for (auto& [r, s] : cases) {
        SCOPED_TRACE(testing::Message() << von(s) << ".." << bis(s));
        const pairs before = pairs_of(r);
        EXPECT_EQ(observe([&] { pairs_of(r + s); }), error + "96>");
        EXPECT_EQ(observe([&] { pairs_of(r * s); }), error + "113>");
        EXPECT_EQ(observe([&] { hinzu(r, s); }), error + "167>");
        EXPECT_EQ(observe([&] { hinweg(r, s); }), error + "182>");
        // A refused operation in place must not have changed its left operand.
        EXPECT_EQ(pairs_of(r), before);
    }
}

TEST(Relations, ANullHandleFailsWhereItIsFirstNeeded) {
    const std::string error = "<CONSTRAINT_ERROR relationen:N>";
    relation none;
    relation r = leerrelationauf(1, 3);
    // Where the call fails, the assignment to r doesn't take place, so r remains usable for the
    // cases after it.
    const action uses[] = {
        [&] { eintrag(1, 1, none); }, [&] { loesche(1, 1, none); }, [&] { liegtin(1, 1, none); },
        [&] { transponiere(none); },  [&] { warshall(none); },      [&] { von(none); },
        [&] { bis(none); },           [&] { r = none + r; },        [&] { r = r + none; },
        [&] { r = none * r; },        [&] { r = r * none; },        [&] { hinzu(none, r); },
        [&] { hinzu(r, none); },      [&] { hinweg(none, r); },     [&] { hinweg(r, none); },
    };
    for (const action& use : uses) {
        EXPECT_EQ(observe(use), error) << "use " << &use - uses;
    }
    // The title and the indent are printed before the bounds are asked for.
    EXPECT_EQ(observe([&] { drucke(none, "R"); }), "\n\nR\n\n     " + error);
    // With no pairs to enter, the handle is never used, so null passes.
    EXPECT_NO_THROW(eintragen({}, none));
}

TEST(Relations, PrintAsATable) {
    // Numbers are padded to three places and never cut: 99 and 100 run together as 99100 in the
    // heading, and int_max simply takes more room. The last case also needs the loops to end at
    // the largest integer.
    const std::pair<relation, std::string> cases[] = {
        {relation_of(1, 3, {{1, 2}, {2, 3}}),
         "       1  2  3\n\n  1 :  0  1  0\n  2 :  0  0  1\n  3 :  0  0  0\n"},
        {leerrelationauf(1, 0), "     \n\n"},
        {leerrelationauf(-1, 0), "      -1  0\n\n -1 :  0  0\n  0 :  0  0\n"},
        {leerrelationauf(99, 100), "      99100\n\n 99 :  0  0\n100 :  0  0\n"},
        {leerrelationauf(int_max, int_max), "     2147483647\n\n2147483647 :  0\n"},
    };
    for (const auto& [r, table] : cases) {
        EXPECT_EQ(observe([&] { drucke(r, "R"); }), "\n\nR\n\n" + table + "\n");
    }
}

} // namespace
