/*
 * Checks that ON_Color packs its channels into one unsigned int with red in the lowest byte and
 * alpha in the highest, and that SetRGB keeps each channel modulo 256, so 257 gives 1 and -1 gives
 * 255.
 */
#include "opennurbs.h"

#include <gtest/gtest.h>

namespace
{
TEST(Color, KeepsRedInTheLowByteAndAlphaInTheHigh)
{
    const ON_Color color(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(static_cast<unsigned int>(color), 0x44332211u);
    EXPECT_EQ(color.Red(), 0x11);
    EXPECT_EQ(color.Green(), 0x22);
    EXPECT_EQ(color.Blue(), 0x33);
    EXPECT_EQ(color.Alpha(), 0x44);
    EXPECT_EQ(ON_Color(0x00FF8001u).Blue(), 0xFF);
    EXPECT_EQ(static_cast<unsigned int>(ON_Color()), 0u);
}

TEST(Color, TakesEachChannelModulo256)
{
    ON_Color color;
    color.SetRGB(256 + 1, -1, 512);
    EXPECT_EQ(color.Red(), 1);
    EXPECT_EQ(color.Green(), 255);
    EXPECT_EQ(color.Blue(), 0);
    EXPECT_EQ(color.Alpha(), 0);
}
} // namespace
