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

// The flush and the report use streams of their own on the standard streams' buffers, so that the
// caller's settings, such as an exception mask or a field width, neither apply nor change.
bool leerepuffer() {
    return std::ostream(std::cout.rdbuf()).flush().good();
}

// std::cout writes through C's stdout, which keeps a failure to itself when it is line-buffered.
bool ausgabegelungen() {
    return leerepuffer() && !std::cout.fail() && std::ferror(stdout) == 0;
}

int melde(const fehler& f) {
    const std::string_view meldung = f.what();
    leerepuffer();
    std::ostream bericht(std::cerr.rdbuf());
    bericht << "\nraised " << f.name() << (meldung.empty() ? "" : " : ") << meldung << '\n';
    bericht.flush();
    return 1;
}

} // namespace

int fuehreaus(void (&hauptprogramm)()) {
    const std::ios_base::Init stroeme; // before main, the streams may not have been constructed yet
    try {
        hauptprogramm();
    } catch (const fehler& f) {
        return melde(f);
    } catch (const std::bad_alloc&) {
        return melde(speicherfehler());
    } catch (const std::ios_base::failure&) {
        // It doesn't name its stream: take it for std::cout's if that failed and is set to throw.
        if ((std::cout.rdstate() & std::cout.exceptions()) != 0) {
            return melde(ausgabefehler());
        }
        leerepuffer();
        throw;
    } catch (...) {
        leerepuffer();
        throw;
    }
    return ausgabegelungen() ? 0 : melde(ausgabefehler());
}

} // namespace sorvalin
