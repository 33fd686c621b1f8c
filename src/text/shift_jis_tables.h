#pragma once

#include <cstdint>

// The code page's tables, written at build time by make_shift_jis_tables.py; only
// shift_jis.cpp reads them.
namespace shift_jis_tables {

// Lead bytes 0x81-0x9F and 0xE0-0xFC, in that order, one row of 256 trail bytes each.
constexpr int kLeadBytes = 31 + 29;

// What no byte decodes to: an invalid byte, a pair that is not valid, a character with no code.
constexpr char16_t kNoChar = 0xFFFF;
// In kSingle: the byte starts a pair.
constexpr char16_t kLead = 0xFFFE;
// In kEncodeBlocks: the character has no code (0xFF starts no pair).
constexpr std::uint16_t kNoCode = 0xFFFF;

// Each byte's character, kLead or kNoChar.
extern const char16_t kSingle[256];
// Each pair's character or kNoChar, at lead row * 256 + trail byte.
extern const char16_t kPairs[kLeadBytes * 256];
// A character's block by its high byte; block 0 holds no code.
extern const unsigned char kEncodeBlockOf[256];
// A character's code by its low byte: a single byte below 0x100, else lead << 8 | trail.
extern const std::uint16_t kEncodeBlocks[][256];

} // namespace shift_jis_tables
