// Turns what a call prints and throws into strings that a test can compare.
#pragma once

#include "support/fehler.hpp"

#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

inline constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();

using action = std::function<void()>;

// What the action prints. If it throws, "<NAME message>" follows; the line number of a failed
// check, which moves with the source, is given as "N".
inline std::string observe(const action& act) {
    std::ostringstream seen;
    struct redirection {
        std::streambuf* original;
        ~redirection() { std::cout.rdbuf(original); }
    } const guard{std::cout.rdbuf(seen.rdbuf())};

    try {
        act();
    } catch (const sorvalin::prueffehler& error) {
        const std::string message = error.what();
        const std::size_t number = message.find_last_not_of("0123456789") + 1;
        seen << '<' << error.name() << ' ' << message.substr(0, number)
             << (number < message.size() ? "N>" : ">");
    } catch (const sorvalin::fehler& error) {
        seen << '<' << error.name() << ' ' << error.what() << '>';
    }
    return seen.str();
}
