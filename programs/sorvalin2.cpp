// The grammar tester without the trace of the analysis.

#include "programs/grammatiktester.hpp"
#include "support/hauptprogramm.hpp"

int main() {
    return sorvalin::fuehreaus([] { testegrammatiken(/*ablauf=*/false); });
}
