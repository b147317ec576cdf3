// Fails before main, with nothing printed. It stands alone for the reason in print_before_main.cpp.

#include "support/fehler.hpp"
#include "support/hauptprogramm.hpp"

static void fail() {
    throw sorvalin::speicherfehler();
}

static const int status = sorvalin::fuehreaus(fail);

int main() {
    return status;
}
