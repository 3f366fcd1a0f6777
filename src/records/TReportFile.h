// The file of one report, reached by its name for each read and write as every report routine is.
//
// The first opening notes which file the name led to, and each later one refuses any other: a report that
// was renamed or moved away leaves its name to whatever comes under it, and no edit of the one may ever
// land in the other. A name that leads nowhere any more is refused alike.
#pragma once

#include "records/TXRItem.h"

class TReportFile {
public:
    struct TFailure {
        // As the user is to be told it
        std::string Text;
        // The name no longer leads to the report's own file.
        bool Moved = false;
    };

    explicit TReportFile(std::string path) : Path(std::move(path)) {}

    const std::string& GetPath() const { return Path; }

    // Each says whether it succeeded. When it did not, Failure says why, as the user is to be told.
    bool ReadHeader(XRHeader& header);
    bool WriteHeader(const XRHeader& header);
    bool ReadUInfo(XRUInfo& info);
    bool WriteUInfo(const XRUInfo& info);
    // At the item's place, or in a free slot for a new item, which then has its place.
    bool WriteItem(TXRItem& item);
    // The whole file, for a copy
    std::optional<std::string> ReadAll();
    // Opens the file to read it through; an empty file is refused and left as it is.
    bool Open(TFile& file, TFile::Mode mode = TFile::Mode::Update);

    // Of the last routine that did not succeed
    const TFailure& Failure() const { return LastFailure; }
    // Shows the failure, when there was one.
    bool Told(bool succeeded) const;

private:
    template <class Record> bool ReadPart(Record& record, int failureText);
    template <class Record> bool WritePart(const Record& record, int failureText);
    bool IsOwnFile(TFile& file);
    bool Checked(bool succeeded, TFile& file, int failureText);
    bool Refuse();

    std::string Path;
    std::optional<TFile::TIdentity> Identity;
    TFailure LastFailure;
};
