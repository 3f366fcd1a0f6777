// The widths of the records' text fields. Each counts the terminator, as an edit's text length does.
#pragma once

#include <string>

// One of a record's text fields, and its width
template <class Record> struct TTextField {
    std::string Record::*Field;
    int Width;
};

namespace Width {
constexpr int Key = 11;
constexpr int Line = 31;
constexpr int ShortLine = 21;
constexpr int Dept = 30;
constexpr int Reason = 151;
} // namespace Width
