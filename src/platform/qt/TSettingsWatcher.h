// Notices changes to WIN.INI while the program runs and announces each section that changed.
#pragma once

#include "platform/system/TProfile.h"

#include <QFileSystemWatcher>

#include <functional>

class TSettingsWatcher {
public:
    explicit TSettingsWatcher(std::function<void(const std::string& section)> announce);

private:
    void WatchFile();
    void Compare();

    std::function<void(const std::string&)> Announce;
    TProfile Known;
    QFileSystemWatcher Watcher;
};
