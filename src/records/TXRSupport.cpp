/*
 * Loads one kind of support record at a time from the file that both kinds share, and finds and
 * writes single records. Disk failures are reported as fatal.
 */
#include "records/TXRSupport.h"

#include "records/DataFile.h"
#include "records/Messages.h"
#include "records/Slots.h"
#include "resources/Ids.h"

// The pointer leads into the list's own storage, so adding or detaching records can invalidate it.
const TXRSupport* FindSupport(const TSupportList& list, const std::string& key) {
    const auto index = list.Find({{.Key = key}});
    return index ? &list[*index] : nullptr;
}

void OpenSupportFile(TFile& file) {
    if (!OpenDataFile(file, FileType::Support))
        DiskErrorRes(file, Str::OpeningSupportFile, Fatal::Yes);
}

std::int64_t SupportCount(TFile& file) {
    return CountSlots<TXRSupport>(file);
}

void WriteSupport(TXRSupport& support) {
    TFile file;
    OpenSupportFile(file);
    if (!WriteSlot(file, support))
        DiskErrorRes(file, Str::WritingSupport, Fatal::Yes);
}

void LoadSupport(TSupportList& list, TXRSupport::Kind kind, const std::string& kindName) {
    const auto take = [&list, kind](const TXRSupport& support) {
        if (support.RecType == TXRSupport::Type && !support.Deleted && support.SupportType == kind)
            list.Add(support);
        // True keeps the visit going past records that were not taken.
        return true;
    };
    TFile file;
    OpenSupportFile(file);
    if (!VisitSlots<TXRSupport>(file, take))
        DiskError(file, "reading record for: " + kindName, Fatal::Yes);
    // Counts the whole list, so one that was not empty on entry gets no default.
    if (list.Count() > 0)
        return;

    TXRSupport standard{{.Key = "MISC", .Name = "Default " + kindName}};
    standard.SupportType = kind;
    // Written before it is added, so that the list's copy has its FilePos.
    WriteSupport(standard);
    list.Add(standard);
}
