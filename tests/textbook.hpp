// The reference for the analysis: the fixed-point iteration of the textbooks, without relations.
// It knows nothing of repetition: A -> head { tail } becomes A -> head R and R -> tail R | empty.
#pragma once

#include "tests/grammar_builder.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

class textbook {
public:
    using symbol_set = std::set<std::int32_t>;

    symbol_set nullable; // the new nonterminals R among them have negative numbers
    std::map<std::int32_t, symbol_set> first;
    std::map<std::int32_t, symbol_set> follow;
    std::vector<symbol_set> look_aheads; // of each production in turn, and behind it of its tail

    textbook(std::int32_t nonterminals, std::int32_t symbols,
             const std::vector<production>& productions) {
        std::vector<production> plain;
        for (std::int32_t r = 0; const auto& [lhs, rhs, wdh] : productions) {
            if (wdh == 0) {
                plain.push_back({lhs, rhs});
                continue;
            }
            nullable.insert(--r); // stands for R -> empty
            const auto tail = rhs.begin() + wdh - 1;
            plain.emplace_back(production{lhs, {rhs.begin(), tail}}).rhs.push_back(r);
            plain.emplace_back(production{r, {tail, rhs.end()}}).rhs.push_back(r);
        }

        for (std::int32_t t = nonterminals + 1; t <= symbols + 1; ++t) {
            first[t] = {t};
        }
        follow[1] = {symbols + 1};
        while (improve(plain)) {
        }

        for (const production& p : plain) {
            look_aheads.push_back(first_of(p.rhs, follow[p.lhs]));
        }
    }

private:
    // With what a word can begin, given what can stand behind it.
    symbol_set first_of(std::span<const std::int32_t> word, const symbol_set& behind) {
        if (word.empty()) {
            return behind;
        }
        symbol_set result = first[word[0]];
        if (nullable.contains(word[0])) {
            result.merge(first_of(word.subspan(1), behind));
        }
        return result;
    }

    bool improve(const std::vector<production>& plain) {
        const auto before = std::tuple(nullable, first, follow);
        for (const production& p : plain) {
            if (std::ranges::all_of(p.rhs, [&](std::int32_t s) { return nullable.contains(s); })) {
                nullable.insert(p.lhs);
            }
            first[p.lhs].merge(first_of(p.rhs, {}));
            for (std::span rest(p.rhs); !rest.empty(); rest = rest.subspan(1)) {
                follow[rest[0]].merge(first_of(rest.subspan(1), follow[p.lhs]));
            }
        }
        return before != std::tie(nullable, first, follow);
    }
};
