/*
 * Builds a new report in a staged file and publishes it under its path once all three parts are
 * written. It also brings an item's fields into range.
 */
#include "records/TXRItem.h"

#include "platform/system/TStagedFile.h"
#include "records/Messages.h"
#include "resources/Resources.h"

#include <cerrno>

namespace {

// Gives the text of the first step that failed, or nullopt; an early return skips Publish.
std::optional<int> FailureOfCreating(const std::string& path, const XRHeader& header, const XRUInfo& info) {
    TStagedFile file;
    if (!file.Create(path))
        return Str::CannotCreateReport;
    // The staged file is still empty, so this writes the header. The next records follow at bytes
    // 10 and 632.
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
    // 0 and 100 stay; -5 or 120 becomes 100.
    if (BsnsPercent < 0 || BsnsPercent > FullPercent)
        BsnsPercent = FullPercent;
}

bool TXRItem::CreateFile(const std::string& path, const XRHeader& header, const XRUInfo& info) {
    const auto failure = FailureOfCreating(path, header, info);
    if (failure)
        AppMessageRes(*failure);
    return !failure;
}
