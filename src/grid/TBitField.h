// A set of flags that grows on demand, a fixed number of 32-bit words at a time, and never shrinks.
// It remembers where its last search ended, so it serves one walk at a time.
#pragma once

#include <cstdint>
#include <vector>

class TBitField {
public:
    static constexpr int DefaultGranularity = 32;
    static constexpr std::int32_t NotFound = -1;

    TBitField() = default;
    TBitField(std::uint32_t bitCount, int granularity);
    TBitField(const TBitField& other) : Words(other.Words), Granularity(other.Granularity) {}
    // Keeps its own granularity.
    TBitField& operator=(const TBitField& other);
    virtual ~TBitField() = default;

    // The capacity, not the number of set bits.
    std::uint32_t BitCount() const { return WordCount() * BitsPerWord; }
    std::uint32_t WordCount() const { return Words.size(); }

    void Set(std::uint32_t bit) { SetRange(bit, bit); }
    void Clear(std::uint32_t bit) { ClearRange(bit, bit); }
    bool Toggle(std::uint32_t bit);
    bool Test(std::uint32_t bit) const;

    void SetRange(std::uint32_t first, std::uint32_t last);
    void ClearRange(std::uint32_t first, std::uint32_t last);
    void ToggleRange(std::uint32_t first, std::uint32_t last);

    void SetAll();
    void ClearAll();
    void InvertAll();

    std::int32_t FindFirst(bool value);
    std::int32_t FindNext(bool value);

private:
    using Word = std::uint32_t;
    static constexpr std::uint32_t BitsPerWord = 32;
    static constexpr Word AllOnes = ~Word{};

    void EnsureWords(std::uint32_t count);
    template <class Change> void ChangeRange(std::uint32_t first, std::uint32_t last, Change change);
    std::int32_t Scan(bool value);

    std::vector<Word> Words;
    std::uint32_t FindPosition = 0;
    int Granularity = DefaultGranularity;
};
