// Categories, support records and expense items lie in slots of one size, from Record::FirstSlot on.
//
// A record never moves, so its FilePos is its identity; it is 0 until the record has been written.
// A new record takes the first deleted slot, or else the place after the last whole one.
#pragma once

#include "records/Archive.h"

#include <algorithm>

template <class Record> std::int64_t CountSlots(TFile& file) {
    return std::max<std::int64_t>(file.Length() - Record::FirstSlot, 0) / Record::RecLen;
}

// Hands over slot after slot for as long as the visitor answers true. False when the file cannot be read.
template <class Record, class Visitor> bool VisitSlots(TFile& file, Visitor visit) {
    constexpr std::int64_t slotsPerBlock = 512;
    std::int64_t left = CountSlots<Record>(file);
    if (file.Error() != 0)
        return false;
    for (file.Seek(Record::FirstSlot); left > 0; left -= slotsPerBlock) {
        const std::int64_t start = file.GetPosition();
        const auto block = file.Read(std::min(left, slotsPerBlock) * Record::RecLen);
        if (!block)
            return false;
        for (std::size_t offset = 0; offset < block->size(); offset += Record::RecLen) {
            auto record = Decode<Record>(std::string_view(*block).substr(offset));
            record.FilePos = start + offset;
            if (!visit(record))
                return true;
        }
    }
    return true;
}

template <class Record> bool WriteSlot(TFile& file, Record& record) {
    std::int64_t position = record.FilePos;
    if (position == 0) {
        position = Record::FirstSlot;
        const auto passUsed = [&position](const Record& slot) {
            position += slot.Deleted ? 0 : Record::RecLen;
            return !slot.Deleted;
        };
        if (!VisitSlots<Record>(file, passUsed))
            return false;
    }
    if (!WriteRecord(file, position, record))
        return false;
    record.FilePos = position;
    return true;
}
