/*
 * Tests the bit field's growth with worked sizes, and its ranges and searches against a plain set
 * of integers.
 */
#include "grid/TBitField.h"
#include "support/Fixtures.h"

#include <random>
#include <set>

TEST(TBitField, GrowsInStepsOfItsGranularityAndOnlyWhenChanged) {
    TBitField bits(128, 32);
    bits.Set(1023);
    EXPECT_FALSE(bits.Test(5000));
    EXPECT_EQ(bits.BitCount(), 1024);
    // A word has 32 bits and this field grows by 32 words, so bit 1023 filled 1024 bits and even
    // clearing bit 1024 adds 32 words more. Testing bit 5000 added none.
    bits.Clear(1024);
    EXPECT_EQ(bits.WordCount(), 64);
    EXPECT_TRUE(bits.Test(1023));

    TBitField fine(0, 1);
    fine = bits;
    // Assignment keeps the target's own step of one word: bit 2048 makes 65 words, not 96.
    fine.Set(2048);
    EXPECT_EQ(fine.WordCount(), 65);
    fine.SetAll();
    EXPECT_EQ(fine.FindFirst(false), -1);
    fine.InvertAll();
    EXPECT_EQ(fine.FindFirst(true), -1);
}

TEST(TBitField, RangesAndSearchesAgreeWithAPlainSet) {
    std::mt19937 random(1);
    TBitField bits;
    std::set<int> model;
    for (int round = 0; round < 2000; ++round) {
        const int first = random() % 200, last = random() % 200, operation = round % 3;
        (bits.*std::array{&TBitField::SetRange, &TBitField::ClearRange, &TBitField::ToggleRange}[operation])(
            first, last);
        // Erasing tells whether the bit was set. It goes back in for a set, or for a toggle of a
        // clear bit. When first exceeds last, the range is empty.
        for (int bit = first; bit <= last; ++bit)
            if (const bool wasSet = model.erase(bit); operation == 0 || (operation == 2 && !wasSet))
                model.insert(bit);

        std::set<int> found;
        for (int bit = bits.FindFirst(true); bit != -1; bit = bits.FindNext(true))
            found.insert(bit);
        ASSERT_EQ(found, model);
    }
}
