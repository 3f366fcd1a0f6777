// Who files a report. Each report holds a copy of its own, taken from the user when it was created.
#pragma once

#include "records/XRHeader.h"

struct XRUInfo {
    static constexpr int RecLen = 231;
    static constexpr int Position = XRHeader::Position + XRHeader::RecLen;

    char RecType = 'U';
    std::string Name;
    std::string Company;
    std::string Address1;
    std::string Address2;
    std::string City;
    std::string State;
    std::string Zip;
    std::string Dept;
    // The itemize code of the items that are not reimbursable
    std::uint8_t Summarize = 0;
};

// The texts in their stored order, which is also that of the user file's keys and of the dialog's edits.
using TUserText = TTextField<XRUInfo>;

constexpr TUserText UserTexts[] = {
    {&XRUInfo::Name, Width::Line},     {&XRUInfo::Company, Width::Line}, {&XRUInfo::Address1, Width::Line},
    {&XRUInfo::Address2, Width::Line}, {&XRUInfo::City, Width::Line},    {&XRUInfo::State, Width::ShortLine},
    {&XRUInfo::Zip, Width::ShortLine}, {&XRUInfo::Dept, Width::Dept},
};

template <class Archive> void Fields(Archive& file, XRUInfo& info) {
    file.Byte(info.RecType);
    file.Length(XRUInfo::RecLen);
    for (const TUserText& text : UserTexts)
        file.Text(info.*text.Field, text.Width);
    file.Byte(info.Summarize);
}
