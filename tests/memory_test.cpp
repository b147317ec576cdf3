/*
 * Checks how much memory sets, relations and grammars ask for, and that they give it back. The
 * counters of the replaced heap are read before and after a call, or through peak_during. Requests
 * above its largest block are refused, so huge sizes can be tried on any machine.
 */
#include "grammars/grammatiken.hpp"
#include "relations/relationen.hpp"
#include "sets/mengen.hpp"
#include "tests/grammar_builder.hpp"
#include "tests/heap.hpp"
#include "tests/observe.hpp"

#include <gtest/gtest.h>

namespace {

// Room for the bounds and the count of handles, beside the entries.
constexpr std::size_t overhead = 128;

TEST(Memory, ASetOrRelationIsOneBlockWithAByteToAnEntry) {
    const std::pair<action, std::size_t> cases[] = {
        {[] { mengen::leermengeauf(1, 5000); }, 5000},
        {[] { relationen::leerrelationauf(1, 100); }, 100 * 100},
    };
    for (const auto& [create, entries] : cases) {
        // The difference is taken around the call alone, because allocations counts from the start
        // of the program.
        const std::size_t before = heap::allocations;
        create();
        EXPECT_EQ(heap::allocations - before, 1);
        EXPECT_GE(heap::last_request, entries);
        EXPECT_LE(heap::last_request, entries + overhead);
    }
}

// Each of these sizes comes out as 0 when it is worked out in 32 bits.
TEST(Memory, HugeSizesAreAskedForInFull) {
    // The ranges hold 2^32 entries, (2^16)^2 = 2^32 entries and (2^31)^2 = 2^62 entries.
    const std::pair<action, std::size_t> cases[] = {
        {[] { mengen::leermengeauf(int_min, int_max); }, 1ULL << 32},
        {[] { relationen::leerrelationauf(1, 1 << 16); }, 1ULL << 32},
        {[] { relationen::leerrelationauf(0, int_max); }, 1ULL << 62},
    };
    for (const auto& [create, entries] : cases) {
        // Cleared so that the size from an earlier case can't satisfy this one. If create
        // succeeds, requested stays 0 and the check fails.
        heap::last_request = 0;
        std::size_t requested = 0;
        try {
            create();
        } catch (const sorvalin::speicherfehler&) {
            requested = heap::last_request;
        }
        EXPECT_GE(requested, entries);
    }
}

TEST(Memory, ARelationTooLargeToCountIsRefused) {
    // The first range has 2^32 elements, whose 2^64 pairs wrap to 0 in 64 bits. One element fewer
    // gives 2^64 - 2^33 + 1 pairs, which still fit in 64 bits but exceed what the heap grants.
    for (const std::int32_t last : {int_max, int_max - 1}) {
        EXPECT_EQ(observe([&] { relationen::leerrelationauf(int_min, last); }),
                  "<STORAGE_ERROR heap exhausted>");
    }
}

TEST(Memory, AnObjectGoesWithItsLastHandle) {
    const std::size_t before = heap::live_bytes;
    mengen::menge first = mengen::leermengeauf(1, 9);
    mengen::menge second = first;
    mengen::eintrag(7, first);

    // Dropping one handle must leave the entry made through it readable by the other; the block
    // goes back with the second.
    first = {};
    EXPECT_TRUE(mengen::liegtin(7, second));
    second = {};
    EXPECT_EQ(heap::live_bytes, before);
}

TEST(Memory, AHugeGrammarIsRefusedWithTheRightError) {
    const std::string overflow = "<CONSTRAINT_ERROR grammatiken:N>";
    const std::string exhausted = "<STORAGE_ERROR heap exhausted>";
    // The end marker is one above the last symbol and the first and follow sets start one above
    // the last nonterminal, so int_max overflows in either place. With int_max - 1 symbols the
    // marker just fits, and the failure moves on to the allocation.
    EXPECT_EQ(observe([] { grammatiken::neuegrammatik(1, int_max); }), overflow);
    EXPECT_EQ(observe([] { grammatiken::neuegrammatik(int_max, 1); }), overflow);
    EXPECT_EQ(observe([] { grammatiken::neuegrammatik(1, int_max - 1); }), exhausted);
    EXPECT_EQ(observe([] { grammatiken::neueregel(int_max); }), exhausted);
}

TEST(Memory, TheAnalysisStaysWithinTenRelationsAndGivesEverythingBack) {
    constexpr std::int32_t n = 2000;
    const std::size_t before = heap::live_bytes;
    {
        // One terminal to each nonterminal: the sets are at their largest, and the run is short.
        std::vector<production> productions;
        for (std::int32_t nt = 1; nt <= n / 2; ++nt) {
            productions.push_back({nt, {n / 2 + nt}, 1});
        }
        grammatiken::grammatik g = build_grammar(n / 2, n, productions);
        const std::size_t peak = heap::peak_during([&] {
            grammatiken::bestimmeinfos(g, false);
            // A second run replaces the look-ahead sets of the first, so the peak also covers old
            // and new sets side by side.
            grammatiken::bestimmeinfos(g, false);
        });
        // At a byte to an entry, a relation over 2000 symbols takes about 4 million bytes, and the
        // bound is 40 million.
        EXPECT_LE(peak, std::size_t{10} * n * n);
    }
    EXPECT_EQ(heap::live_bytes, before);
}

} // namespace
