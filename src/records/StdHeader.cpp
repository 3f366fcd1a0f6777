/*
 * Writes the header of an empty file, or reads a stored one and compares it with the expected one.
 * The fields take 5 + 2 + 3 bytes, which has to stay equal to StdHeaderSize.
 */
#include "records/StdHeader.h"

#include "resources/Resources.h"

namespace {

constexpr int MagicWidth = 5;
constexpr int TypeWidth = 3;

struct TStdHeader {
    static constexpr int RecLen = StdHeaderSize;

    std::string Magic = ModuleName;
    std::int16_t Version = 101;
    std::string FileType;
};

template <class Archive> void Fields(Archive& file, TStdHeader& header) {
    file.Chars(header.Magic, MagicWidth);
    file.Short(header.Version);
    file.Chars(header.FileType, TypeWidth);
}

} // namespace

bool CheckStdHeader(TFile& file, std::string_view type, EmptyFile empty) {
    TStdHeader expected{.FileType = std::string(type)};
    // "xr" gets a zero byte as its third character, to fill the field's width.
    expected.FileType.resize(TypeWidth);
    const std::int64_t length = file.Length();
    if (length <= 0)
        return length == 0 && empty == EmptyFile::GetsHeader && WriteRecord(file, 0, expected);

    // A lower version passes; one above 101 is refused.
    TStdHeader stored;
    return ReadRecord(file, 0, stored) && stored.Version <= expected.Version &&
           stored.Magic == expected.Magic && stored.FileType == expected.FileType;
}
