// Linked into a program beside heap.cpp, this lets a test say when the program's heap gives out.

#include "tests/heap.hpp"

#include <cstdlib>

namespace {

[[maybe_unused]] const bool limited = [] {
    const char* limit = std::getenv("ALLOCATIONS");
    if (limit != nullptr) {
        heap::allocation_limit = std::strtoul(limit, nullptr, 10);
    }
    return limit != nullptr;
}();

} // namespace
