// The wrapper around every main procedure.
#pragma once

namespace sorvalin {

// Runs a main procedure and returns the exit status: 0 if it completed and all its output was
// written. Otherwise the status is 1, and standard error gets a line break and the line
//
//     raised NAME : message
//
// for the sorvalin::fehler that ended the run. A std::bad_alloc is reported as STORAGE_ERROR, lost
// output as OUTPUT_ERROR. The report needs no heap, and follows all that was printed before it.
// If std::cout is set to throw, its exception counts as lost output. Any other exception passes
// through, once the output has been flushed.
int fuehreaus(void (&hauptprogramm)());

} // namespace sorvalin
