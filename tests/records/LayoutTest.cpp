// The stored bytes, written out by hand.
#include "support/Fixtures.h"

namespace {

// Bytes not named stay zero, so gaps and empty fields are checked as well. A field replaces as
// many bytes as it has and keeps the size; one that ran over the end would lengthen the string and
// fail the comparison.
std::string Bytes(std::size_t size, std::initializer_list<std::pair<int, std::string>> fields) {
    std::string bytes(size, '\0');
    for (const auto& [offset, field] : fields)
        bytes.replace(offset, field.size(), field);
    return bytes;
}

// Doubles are stored with the lowest byte first: 1.5 is 0x3FF8000000000000, so its last two bytes
// are F8 3F. The s suffix is needed because the texts begin with zeros.
const std::string OneAndAHalf = "\0\0\0\0\0\0\xF8\x3F"s;
const std::string Two = "\0\0\0\0\0\0\0\x40"s;
const std::string MinusFour = "\0\0\0\0\0\0\x10\xC0"s;

// Comparing bytes in both directions spares the records an equality operator: a field that Decode
// lost would be missing when encoded again.
template <class Record> void ExpectStoredAs(const Record& record, const std::string& bytes) {
    EXPECT_EQ(Encode(record), bytes);
    EXPECT_EQ(Encode(Decode<Record>(bytes)), bytes);
}

// Each record starts with its type letter and its own length in two bytes, here 0x6B = 107. The
// key is stored as the master code followed by the subkey. Café has a one-byte é in the file,
// whatever its length in memory.
TEST(Layout, Category) {
    ExpectStoredAs(TXRCategory{'C', true, {'4', "CAR"}, "Café", "One", "Two", 3, 1.5, 2, true},
                   Bytes(107, {{0, "C\x6B"},
                               {3, "\1"},
                               {4, "4CAR"},
                               {16, "Caf\xE9"},
                               {47, "One"},
                               {68, "Two"},
                               {89, "\3"},
                               {90, OneAndAHalf},
                               {98, Two},
                               {106, "\1"}}));
}

// The flag, the kind (ChargeTo is 2) and the key follow the length 0xCB = 203, although the
// initializer names the key first.
TEST(Layout, Support) {
    ExpectStoredAs(TXRSupport{{"K", "N", "A1", "A2", "C", "S", "Z", "P"}, 'S', true, TXRSupport::ChargeTo},
                   Bytes(203, {{0, "S\xCB"},
                               {3, "\1\2K"},
                               {16, "N"},
                               {47, "A1"},
                               {78, "A2"},
                               {109, "C"},
                               {140, "S"},
                               {161, "Z"},
                               {182, "P"}}));
}

// The length 622 is 0x026E and the year 1996 is 0x07CC, both low byte first; 300 at offset 17 is
// likewise 2C 01. A daily entry takes two texts of 31 bytes, so entry 6 starts at 172 + 6 * 62 =
// 544 and the entries end at 606, where the next number begins.
TEST(Layout, Header) {
    XRHeader header{{1.5, 300, 7, "Why"}, 'H', 1996, 3, 5, {}, 2, -4};
    header.DailyEntries[0] = {"Where0", "Who0"};
    header.DailyEntries[6] = {"Where6", "Who6"};
    ExpectStoredAs(header, Bytes(622, {{0, "H\x6E\2\xCC\7\3"},
                                       {7, "\5"},
                                       {9, OneAndAHalf},
                                       {17, "\x2C\1\7"},
                                       {21, "Why"},
                                       {172, "Where0"},
                                       {203, "Who0"},
                                       {544, "Where6"},
                                       {575, "Who6"},
                                       {606, Two},
                                       {614, MinusFour}}));
}

// No flag stands between the length 0xE7 = 231 and the name, and the final 2 is the last byte of
// the record.
TEST(Layout, UserInformation) {
    ExpectStoredAs(XRUInfo{'U', "N", "Co", "A1", "A2", "C", "S", "Z", "D", 2}, Bytes(231, {{0, "U\xE7"},
                                                                                           {3, "N"},
                                                                                           {34, "Co"},
                                                                                           {65, "A1"},
                                                                                           {96, "A2"},
                                                                                           {127, "C"},
                                                                                           {158, "S"},
                                                                                           {179, "Z"},
                                                                                           {200, "D"},
                                                                                           {230, "\2"}}));
}

// The last value named sits at 144. The zeros from 146 to 153 are the 8 bytes that a cut report
// may lack.
TEST(Layout, Item) {
    ExpectStoredAs(TXRItem{'I', 6, {'4', "CAR"}, "V", "C", "D", "T", "N", 1.5, 80, 1, 1},
                   Bytes(154, {{0, "I\x9A"},
                               {3, "\6"},
                               {5, "4CAR"},
                               {17, "V"},
                               {28, "C"},
                               {39, "D"},
                               {70, "T"},
                               {101, "N"},
                               {132, OneAndAHalf},
                               {140, "\x50"},
                               {142, "\1"},
                               {144, "\1"}}));
}

TEST(Layout, TextsEndWithinTheirFieldsAndNumbersAreFinite) {
    // With every byte 0xFF no text has a closing zero, so its length must come from the field: 150
    // characters in 151 bytes and 30 in 31. As a double the same bytes are not a number, and they
    // are read as 0.
    const auto header = Decode<XRHeader>(std::string(622, '\xFF'));
    EXPECT_EQ(CharCount(header.ReasonForTrip), 150);
    EXPECT_EQ(CharCount(header.DailyEntries[6].Who), 30);
    EXPECT_EQ(header.CashAdvance, 0);

    const std::string stored = Encode(TXRItem{.VendorKey = "LONGER THAN A KEY"});
    // The key field has 11 bytes, of which the last stays zero, so ten characters survive. The
    // twelfth byte belongs to the next field and shows that nothing spilled over.
    EXPECT_EQ(stored.substr(17, 12), "LONGER THA\0\0"s);
}

} // namespace
