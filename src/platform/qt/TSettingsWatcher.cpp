/*
 * Reads WIN.INI again when Qt reports a change to it or its directory, and passes the lower-case
 * name of each section that differs to a callback. Known keeps the latest reading, against which
 * the next one is compared.
 */
#include "platform/qt/TSettingsWatcher.h"

#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/system/Host.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <set>

// Editors replace a file as often as they rewrite it, so its directory is watched too.
TSettingsWatcher::TSettingsWatcher(std::function<void(const std::string&)> announce)
    : Announce(std::move(announce)), Known(WinIniPath()) {
    Watcher.addPath(ToQt(ProgramDirectory()));
    WatchFile();
    for (const auto signal : {&QFileSystemWatcher::directoryChanged, &QFileSystemWatcher::fileChanged})
        QObject::connect(&Watcher, signal, [this] { Dispatch([this] { Compare(); }); });
}

void TSettingsWatcher::WatchFile() {
    // Qt stops watching a file that was removed or replaced, so the path is added again once a
    // file is there.
    if (Watcher.files().empty() && FileExists(Known.GetPath()))
        Watcher.addPath(ToQt(HostPath(Known.GetPath())));
}

void TSettingsWatcher::Compare() {
    WatchFile();
    const TProfile before = std::exchange(Known, TProfile(Known.GetPath()));
    std::set<std::string> changed;
    // Walking the sections of both readings finds those that were removed as well as those that
    // were added; the set keeps a section found in both from being announced twice.
    for (const TProfile* profile : {&before, &std::as_const(Known)})
        for (const std::string& section : profile->SectionNames())
            if (before.SectionLines(section) != Known.SectionLines(section))
                changed.insert(AnsiLower(section));
    for (const std::string& section : changed)
        Announce(section);
}
