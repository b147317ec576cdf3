// Short ways to write a grammar down in a test or a benchmark.
#pragma once

#include "grammars/grammatiken.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

struct production {
    std::int32_t lhs = 0;
    std::vector<std::int32_t> rhs;
    std::int32_t wdh = 0;
};

// Every alternative gets empty look-ahead sets. Each symbol's text is its number.
inline grammatiken::grammatik build_grammar(std::int32_t nonterminals, std::int32_t symbols,
                                            const std::vector<production>& productions) {
    const auto empty_set = [&] { return mengen::leermengeauf(nonterminals + 1, symbols + 1); };
    grammatiken::grammatik g = grammatiken::neuegrammatik(nonterminals, symbols);
    for (std::int32_t symbol = 1; symbol <= symbols; ++symbol) {
        g->text[symbol] = std::to_string(symbol);
    }
    for (std::int32_t nt = 1; nt <= nonterminals; ++nt) {
        const auto count = std::ranges::count(productions, nt, &production::lhs);
        g->regeln[nt] = grammatiken::neueregel(static_cast<std::int32_t>(count));
        for (std::int32_t a = 0; const auto& [lhs, rhs, wdh] : productions) {
            if (lhs == nt) {
                g->regeln[nt]->alt[++a] =
                    grammatiken::neuealternative(lhs, rhs, wdh, empty_set(), empty_set());
            }
        }
    }
    return g;
}

// With one letter to a symbol: grammar("SA", "ab", {"S:Ab", "A:{a}"}).
inline grammatiken::grammatik grammar(const std::string& nonterminals, const std::string& terminals,
                                      const std::vector<std::string>& rules) {
    const std::string letters = nonterminals + terminals;
    const auto count = [](const auto& list) { return static_cast<std::int32_t>(list.size()); };
    const auto number = [&](char c) { return static_cast<std::int32_t>(letters.find(c) + 1); };

    std::vector<production> productions;
    for (const std::string& rule : rules) {
        production& p = productions.emplace_back();
        p.lhs = number(rule[0]);
        for (const char c : rule.substr(2)) {
            if (c == '{') {
                p.wdh = count(p.rhs) + 1;
            } else if (c != '}') {
                p.rhs.push_back(number(c));
            }
        }
    }

    grammatiken::grammatik g = build_grammar(count(nonterminals), count(letters), productions);
    for (const char letter : letters) {
        g->text[number(letter)] = letter;
    }
    return g;
}

// Up to three alternatives to a nonterminal and four symbols to an alternative; both may be none.
// One alternative in three has a tail, and a right side may name the end marker.
inline std::vector<production> random_productions(std::int32_t nonterminals, std::int32_t symbols,
                                                  std::mt19937& random) {
    const auto between = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    std::vector<production> productions;
    for (std::int32_t nt = 1; nt <= nonterminals; ++nt) {
        for (std::int32_t left = between(0, 3); left > 0; --left) {
            const std::int32_t length = between(0, 4);
            production& p = productions.emplace_back();
            p.lhs = nt;
            std::generate_n(std::back_inserter(p.rhs), length,
                            [&] { return between(1, symbols + 1); });
            p.wdh = between(1, 3) == 1 ? between(1, length + 1) : 0;
        }
    }
    return productions;
}
