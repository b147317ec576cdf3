// Text output. It goes to std::cout unformatted, so it interleaves with a caller's own output and
// is the same under any locale, field width or number flags. Writes are not checked here:
// fuehreaus looks for lost output once, at the end of the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvalin {

// Puts a text and leaves the line open.
void schreibe(std::string_view text);

// Puts a text and ends the line.
void schreibezeile(std::string_view text);

// Writes line breaks.
void zeilenwechsel(int anzahl = 1);

// A number in decimal, with a blank where a negative one has its sign: " 7", "-5".
std::string zahlbild(std::int32_t zahl);

} // namespace sorvalin
