/*
 * Counts heap blocks and bytes in replacements for the global operator new and delete, and refuses
 * requests beyond the limits set in heap.hpp.
 */
#include "tests/heap.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    heap::last_request = size;
    const bool granted = heap::allocations < heap::allocation_limit && size <= heap::largest_block;
    void* block = granted ? std::malloc(size) : nullptr;
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++heap::allocations;
    heap::live_bytes += malloc_usable_size(block);
    heap::peak_bytes = std::max(heap::peak_bytes, heap::live_bytes);
    return block;
}

void operator delete(void* block) noexcept {
    // The usable size is what operator new added, so the balance returns to its start; for null it
    // is 0.
    heap::live_bytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
