#include "records/TXRItem.h"

#include "platform/system/TStagedFile.h"
#include "records/Messages.h"
#include "records/ReportHeaders.h"
#include "records/Slots.h"

#include <cerrno>

namespace {

bool Checked(bool succeeded, TFile& file, int failureText) {
    if (!succeeded)
        DiskErrorRes(file, failureText, Fatal::No);
    return succeeded;
}

template <class Record> bool ReadPart(Record& record, const std::string& path, int failureText) {
    TFile file;
    return TXRItem::OpenFile(file, path) &&
           Checked(ReadRecord(file, Record::Position, record), file, failureText);
}

template <class Record> bool WritePart(const Record& record, const std::string& path, int failureText) {
    TFile file;
    return TXRItem::OpenFile(file, path) &&
           Checked(WriteRecord(file, Record::Position, record), file, failureText);
}

std::optional<int> FailureOfCreating(const std::string& path, const XRHeader& header, const XRUInfo& info) {
    TStagedFile file;
    if (!file.Create(path))
        return Str::CannotCreateReport;
    if (!CheckStdHeader(file, FileType::Report))
        return Str::StdHeaderWriteFailed;
    if (!WriteRecord(file, XRHeader::Position, header))
        return Str::HeaderWriteFailed;
    if (!WriteRecord(file, XRUInfo::Position, info))
        return Str::UInfoWriteFailed;
    if (!file.Publish(TStagedFile::Existing::Keep))
        return file.Error() == EEXIST ? Str::ReportExists : Str::CannotCreateReport;
    return std::nullopt;
}

} // namespace

void TXRItem::Repair() {
    if (Day < 0 || Day >= DaysPerWeek)
        Day = 0;
    CategoryKey.RepairMasterCode();
    if (BsnsPercent < 0 || BsnsPercent > FullPercent)
        BsnsPercent = FullPercent;
}

bool TXRItem::Write(const std::string& path) {
    TFile file;
    return OpenFile(file, path) && Checked(WriteSlot(file, *this), file, Str::WritingItem);
}

bool TXRItem::OpenFile(TFile& file, const std::string& path) {
    return Checked(file.Open(path, TFile::Mode::Update), file, Str::OpeningReport) &&
           Checked(CheckStdHeader(file, FileType::Report, EmptyFile::IsRefused), file,
                   Str::InvalidReportHeader);
}

bool TXRItem::ReadHeader(XRHeader& header, const std::string& path) {
    return ReadPart(header, path, Str::ReadingHeader);
}

bool TXRItem::WriteHeader(const XRHeader& header, const std::string& path) {
    return WritePart(header, path, Str::WritingHeader);
}

bool TXRItem::ReadUInfo(XRUInfo& info, const std::string& path) {
    if (!ReadPart(info, path, Str::ReadingUInfo))
        return false;
    info.Summarize = ValidItemizeCode(info.Summarize);
    return true;
}

bool TXRItem::WriteUInfo(const XRUInfo& info, const std::string& path) {
    return WritePart(info, path, Str::WritingUInfo);
}

bool TXRItem::CreateFile(const std::string& path, const XRHeader& header, const XRUInfo& info) {
    const auto failure = FailureOfCreating(path, header, info);
    if (failure)
        AppMessageRes(*failure);
    return !failure;
}
