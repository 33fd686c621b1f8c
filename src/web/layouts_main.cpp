// Writes every window's layout as JSON to the file named by its argument, for the page's build,
// which writes it into the page.
#include "layout/layout_json.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaro_layouts OUTPUT.json\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    const std::string json = WindowLayoutsJson();
    const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
