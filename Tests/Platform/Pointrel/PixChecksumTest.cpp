/*
 * Runs each CRC-32C form (table-driven, processor instruction and the one Crc32c picks) through
 * known check values and compares it against the bitwise reference. The instruction form is
 * skipped on processors that lack it.
 */
#include "PixChecksum.h"
#include "PixTestFiles.h"

#include <random>

namespace
{
using PixTest::Bytes;

using Crc = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);

struct Way
{
    const char* name;
    Crc crc;
};

class PixChecksum : public ::testing::TestWithParam<Way>
{
protected:
    void SetUp() override
    {
        if (GetParam().crc == Crc32cByInstruction && !HasCrc32cInstruction())
            GTEST_SKIP() << "this processor has no CRC32 instruction";
    }
};

TEST_P(PixChecksum, GivesTheCastagnoliCheckValues)
{
    const Crc crc = GetParam().crc;
    EXPECT_EQ(crc(0, "123456789", 9), 0xE3069283u);
    EXPECT_EQ(crc(0, Bytes(32, 0x00).data(), 32), 0x8A9136AAu);
    EXPECT_EQ(crc(0, Bytes(32, 0xFF).data(), 32), 0x62A8AB43u);
    // With a start value of 0, empty input must give 0 back.
    EXPECT_EQ(crc(0, "", 0), 0u);
}

TEST_P(PixChecksum, AgreesWithTheBitwiseFormAtEveryLengthAlignmentAndSplit)
{
    // A fixed seed keeps the 300 bytes the same on every run.
    std::mt19937 random(7);
    Bytes bytes(300);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    const Crc crc = GetParam().crc;
    // Offsets 0 to 7 cover every alignment within an 8-byte word; lengths step by 13 up to the
    // end, for example 299 at offset 0.
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t length = 0; offset + length <= bytes.size(); length += 13)
        {
            const unsigned char* p = bytes.data() + offset;
            const std::uint32_t whole = PixTest::ReferenceCrc32c(p, length);
            ASSERT_EQ(crc(0, p, length), whole) << offset << " " << length;
            // The first part's result, fed back in as the start value, must match one pass over
            // the whole; a length of 26 splits into 8 and 18.
            const std::size_t split = length / 3;
            EXPECT_EQ(crc(crc(0, p, split), p + split, length - split), whole);
        }
}

INSTANTIATE_TEST_SUITE_P(Ways, PixChecksum,
                         ::testing::Values(Way{"Tables", Crc32cByTables},
                                           Way{"Instruction", Crc32cByInstruction},
                                           Way{"Chosen", Crc32c}),
                         [](const ::testing::TestParamInfo<Way>& way) { return way.param.name; });
} // namespace
