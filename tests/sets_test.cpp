/*
 * Checks the integer sets of mengen by comparing printed text: a set is built over a base range,
 * operated on, and printed through observe, whose string holds both the output and any error
 * raised. A menge is a handle, so plain copies share their members, and several tests depend on
 * that sharing. Exact error strings, numbers included, are part of what is expected.
 */
#include "sets/mengen.hpp"
#include "tests/observe.hpp"

#include <gtest/gtest.h>

#include <iomanip>
#include <locale>

namespace {

using namespace mengen;

menge set_of(std::int32_t first, std::int32_t last, const intarray& members) {
    menge m = leermengeauf(first, last);
    eintragen(members, m);
    return m;
}

std::string printed(const menge& m) {
    return observe([&] { drucke(m); });
}

// Each number is printed behind a sign column, a blank or a minus, and nothing else separates
// them: -5, -1, 0 gives "-5-1 0". Reversed bounds such as 5..-15 make an empty base range, yet von
// and bis must still return them as given. The ranges touching int_max and int_min catch
// arithmetic that steps past the end.
TEST(Sets, KeepTheirMembersOverAnyBaseRange) {
    const struct {
        std::int32_t first, last;
        intarray members;
        std::string text;
    } cases[] = {
        {5, 15, {}, "{ }"},
        {5, -15, {}, "{ }"},
        {int_max, int_min, {}, "{ }"},
        {7, 7, {7, 7}, "{ 7 }"},
        {5, 15, {15}, "{ 15 }"},
        {-5, 25, {11, 0, -5, 25, -1}, "{-5-1 0 11 25 }"},
        {int_max - 7, int_max, {int_max, int_max - 7}, "{ 2147483640 2147483647 }"},
        {int_min, int_min + 8, {int_min, int_min + 8}, "{-2147483648-2147483640 }"},
    };
    for (const auto& [first, last, members, text] : cases) {
        SCOPED_TRACE(testing::Message() << first << ".." << last);
        const menge m = set_of(first, last, members);
        // Union and intersection of a set with itself must give the same set, so one expected text
        // serves all four.
        for (const menge& same : {m, kopievon(m), m + m, m * m}) {
            EXPECT_EQ(printed(same), text);
            EXPECT_EQ(istleer(same), members.empty());
            EXPECT_EQ(von(same), first);
            EXPECT_EQ(bis(same), last);
        }
    }
}

TEST(Sets, OperatorsLeaveTheirOperandsAlone) {
    const menge a = set_of(5, 15, {6, 7, 9, 11});
    const menge b = set_of(5, 15, {5, 6, 11, 12});
    EXPECT_EQ(printed(a + b), "{ 5 6 7 9 11 12 }");
    EXPECT_EQ(printed(a * b), "{ 6 11 }");
    EXPECT_EQ(printed(a), "{ 6 7 9 11 }");
    EXPECT_EQ(printed(b), "{ 5 6 11 12 }");
}

TEST(Sets, ChangesInPlaceShowThroughEveryHandleButNotInACopy) {
    menge m = set_of(1, 9, {1, 2, 3});
    const menge alias = m;
    const menge copy = kopievon(m);

    // From {1, 2, 3} the steps lead to {1, 3}, the same again as 8 is absent, {1, 3, 4, 9}, {3, 4,
    // 9}, and no change when the set is added to itself.
    loesche(2, m);
    loesche(8, m);
    hinzu(m, set_of(1, 9, {3, 4, 9}));
    hinweg(m, set_of(1, 9, {1, 5}));
    hinzu(m, alias);
    EXPECT_EQ(printed(alias), "{ 3 4 9 }");

    // Both arguments share one set, so it is emptied while also being read.
    hinweg(m, alias);
    EXPECT_EQ(printed(alias), "{ }");
    EXPECT_EQ(printed(copy), "{ 1 2 3 }");
}

TEST(Sets, RefuseElementsOutsideTheBaseRange) {
    const std::string error = "<MENGEN.ELEMENTNICHTINGRUNDMENGE mengen:";
    for (menge m : {leermengeauf(5, 15), leermengeauf(16, 4)}) {
        // 4 and 16 lie one step outside 5..15 and are also the bounds of the reversed range 16..4,
        // which contains nothing, not even them.
        for (const std::int32_t e : {4, 16, int_min, int_max}) {
            SCOPED_TRACE(testing::Message() << e << " in " << von(m) << ".." << bis(m));
            EXPECT_EQ(observe([&] { eintrag(e, m); }), error + "34>");
            EXPECT_EQ(observe([&] { loesche(e, m); }), error + "44>");
            EXPECT_EQ(observe([&] { liegtin(e, m); }), error + "66>");
        }
        EXPECT_TRUE(istleer(m));
    }
}

TEST(Sets, AListIsEnteredUpToItsFirstBadElement) {
    menge m = leermengeauf(5, 15);
    // 6 is entered before 20 throws; 7 would be valid but is never reached, and 6 is not taken
    // back.
    EXPECT_THROW(eintragen({6, 20, 7}, m), elementnichtingrundmenge);
    EXPECT_EQ(printed(m), "{ 6 }");
}

TEST(Sets, RefuseOperandsWithOtherBounds) {
    const std::string error = "<MENGEN.GRUNDMENGENVERSCHIEDEN mengen:";
    struct {
        menge left, right;
    } cases[] = {
        {set_of(5, 15, {6}), set_of(4, 15, {6, 7})},
        {set_of(5, 15, {6}), set_of(5, 16, {6, 7})},
        {leermengeauf(5, -15), leermengeauf(1, 0)},
    };
    for (auto& [left, right] : cases) {
        SCOPED_TRACE(testing::Message() << von(right) << ".." << bis(right));
        const std::string before = printed(left);
        EXPECT_EQ(observe([&] { drucke(left + right); }), error + "89>");
        EXPECT_EQ(observe([&] { drucke(left * right); }), error + "103>");
        EXPECT_EQ(observe([&] { hinzu(left, right); }), error + "132>");
        EXPECT_EQ(observe([&] { hinweg(left, right); }), error + "144>");
        EXPECT_EQ(printed(left), before);
    }
}

TEST(Sets, ANullHandleFailsWhereItIsFirstNeeded) {
    const std::string error = "<CONSTRAINT_ERROR mengen:N>";
    menge none;
    menge m = leermengeauf(1, 3);
    const action uses[] = {
        [&] { kopievon(none); },   [&] { eintrag(1, none); }, [&] { loesche(1, none); },
        [&] { liegtin(1, none); }, [&] { istleer(none); },    [&] { von(none); },
        [&] { bis(none); },        [&] { drucke(none + m); }, [&] { drucke(m + none); },
        [&] { drucke(none * m); }, [&] { drucke(m * none); }, [&] { hinzu(none, m); },
        [&] { hinzu(m, none); },   [&] { hinweg(none, m); },  [&] { hinweg(m, none); },
    };
    for (const action& use : uses) {
        // The loop variable is a reference into the array, so the subtraction yields the index of
        // the failing use.
        EXPECT_EQ(observe(use), error) << "use " << &use - uses;
    }
    // The brace comes out before the handle is needed, so it precedes the error.
    EXPECT_EQ(printed(none), "{" + error);
    // With no elements to enter, the null handle is never needed.
    EXPECT_NO_THROW(eintragen({}, none));
}

TEST(Sets, PrintTheSameWhateverTheStreamsFormat) {
    struct thousands : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
    };
    // A stream without a buffer serves to hold the format; copyfmt carries the locale as well, so
    // the later call undoes the imbue too.
    std::ios original(nullptr);
    original.copyfmt(std::cout);
    std::cout.imbue(std::locale(std::locale::classic(), new thousands));

    const std::string seen = observe([] {
        // The width is still pending when drucke starts and would otherwise pad its first output.
        std::cout << "before " << std::hex << std::showpos << std::setw(20);
        drucke(set_of(1000, 2000, {1234}));
    });

    std::cout.copyfmt(original);
    EXPECT_EQ(seen, "before { 1234 }");
}

} // namespace
