#include "parity/transcript.h"

#include <fstream>
#include <iostream>

// tessaro_parity [FILE]: writes the transcript to FILE, or to standard output without one.
int main(int argc, char* argv[])
{
    if (argc < 2) {
        WriteTranscript(std::cout);
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    WriteTranscript(file);
    file.close();
    if (!file) {
        std::cerr << "tessaro_parity: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
