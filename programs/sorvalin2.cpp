// The grammar tester without the trace of the analysis.

#include "programs/grammatiktester.hpp"
#include "support/hauptprogramm.hpp"

namespace {

void hauptprogramm() {
    testegrammatiken(/*ablauf=*/false);
}

} // namespace

int main() {
    return sorvalin::fuehreaus(hauptprogramm);
}
