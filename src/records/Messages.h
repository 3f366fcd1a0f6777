// How the program tells the user something: always in a box that is captioned with its name.
#pragma once

#include "platform/system/TFile.h"
#include "platform/system/TProfile.h"
#include "platform/window/CommonDialogs.h"

constexpr TMessageStyle YesOrNo{.Buttons = TMessageButtons::YesNo};
// For a question whose Yes throws something away.
constexpr TMessageStyle CautiousQuestion{TMessageButtons::YesNo, TMessageIcon::Question, true};

TAnswer AppMessage(const std::string& text, TMessageStyle style = {});
TAnswer AppMessageRes(int stringId, TMessageStyle style = {});

// A fatal error abandons the operation in progress: it throws TXStatus.
enum class Fatal { No, Yes };

// The operation's text, after the system's reason for its failure when there is one
std::string DiskErrorText(int error, const std::string& text);

// Names the reason for which the file's last operation failed, when there is one, and closes the file.
void DiskError(TFile& file, const std::string& text, Fatal fatal);
void DiskErrorRes(TFile& file, int stringId, Fatal fatal);

// Saves the profile, or tells the user why it could not.
bool SaveProfile(TProfile& profile);
