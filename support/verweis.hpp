// The handle through which sets, relations and the records of a grammar are reached.
#pragma once

#include "support/fehler.hpp"

#include <memory>
#include <utility>

namespace sorvalin {

// Designates one record of the package `einheit`, or is null, as it is by default. Copies of a
// handle share the record, which lives until the last of them goes. As with a pointer, a const
// handle still allows its record to be changed.
template <class satz, const char* einheit>
class verweis {
public:
    verweis() = default;
    explicit verweis(std::shared_ptr<satz> ziel) noexcept : zeiger(std::move(ziel)) {}

    // False for a null handle.
    explicit operator bool() const noexcept { return zeiger != nullptr; }

    // The record; prueffehler for a null handle.
    satz* operator->() const {
        pruefe(zeiger != nullptr, einheit);
        return zeiger.get();
    }

private:
    std::shared_ptr<satz> zeiger;
};

} // namespace sorvalin
