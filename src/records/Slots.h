// Categories, support records and expense items lie in slots of one size, from Record::FirstSlot on.
//
// A record never moves, so its FilePos is its identity; it is 0 until the record has been written.
// A new record takes the first deleted slot, or else the place after the last whole one.
//
// A file may end inside its last slot. The slot counts when it holds the first Record::ReadLen bytes,
// every field that the program reads; what it lacks reads as zeros, and writing the record makes the
// slot whole. A slot that holds less is no record, and a new one takes its place.
#pragma once

#include "records/Archive.h"

#include <algorithm>

// In a file of this length
template <class Record> std::int64_t SlotsWithin(std::int64_t length) {
    return std::max<std::int64_t>(length - Record::FirstSlot + Record::RecLen - Record::ReadLen, 0) /
           Record::RecLen;
}

// The position of the slot that a file of this length ends inside, or 0 when it ends with a whole one
template <class Record> std::int64_t CutSlotWithin(std::int64_t length) {
    const std::int64_t beyond = (length - Record::FirstSlot) % Record::RecLen;
    return length > Record::FirstSlot && beyond != 0 ? length - beyond : 0;
}

template <class Record> std::int64_t CountSlots(TFile& file) {
    return SlotsWithin<Record>(file.Length());
}

// Hands over slot after slot for as long as the visitor answers true. False when the file cannot be read.
template <class Record, class Visitor> bool VisitSlots(TFile& file, Visitor visit) {
    constexpr std::int64_t slotsPerBlock = 512;
    const std::int64_t length = file.Length();
    if (file.Error() != 0)
        return false;
    std::int64_t left = SlotsWithin<Record>(length);
    for (file.Seek(Record::FirstSlot); left > 0; left -= slotsPerBlock) {
        const std::int64_t start = file.GetPosition();
        const std::int64_t slots = std::min(left, slotsPerBlock);
        auto block = file.Read(std::min(slots * Record::RecLen, length - start));
        if (!block)
            return false;
        block->resize(slots * Record::RecLen);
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
