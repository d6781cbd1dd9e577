/*
 * Tests that PropertyBag keeps only the values that differ from their defaults, in the order they
 * were first written, and that the unit helpers round twips to whole pixels, pack colours with red
 * in the low byte and turn booleans into -1 and 0.
 */
#include "platform/property_bag.h"
#include "platform/units.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PropertyBag, StoresOnlyValuesThatDifferFromTheirDefaultsInWriteOrder)
{
    PropertyBag bag;
    bag.write("PromotionPiece", QStringLiteral("Q"), QStringLiteral("Q"));
    bag.write("ColorView", QStringLiteral("B"), QStringLiteral("W"));
    bag.write("Ply", qint16(0), 0); // 16-bit value against an int default
    bag.write("LightSquareColor", 0x00FFFFFFu, 0x80000005u);
    // A null QString against an empty default counts as equal, so Forsyth is not stored; the key
    // list below shows only ColorView and LightSquareColor survive.
    bag.write("Forsyth", QString(), QStringLiteral(""));

    EXPECT_EQ(bag.keys(), (QStringList{"ColorView", "LightSquareColor"}));
    EXPECT_EQ(bag.read("ColorView", QStringLiteral("W")).toString(), "B");
    // Ply was never stored, so reading it gives back the default passed to read, 7, instead of the
    // 0 that was written.
    EXPECT_EQ(bag.read("Ply", 7).toInt(), 7);
    EXPECT_EQ(bag.read("LightSquareColor", 0u).toUInt(), 0x00FFFFFFu);
}

TEST(PropertyBag, RewritingKeepsThePlaceAndWritingTheDefaultRemoves)
{
    PropertyBag bag;
    bag.write("A", 1, 0);
    bag.write("B", 2, 0);
    // Writing A again replaces its value but leaves it ahead of B, so the order is that of first
    // writes.
    bag.write("A", 3, 0);
    EXPECT_EQ(bag.keys(), (QStringList{"A", "B"}));
    EXPECT_EQ(bag.read("A", 0).toInt(), 3);

    bag.write("A", 0, 0);
    EXPECT_FALSE(bag.contains("A"));
    EXPECT_EQ(bag.keys(), (QStringList{"B"}));
}

TEST(Units, TwipsRoundToTheNearestPixel)
{
    // Fifteen twips make a pixel here: 4500 / 15 = 300, 5160 / 15 = 344, 480 / 15 = 32, 60 / 15 =
    // 4.
    static_assert(twipsToPixels(4500) == 300 && twipsToPixels(5160) == 344);
    static_assert(twipsToPixels(480) == 32 && twipsToPixels(60) == 4);
    // 7 / 15 is about 0.47 and rounds down to 0, 8 / 15 is about 0.53 and rounds up to 1, and -8
    // rounds to -1, symmetric about zero.
    EXPECT_EQ(twipsToPixels(7), 0);
    EXPECT_EQ(twipsToPixels(8), 1);
    EXPECT_EQ(twipsToPixels(-8), -1);
    EXPECT_EQ(pixelsToTwips(32), 480);
}

TEST(Units, ColourValuesAreBlueGreenRed)
{
    // Red 0x12 goes into the lowest byte, green 0x34 into the next and blue 0x56 into the third,
    // leaving the top byte zero.
    EXPECT_EQ(rgbValue(0x12, 0x34, 0x56), 0x00563412u);
    // A value with the top bit set, as 0x8000000F, counts as a system colour, while a plain packed
    // colour such as white does not.
    EXPECT_TRUE(isSystemColor(0x8000000Fu));
    EXPECT_FALSE(isSystemColor(0x00FFFFFFu));
    // True maps to -1, all bits set, rather than 1.
    EXPECT_EQ(vbBool(true), -1);
    EXPECT_EQ(vbBool(false), 0);
}
