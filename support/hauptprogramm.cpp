#include "support/hauptprogramm.hpp"

#include "support/fehler.hpp"

#include <cstdio>
#include <iostream>
#include <new>
#include <string_view>

namespace sorvalin {
namespace {

class ausgabefehler : public fehler {
public:
    ausgabefehler() noexcept : fehler("OUTPUT_ERROR", "standard output could not be written") {}
};

// std::cout writes through C's stdout, which keeps a failure to itself when it is line-buffered.
bool ausgabegelungen() {
    return std::cout.flush() && std::ferror(stdout) == 0;
}

int melde(const fehler& f) {
    const std::string_view meldung = f.what();
    std::cout.flush();
    std::cerr << "\nraised " << f.name() << (meldung.empty() ? "" : " : ") << meldung << '\n';
    return 1;
}

} // namespace

int fuehreaus(void (&hauptprogramm)()) {
    try {
        hauptprogramm();
    } catch (const fehler& f) {
        return melde(f);
    } catch (const std::bad_alloc&) {
        return melde(speicherfehler());
    } catch (...) {
        std::cout.flush();
        throw;
    }
    return ausgabegelungen() ? 0 : melde(ausgabefehler());
}

} // namespace sorvalin
