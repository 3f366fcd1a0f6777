/*
 * Turns record fields into values and back: the reader takes each field off the front of its view
 * and the writer appends to Bytes, so the order and widths of the calls alone decide where a field
 * lies.
 */
#include "records/Archive.h"

#include "platform/system/Text.h"

#include <bit>
#include <climits>
#include <cmath>

std::string_view TRecordReader::Take(std::size_t count) {
    const std::string_view taken = Rest.substr(0, count);
    Rest.remove_prefix(count);
    return taken;
}

std::uint64_t TRecordReader::TakeUnsigned(std::size_t width) {
    std::uint64_t value = 0;
    for (int shift = 0; const unsigned char byte : Take(width)) {
        // The first byte is the lowest: 0x34, 0x12 gives 0x34 + (0x12 << 8) = 0x1234.
        value |= std::uint64_t{byte} << shift;
        shift += CHAR_BIT;
    }
    return value;
}

void TRecordReader::Double(double& value) {
    value = std::bit_cast<double>(TakeUnsigned(sizeof value));
    if (!std::isfinite(value))
        value = 0;
}

void TRecordReader::Text(std::string& text, int width) {
    // The last byte is never read as text, so a field of 8 gives at most 7 bytes, even without a
    // terminator.
    const std::string_view field = Take(width).substr(0, width - 1);
    text = FromAnsi(field.substr(0, field.find('\0')));
}

void TRecordWriter::PutUnsigned(std::uint64_t value, std::size_t width) {
    for (; width > 0; --width, value >>= CHAR_BIT)
        Bytes += static_cast<char>(value);
}

void TRecordWriter::Double(double value) {
    PutUnsigned(std::bit_cast<std::uint64_t>(value), sizeof value);
}

void TRecordWriter::Text(const std::string& text, int width) {
    Chars(ToAnsi(text).substr(0, width - 1), width);
}

void TRecordWriter::Chars(std::string text, int width) {
    text.resize(width);
    Bytes += text;
}
