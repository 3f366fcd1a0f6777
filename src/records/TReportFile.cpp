/*
 * Opens the report anew for each read or write, and goes on only after Open has checked the file's
 * identity and then its header. A failure is noted in LastFailure and returned as false; showing
 * it is left to Told.
 */
#include "records/TReportFile.h"

#include "records/Messages.h"
#include "records/ReportHeaders.h"
#include "records/Slots.h"
#include "resources/Resources.h"

#include <cerrno>

// When Open fails it has already noted why, so failureText serves only for a failed read.
template <class Record> bool TReportFile::ReadPart(Record& record, int failureText) {
    TFile file;
    return Open(file) && Checked(ReadRecord(file, Record::Position, record), file, failureText);
}

template <class Record> bool TReportFile::WritePart(const Record& record, int failureText) {
    TFile file;
    return Open(file) && Checked(WriteRecord(file, Record::Position, record), file, failureText);
}

bool TReportFile::ReadHeader(XRHeader& header) {
    return ReadPart(header, Str::ReadingHeader);
}

bool TReportFile::WriteHeader(const XRHeader& header) {
    return WritePart(header, Str::WritingHeader);
}

bool TReportFile::ReadUInfo(XRUInfo& info) {
    if (!ReadPart(info, Str::ReadingUInfo))
        return false;
    info.Summarize = ValidItemizeCode(info.Summarize);
    return true;
}

bool TReportFile::WriteUInfo(const XRUInfo& info) {
    return WritePart(info, Str::WritingUInfo);
}

bool TReportFile::WriteItem(TXRItem& item) {
    TFile file;
    return Open(file) && Checked(WriteSlot(file, item), file, Str::WritingItem);
}

// A file that may not be written may still be copied.
std::optional<std::string> TReportFile::ReadAll() {
    TFile file;
    if (!Open(file, TFile::Mode::Read))
        return std::nullopt;
    auto contents = file.ReadAll();
    if (!contents)
        Checked(false, file, Str::ErrorOnRead);
    return contents;
}

// The identity is asked of the opened file, so that what it answers is the file that is then written.
bool TReportFile::Open(TFile& file, TFile::Mode mode) {
    // A missing name counts as a moved report only once Identity is set; before that it is an
    // ordinary failure to open.
    if (!file.Open(Path, mode))
        return Identity && file.Error() == ENOENT ? Refuse() : Checked(false, file, Str::OpeningReport);
    // IsOwnFile also answers false when the identity cannot be had, and the file's error tells
    // that case from a different file.
    if (!IsOwnFile(file))
        return file.Error() == 0 ? Refuse() : Checked(false, file, Str::OpeningReport);
    return Checked(CheckStdHeader(file, FileType::Report, EmptyFile::IsRefused), file,
                   Str::InvalidReportHeader);
}

bool TReportFile::IsOwnFile(TFile& file) {
    const auto identity = file.Identity();
    if (!identity)
        return false;
    // Taken over once and not replaced afterwards, which binds this object to one file.
    if (!Identity)
        Identity = identity;
    return identity == Identity;
}

bool TReportFile::Checked(bool succeeded, TFile& file, int failureText) {
    if (succeeded)
        return true;
    // The text is made before Close, while the file's error is still that of the failed call.
    // Assigning the whole TFailure also sets Moved back to false after an earlier refusal.
    LastFailure = {DiskErrorText(file.Error(), LoadString(failureText))};
    file.Close();
    return false;
}

bool TReportFile::Refuse() {
    LastFailure = {Format(LoadString(Str::ReportFileMoved), Path), true};
    return false;
}

// Hands the result through, so a call can be wrapped, as in Told(WriteItem(item)).
bool TReportFile::Told(bool succeeded) const {
    if (!succeeded)
        AppMessage(LastFailure.Text);
    return succeeded;
}
