/*
 * Writes pixels as a PNG without compressing them: rows become raw RGB bytes, these a zlib stream,
 * and the stream the single IDAT chunk. Alpha is dropped. Multi-byte numbers are written by
 * shifts, so the machine's byte order does not matter.
 */
#include "raster/png_stored.h"

#include <array>
#include <cstdint>

namespace {

std::uint32_t Crc(const std::string& bytes, std::size_t from)
{
    // Built on the first call and reused: entry n is the CRC step for the byte value n.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void Put32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because a chunk's CRC covers its type and data only.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    Put32(out, Crc(out, start));
}

} // namespace

std::string StoredPng(const Image& image)
{
    const int w = image.width > 0 ? image.width : 0;
    const int h = image.height > 0 ? image.height : 0;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < w; ++x) {
            const Rgb c = image.At(x, y);
            raw.push_back(static_cast<char>((c >> 16) & 0xff));
            raw.push_back(static_cast<char>((c >> 8) & 0xff));
            raw.push_back(static_cast<char>(c & 0xff));
        }
    }
    // zlib: a header, stored blocks of at most 65535 bytes, the Adler-32 of the raw bytes.
    std::string z = {0x78, 0x01};
    // Both sums are reduced at each byte, so they stay below 65521 and b fits the upper 16 bits.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    // The body runs at least once, so an empty picture still gets the final block a deflate stream
    // needs. For 70000 raw bytes it writes 65535 with flag 0, then 4465 with flag 1.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Deflate stores the length and its complement low byte first, unlike the big-endian
        // numbers of Put32.
        z.push_back(static_cast<char>(n & 0xff));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xff));
        z.push_back(static_cast<char>((~n >> 8) & 0xff));
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    Put32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));
    header += std::string{8, 2, 0, 0, 0}; // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}
