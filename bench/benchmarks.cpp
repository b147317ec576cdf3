// Product and closure, each beside a bare loop over a byte array, and the whole analysis.

#include "grammars/grammatiken.hpp"
#include "relations/relationen.hpp"
#include "tests/grammar_builder.hpp"
#include "tests/heap.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

// The relation spans 0..767, and the byte matrix holds 768 * 768 = 589824 cells row by row, the
// pair (i, k) at i * n + k.
constexpr std::size_t n = 768;

// One random relation in both forms. The benchmark's argument is its density, per mille.
struct sample {
    relationen::relation relation = relationen::leerrelationauf(0, n - 1);
    bytes matrix = bytes(n * n);

    explicit sample(const benchmark::State& state) {
        // The seed is fixed, so at a given density the relation benchmarks and their bare
        // counterparts work on the same pairs.
        std::mt19937 random(1);
        // An argument of 4 gives a probability of 0.004, or about 2360 pairs; 200 gives 0.2, or
        // about 118000.
        std::bernoulli_distribution related(static_cast<double>(state.range()) / 1000);
        for (std::size_t cell = 0; cell < n * n; ++cell) {
            if (related(random)) {
                matrix[cell] = 1;
                // The cell number splits into row and column: cell 1000 is the pair (1, 232).
                eintrag(static_cast<std::int32_t>(cell / n), static_cast<std::int32_t>(cell % n),
                        relation);
            }
        }
    }
};

// Cells are 0 or 1, so the bitwise or is a union. Both pointers may name the same row, as in
// bare_warshall when i equals k; the row then stays as it is.
void unite_rows(unsigned char* target, const unsigned char* source) {
    for (std::size_t j = 0; j < n; ++j) {
        target[j] |= source[j];
    }
}

void product(benchmark::State& state) {
    const relationen::relation r = sample(state).relation;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(r * r);
    }
}

void bare_product(benchmark::State& state) {
    const bytes r = sample(state).matrix;
    for ([[maybe_unused]] auto _ : state) {
        bytes t(n * n);
        // Row i of the product is the union of those rows k for which (i, k) is in r.
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 0; k < n; ++k) {
                if (r[i * n + k]) {
                    unite_rows(&t[i * n], &r[k * n]);
                }
            }
        }
        benchmark::DoNotOptimize(t.data());
    }
}

void warshall(benchmark::State& state) {
    const relationen::relation r = sample(state).relation;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(relationen::warshall(r));
    }
}

void bare_warshall(benchmark::State& state) {
    const bytes r = sample(state).matrix;
    for ([[maybe_unused]] auto _ : state) {
        // The closure is built in place, so each pass needs a new copy of r; otherwise the second
        // would start from a closed relation.
        bytes t = r;
        // k has to be the outer loop: after its round, t holds the paths whose inner nodes lie in
        // 0..k. From (0, 2), (2, 1), (1, 3), round 1 adds (2, 3), and only then can round 2 add
        // both (0, 1) and (0, 3).
        for (std::size_t k = 0; k < n; ++k) {
            for (std::size_t i = 0; i < n; ++i) {
                if (t[i * n + k]) {
                    unite_rows(&t[i * n], &t[k * n]);
                }
            }
        }
        benchmark::DoNotOptimize(t.data());
    }
}

// A random grammar in which half of the symbols are nonterminals.
void analysis(benchmark::State& state) {
    const auto symbols = static_cast<std::int32_t>(state.range());
    std::mt19937 random(1);
    const auto productions = random_productions(symbols / 2, symbols, random);
    std::size_t peak = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // The analysis only adds to the sets of a grammar, so a second run on the same one would
        // find eps complete. Each pass therefore builds its own, with the clock stopped.
        grammatiken::grammatik g = build_grammar(symbols / 2, symbols, productions);
        state.ResumeTiming();
        peak = heap::peak_during([&] { bestimmeinfos(g, false); });
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

void sparse_and_dense(benchmark::internal::Benchmark* b) {
    b->ArgName("per_mille")->Arg(4)->Arg(200)->Unit(benchmark::kMillisecond);
}

BENCHMARK(product)->Apply(sparse_and_dense);
BENCHMARK(bare_product)->Apply(sparse_and_dense);
BENCHMARK(warshall)->Apply(sparse_and_dense);
BENCHMARK(bare_warshall)->Apply(sparse_and_dense);
BENCHMARK(analysis)->ArgName("symbols")->Arg(100)->Arg(500)->Arg(2000)->Unit(
    benchmark::kMillisecond);

} // namespace
