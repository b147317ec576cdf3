// The lines that the listing, the trace and the results have in common.
#pragma once

#include "grammars/grammatiken.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace grammatiken {

// A line of text and an empty line.
void druckeabsatz(std::string_view text);

// A heading, its underline of as many `strich` as it has characters, and an empty line.
void druckeueberschrift(std::string_view text, char strich);

// `vorspann` and an alternative of the nonterminal nt: "S -> a b " or "S -> a { b }".
void druckeregelzeile(const std::string& vorspann, std::int32_t nt, const alternative& a,
                      const grammatik& g);

// `vorspann` and the nullable nonterminals: "{ S C }".
void druckeepszeile(const std::string& vorspann, const grammatik& g);

// The first set or the follow set of each nonterminal, and an empty line.
void druckefirstmengen(const grammatik& g);
void druckefollowmengen(const grammatik& g);

// Each alternative with its look-ahead sets. An empty line follows each alternative and each rule.
void druckevorschaumengen(const grammatik& g);

} // namespace grammatiken
