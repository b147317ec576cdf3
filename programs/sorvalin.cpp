// The grammar tester with the trace of the analysis.

#include "programs/grammatiktester.hpp"
#include "support/hauptprogramm.hpp"

namespace {

void hauptprogramm() {
    testegrammatiken(/*ablauf=*/true);
}

} // namespace

int main() {
    return sorvalin::fuehreaus(hauptprogramm);
}
