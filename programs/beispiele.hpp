// The example grammars of the grammar tester, as tables.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct beispielalternative {
    std::vector<std::int32_t> rhs;
    std::int32_t wdh = 0;
};

struct beispiel {
    std::string_view name;
    std::vector<std::string_view> texte;                  // of the symbols 1, 2, ...
    std::vector<std::vector<beispielalternative>> regeln; // of the nonterminals 1, 2, ...
};

// A function and not a variable: the tables need the heap, and before main nothing would report
// its failure.
inline std::vector<beispiel> beispiele() {
    return {
        {
            .name = "Klammergebirge",
            .texte = {"S", "(", ")"},
            .regeln{
                {{.rhs = {2, 1, 3, 1}}, {.rhs = {}}}, // S -> ( S ) S | empty
            },
        },
        {
            .name = "Arithmetische Ausdruecke",
            .texte = {"Expression", "Term", "Factor", "(", ")", "+", "*", "name", "zahl"},
            .regeln{
                {{.rhs = {2, 6, 2}, .wdh = 2}}, // Expression -> Term { + Term }
                {{.rhs = {3, 7, 3}, .wdh = 2}}, // Term -> Factor { * Factor }
                // Factor -> ( Expression ) | name | zahl
                {{.rhs = {4, 1, 5}}, {.rhs = {8}}, {.rhs = {9}}},
            },
        },
        {
            .name = "Kunstbeispiel mit vielen epsilons",
            .texte = {"S", "A", "B", "C", "D", "E", "a", "b", "d"},
            .regeln{
                {{.rhs = {4, 4}}, {.rhs = {2, 6}}},    // S -> C C | A E
                {{.rhs = {3, 5}}, {.rhs = {1, 4}}},    // A -> B D | S C
                {{.rhs = {7, 4}}, {.rhs = {4, 1, 2}}}, // B -> a C | C S A
                {{.rhs = {}}},                         // C -> empty
                {{.rhs = {9}}, {.rhs = {5, 1}}},       // D -> d | D S
                {{.rhs = {8, 6, 8}}},                  // E -> b E b
            },
        },
    };
}
