// The grammar tester, the main procedure of both sorvalin and sorvalin2.
#pragma once

// Lists each example grammar, analyses it, with the trace if `ablauf` is true, and prints the
// results.
void testegrammatiken(bool ablauf);
