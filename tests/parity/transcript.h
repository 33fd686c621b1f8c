#pragma once

#include <ostream>

// Writes the core's results as text, the same bytes from every build of the core; the parity
// test compares the native build's transcript with the em++ build's.
void WriteTranscript(std::ostream& out);
