#include "parity/transcript.h"

#include "standin/standin.h"

#include <cstdio>
#include <string_view>

namespace {

void WriteChecksum(std::ostream& out, std::string_view bytes)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(StandInChecksum(bytes)));
    out << "checksum \"" << bytes << "\" " << hex << '\n';
}

} // namespace

void WriteTranscript(std::ostream& out)
{
    out << "Tessaro parity transcript\n";
    for (const std::string_view bytes : {"", "Tessaro", "平行移動"}) WriteChecksum(out, bytes);
    for (int count = 0; count <= 10; ++count)
        out << "sum of " << count << " tenths " << StandInSum(count) << '\n';
}
