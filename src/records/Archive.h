// A record's layout is one Fields function, and the two archives walk it: one reads, the other writes.
//
// Numbers are little-endian and texts are Windows-1252, zero-filled to their width. Reading repairs
// what no record may hold: a text ends within its field, and a number that is not finite is 0.
#pragma once

#include "platform/system/TFile.h"

class TRecordReader {
public:
    explicit TRecordReader(std::string_view bytes) : Rest(bytes) {}

    template <class Value> void Byte(Value& value) { value = static_cast<Value>(Take(1).front()); }
    void Short(std::int16_t& value) { value = static_cast<std::int16_t>(TakeUnsigned(sizeof value)); }
    void Double(double& value);
    void Text(std::string& text, int width);
    // Every byte counts; there is no terminator.
    void Chars(std::string& text, int width) { text = Take(width); }
    // No reader goes by the stored length.
    void Length(std::int16_t length) { Take(sizeof length); }

private:
    std::string_view Take(std::size_t count);
    std::uint64_t TakeUnsigned(std::size_t width);

    std::string_view Rest;
};

class TRecordWriter {
public:
    void Byte(int value) { PutUnsigned(value, 1); }
    void Short(std::int16_t value) { PutUnsigned(value, sizeof value); }
    void Double(double value);
    void Text(const std::string& text, int width);
    void Chars(std::string text, int width);
    void Length(std::int16_t length) { Short(length); }

    std::string Bytes;

private:
    void PutUnsigned(std::uint64_t value, std::size_t width);
};

template <class Record> Record Decode(std::string_view bytes) {
    Record record;
    TRecordReader reader(bytes);
    Fields(reader, record);
    return record;
}

template <class Record> std::string Encode(Record record) {
    TRecordWriter writer;
    Fields(writer, record);
    return writer.Bytes;
}

template <class Record> bool ReadRecord(TFile& file, std::int64_t position, Record& record) {
    file.Seek(position);
    const auto bytes = file.Read(Record::RecLen);
    if (bytes)
        record = Decode<Record>(*bytes);
    return bytes.has_value();
}

template <class Record> bool WriteRecord(TFile& file, std::int64_t position, const Record& record) {
    file.Seek(position);
    return file.Write(Encode(record));
}
