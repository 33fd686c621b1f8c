/*
 * Pins StandInChecksum and StandInSum to fixed results through two value-parameterized tables,
 * then runs the checksum over a fixture file to show that its bytes arrive unchanged.
 */
#include "standin/standin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct ChecksumCase {
    const char* name;
    std::string_view bytes;
    uint32_t hash;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ChecksumCase& row, std::ostream* os) { *os << row.name; }

class StandInChecksumOf : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(StandInChecksumOf, IsFnv1a)
{
    EXPECT_EQ(StandInChecksum(GetParam().bytes), GetParam().hash);
}

// A byte above 0x7f counts as unsigned, as it does on every build.
INSTANTIATE_TEST_SUITE_P(Bytes, StandInChecksumOf,
                         ::testing::Values(ChecksumCase{"empty", "", 0x811c9dc5u},
                                           ChecksumCase{"letter", "a", 0xe40c292cu},
                                           ChecksumCase{"high_byte", "\xff", 0x7a0b824eu},
                                           ChecksumCase{"word", "foobar", 0xbf9cf968u}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SumCase {
    const char* name;
    int count;
    const char* text;
};
void PrintTo(const SumCase& row, std::ostream* os) { *os << row.name; }

class StandInSumOf : public ::testing::TestWithParam<SumCase> {};

TEST_P(StandInSumOf, KeepsSinglePrecisionDigits)
{
    EXPECT_EQ(StandInSum(GetParam().count), GetParam().text);
}

// Ten additions of 0.1 in float drift to 1.00000012, while a sum kept in double and narrowed at
// the end would print 1, so the last row catches extra precision.
INSTANTIATE_TEST_SUITE_P(Counts, StandInSumOf,
                         ::testing::Values(SumCase{"none", 0, "0"},
                                           SumCase{"one", 1, "0.100000001"},
                                           SumCase{"three", 3, "0.300000012"},
                                           SumCase{"ten", 10, "1.00000012"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture folder is read from the host as it is, CR LF and UTF-8 bytes included.
TEST(StandInFixture, ReadsTheHostFileByteForByte)
{
    // Binary mode keeps CR LF as two bytes on platforms whose text mode would turn it into one,
    // which would change both the size and the checksum.
    std::ifstream in(TESSARO_FIXTURES_DIR "/standin.txt", std::ios::binary);
    ASSERT_TRUE(in) << TESSARO_FIXTURES_DIR;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 23u);
    EXPECT_EQ(StandInChecksum(bytes), 0x89aa66b6u);
}

} // namespace
