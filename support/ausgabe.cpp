/*
 * Passes all text, line breaks included, through schreibe, so the stream is made ready and written
 * to in one place.
 */
#include "support/ausgabe.hpp"

#include <iostream>

namespace sorvalin {

void schreibe(std::string_view text) {
    const std::ios_base::Init stroeme; // before main, std::cout may not have been constructed yet
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void schreibezeile(std::string_view text) {
    schreibe(text);
    zeilenwechsel();
}

void zeilenwechsel(int anzahl) {
    // A count of zero or less writes nothing.
    for (int i = 0; i < anzahl; ++i) {
        schreibe("\n");
    }
}

std::string zahlbild(std::int32_t zahl) {
    const std::string dezimal = std::to_string(zahl);
    return zahl < 0 ? dezimal : " " + dezimal;
}

} // namespace sorvalin
