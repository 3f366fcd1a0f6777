// A user is a data directory: it holds the user's reports and a profile file with the user's information.
#pragma once

#include "platform/controls/TControl.h"
#include "records/XRUInfo.h"

struct TUserEntry : XRUInfo {
    // The directory's own name, in capitals. An entry without one is free.
    std::string ShortName;
    std::string DataDir;
    std::string XruPath;

    bool IsFree() const { return ShortName.empty(); }
};

// The transfer record of the user-information dialog.
struct TUserInfoInfo {
    XRUInfo Texts;
    TComboBoxData ItemizeList;
    std::string ShortName;
};

// A relative name lies under the program's directory. What exists of the path keeps its spelling on
// the disk; the rest is put into small letters, and a new directory's name is cut to eight of them.
void SetUserPaths(TUserEntry& entry, std::string_view directory);
void ReadUserInfo(TUserEntry& entry);
// Tells the user when it fails.
bool WriteUserInfo(const TUserEntry& entry);

TUserInfoInfo UserToInfo(const TUserEntry& entry);
void InfoToUser(TUserEntry& entry, const TUserInfoInfo& info);
