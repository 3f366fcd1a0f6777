/*
 * Keeps bit n in word n / 32, at position n % 32. Changes to single bits and ranges go through
 * ChangeRange, which grows the field first; Test and the searches never grow it. A walk starts
 * with FindFirst and goes on with FindNext, both moving the shared FindPosition.
 */
#include "grid/TBitField.h"

#include <algorithm>
#include <bit>

TBitField::TBitField(std::uint32_t bitCount, int granularity) : Granularity(granularity) {
    EnsureWords(bitCount / BitsPerWord + (bitCount % BitsPerWord != 0));
}

TBitField& TBitField::operator=(const TBitField& other) {
    if (this != &other) {
        Words = other.Words;
        FindPosition %= BitsPerWord;
    }
    return *this;
}

void TBitField::EnsureWords(std::uint32_t count) {
    // Rounds up to whole steps: with a granularity of 32, a need for 33 words gives 64.
    if (count > WordCount())
        Words.resize((count + Granularity - 1) / Granularity * Granularity);
}

bool TBitField::Test(std::uint32_t bit) const {
    return bit < BitCount() && (Words[bit / BitsPerWord] >> bit % BitsPerWord & 1) != 0;
}

bool TBitField::Toggle(std::uint32_t bit) {
    ToggleRange(bit, bit);
    return Test(bit);
}

template <class Change> void TBitField::ChangeRange(std::uint32_t first, std::uint32_t last, Change change) {
    const std::uint32_t lastWord = last / BitsPerWord;
    EnsureWords(lastWord + 1);
    // For bits 30 to 33 the first word's mask keeps bits 30 and 31, the last word's its two
    // lowest. A reversed range changes no bits.
    Word mask = AllOnes << first % BitsPerWord;
    for (std::uint32_t word = first / BitsPerWord; word <= lastWord; ++word, mask = AllOnes)
        change(Words[word],
               word == lastWord ? mask & AllOnes >> (BitsPerWord - 1 - last % BitsPerWord) : mask);
}

void TBitField::SetRange(std::uint32_t first, std::uint32_t last) {
    ChangeRange(first, last, [](Word& word, Word mask) { word |= mask; });
}

void TBitField::ClearRange(std::uint32_t first, std::uint32_t last) {
    ChangeRange(first, last, [](Word& word, Word mask) { word &= ~mask; });
}

void TBitField::ToggleRange(std::uint32_t first, std::uint32_t last) {
    ChangeRange(first, last, [](Word& word, Word mask) { word ^= mask; });
}

void TBitField::SetAll() {
    // Covers the present capacity only, so a bit beyond it still tests false.
    std::ranges::fill(Words, AllOnes);
}

void TBitField::ClearAll() {
    std::ranges::fill(Words, 0);
}

void TBitField::InvertAll() {
    for (Word& word : Words)
        word = ~word;
}

std::int32_t TBitField::FindFirst(bool value) {
    FindPosition = 0;
    return Scan(value);
}

std::int32_t TBitField::FindNext(bool value) {
    ++FindPosition;
    return Scan(value);
}

std::int32_t TBitField::Scan(bool value) {
    while (FindPosition < BitCount()) {
        const Word word = Words[FindPosition / BitsPerWord];
        const std::uint32_t bit = FindPosition % BitsPerWord;
        // Searching from bit 4 in a word with bits 3 and 5 set, the shift drops bit 3 and one
        // trailing zero leads to 5.
        if (const Word matches = (value ? word : ~word) >> bit)
            return FindPosition += std::countr_zero(matches);
        FindPosition += BitsPerWord - bit;
    }
    return NotFound;
}
