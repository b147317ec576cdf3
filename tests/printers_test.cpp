// The listing and the results, for what the example grammars of the programs don't show.

#include "grammars/grammatiken.hpp"
#include "tests/grammar_builder.hpp"
#include "tests/observe.hpp"

#include <gtest/gtest.h>

namespace {

using namespace grammatiken;

const std::string failed_check = "<CONSTRAINT_ERROR grammatiken:N>";

// Gives the text after the first occurrence of the marker, so that a test needn't spell out the
// headings before it.
std::string behind(const std::string& marker, const std::string& text) {
    return text.substr(text.find(marker) + marker.size());
}

TEST(Listing, CountsCharactersAndKeepsEmptySections) {
    const grammatik g = grammar("SA", "", {"A:S"});
    // The name has 7 characters but 14 bytes. The title line is therefore 20 characters long, and
    // the underline must have 20 signs, not 27.
    g->name = "für ε→𝑥";
    // S has no alternatives, yet its section still leaves an empty line ahead of A's rule.
    EXPECT_EQ(observe([&] { drucke(g); }), "Grammatik 'für ε→𝑥':\n"
                                           "====================\n\n"
                                           "Nichtterminale:\n\n   S\n   A\n\n"
                                           "Terminale:\n\n\n"
                                           "Regeln:\n\n\n   A -> S \n\n");
}

TEST(Printers, ShowAnAlternativeAsFarAsItIsSound) {
    // The symbols are S=1, a=2, b=3 and #=4, so 5 prints as question marks. A tail may start one
    // past the end, as in position 3 of two symbols, and is then empty; position 4 fails, but only
    // after both symbols are out. The left side printed is that of the rule: the fourth case says
    // 2, which is a, and still shows S.
    const std::pair<alternative, std::string> cases[] = {
        {neuealternative(1, {2, 3}, 1), "S -> { a b }\n"},
        {neuealternative(1, {2, 3}, 3), "S -> a b { }\n"},
        {neuealternative(1, {}, 1), "S -> { }\n"},
        {neuealternative(2, {4, 5}), "S -> # ???? \n"},
        {neuealternative(1, {2, 0, 3}), "S -> a " + failed_check},
        {neuealternative(1, {2, 3}, 4), "S -> a b " + failed_check},
        {{}, "S -> " + failed_check},
    };
    const grammatik g = grammar("S", "ab", {"S:"});
    for (const auto& [a, line] : cases) {
        g->regeln[1]->alt[1] = a;
        const std::string listing = observe([&] { drucke(g); });
        const std::string results = observe([&] { druckeinfos(g); });
        // Only as many characters as the expected line has are compared, since what follows
        // differs from case to case.
        EXPECT_EQ(behind("Regeln:\n\n   ", listing).substr(0, line.size()), line);
        EXPECT_EQ(behind("LL-Vorschau-Mengen:\n\nzu ", results).substr(0, line.size()), line);
    }
}

TEST(Printers, StopAtANullGrammarOrRule) {
    EXPECT_EQ(observe([] { drucke(grammatik()); }), failed_check);
    EXPECT_EQ(observe([] { druckeinfos({}); }),
              "\nGrammatik-Infos:\n++++++++++++++++\n\nEpsilonsymbole:\n   {" + failed_check);

    // The alternative is all tail, and still has a line for each of its two look-ahead sets.
    const grammatik g = grammar("SA", "a", {"S:{a}"});
    // The rule of A is missing, so S must be printed in full before the check fails.
    g->regeln[2] = {};
    EXPECT_EQ(behind("Regeln:\n\n", observe([&] { drucke(g); })),
              "   S -> { a }\n\n" + failed_check);
    EXPECT_EQ(behind("LL-Vorschau-Mengen:\n\n", observe([&] { druckeinfos(g); })),
              "zu S -> { a }\n   {  }\n   {  }\n\n\n" + failed_check);
}

TEST(Results, ASetLineScansTheGrammarsInputSymbols) {
    const grammatik g = grammar("S", "ab", {"S:a"});
    mengen::menge too_narrow = mengen::leermengeauf(1, 3);
    // The line scans 2..4, from a to the end marker. The entry 1 is never looked at, b is printed,
    // and 4 then lies outside the set's range 1..3.
    eintragen({1, 3}, too_narrow);

    g->firstm[1] = too_narrow;
    EXPECT_EQ(behind("first(S):\n", observe([&] { druckeinfos(g); })),
              "   { b<MENGEN.ELEMENTNICHTINGRUNDMENGE mengen:66>");
    g->firstm[1] = {};
    EXPECT_EQ(behind("first(S):\n", observe([&] { druckeinfos(g); })),
              "   {<CONSTRAINT_ERROR mengen:N>");
}

TEST(Results, TheNullableLineScansItsOwnBaseRange) {
    const grammatik g = grammar("S", "a", {"S:a"});
    // Here the scan follows the set's own bounds and must end at int_max without stepping past it.
    // Neither number has a text in this grammar, and only the one entered is shown.
    g->eps = mengen::leermengeauf(int_max - 1, int_max);
    eintrag(int_max, g->eps);
    EXPECT_TRUE(
        behind("Epsilonsymbole:\n", observe([&] { druckeinfos(g); })).starts_with("   { ???? }\n"));
}

} // namespace
