/*
 * Brings texts and failures to the user, with every box going through AppMessage.
 */
#include "records/Messages.h"

#include "platform/system/Text.h"
#include "platform/window/TApplication.h"
#include "resources/Resources.h"

#include <cstring>

namespace {

void ShowDiskError(int error, const std::string& text) {
    AppMessage(DiskErrorText(error, text));
}

} // namespace

std::string DiskErrorText(int error, const std::string& text) {
    // An error of 0 means that the system has no reason to give, so the text stands alone.
    return error == 0 ? text : Format(LoadString(Str::DiskError), error, text, std::strerror(error));
}

TAnswer AppMessage(const std::string& text, TMessageStyle style) {
    return MessageBox(text, ModuleName, style);
}

TAnswer AppMessageRes(int stringId, TMessageStyle style) {
    return AppMessage(LoadString(stringId), style);
}

void DiskError(TFile& file, const std::string& text, Fatal fatal) {
    file.Close();
    // The error is asked for after Close, which relies on TFile keeping it. The box comes before
    // the throw, so the user learns the reason before the operation is abandoned.
    ShowDiskError(file.Error(), text);
    if (fatal == Fatal::Yes)
        throw TXStatus();
}

void DiskErrorRes(TFile& file, int stringId, Fatal fatal) {
    DiskError(file, LoadString(stringId), fatal);
}

bool SaveProfile(TProfile& profile) {
    if (profile.Save())
        return true;
    ShowDiskError(profile.Error(), Format(LoadString(Str::WritingProfile), profile.GetPath()));
    return false;
}
