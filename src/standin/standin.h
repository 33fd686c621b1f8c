#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The FNV-1a hash of the bytes: a stand-in core routine until the real core libraries build here.
uint32_t StandInChecksum(std::string_view bytes);

// The running single-precision sum 0.1 + 0.1 + ... (count terms) written as %.9g, so that
// a transcript shows the float digits each build prints.
std::string StandInSum(int count);
