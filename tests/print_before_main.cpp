// Prints before main. It is a program of its own because no file that is initialised ahead of this
// one may include <iostream>, which would construct std::cout.

#include "sets/mengen.hpp"

[[maybe_unused]] static const bool shown = (mengen::drucke(mengen::leermengeauf(1, 3)), true);

int main() {}
