// A vendor or a charge-to account. Both kinds share the support file, and keys ignore case.
#pragma once

#include "platform/system/Text.h"
#include "records/SortedList.h"
#include "records/StdHeader.h"
#include "records/Widths.h"

struct TSupportTexts {
    std::string Key;
    std::string Name;
    std::string Address1;
    std::string Address2;
    std::string City;
    std::string State;
    std::string Zip;
    std::string Phone;
};

// The texts in their stored order, which is also that of the dialog's edits.
using TSupportText = TTextField<TSupportTexts>;

constexpr TSupportText SupportTexts[] = {
    {&TSupportTexts::Key, Width::Key},       {&TSupportTexts::Name, Width::Line},
    {&TSupportTexts::Address1, Width::Line}, {&TSupportTexts::Address2, Width::Line},
    {&TSupportTexts::City, Width::Line},     {&TSupportTexts::State, Width::ShortLine},
    {&TSupportTexts::Zip, Width::ShortLine}, {&TSupportTexts::Phone, Width::ShortLine},
};

struct TXRSupport : TSupportTexts {
    enum Kind : std::uint8_t { Vendor = 1, ChargeTo = 2 };

    static constexpr char Type = 'S';
    static constexpr int RecLen = 203;
    // Every field is read.
    static constexpr int ReadLen = RecLen;
    static constexpr int FirstSlot = StdHeaderSize;

    char RecType = Type;
    bool Deleted = false;
    Kind SupportType{};

    std::int64_t FilePos = 0;

    bool operator==(const TXRSupport& other) const { return CompareIgnoreCase(Key, other.Key) == 0; }
    bool operator<(const TXRSupport& other) const { return CompareIgnoreCase(Key, other.Key) < 0; }
};

template <class Archive> void Fields(Archive& file, TXRSupport& support) {
    file.Byte(support.RecType);
    file.Length(TXRSupport::RecLen);
    file.Byte(support.Deleted);
    file.Byte(support.SupportType);
    for (const TSupportText& text : SupportTexts)
        file.Text(support.*text.Field, text.Width);
}

using TSupportList = TSortedList<TXRSupport>;

const TXRSupport* FindSupport(const TSupportList& list, const std::string& key);

void OpenSupportFile(TFile& file);
std::int64_t SupportCount(TFile& file);
void WriteSupport(TXRSupport& support);
// A kind that has no record gets its default one.
void LoadSupport(TSupportList& list, TXRSupport::Kind kind, const std::string& kindName);
