// The standard dialogs. Each runs modally over the program's foremost window.
#pragma once

#include <optional>
#include <string>

enum class TMessageButtons { Ok, OkCancel, YesNo };
enum class TMessageIcon { None, Question, Exclamation, Stop };
enum class TAnswer { Ok, Cancel, Yes, No };

struct TMessageStyle {
    TMessageButtons Buttons = TMessageButtons::Ok;
    TMessageIcon Icon = TMessageIcon::None;
    bool SecondIsDefault = false;
};

TAnswer MessageBox(const std::string& text, const std::string& caption, TMessageStyle style = {});

std::optional<std::string> InputDialog(const std::string& caption, const std::string& prompt,
                                       const std::string& proposal);

struct TOpenSaveData {
    // "Description|pattern|Description|pattern|". Patterns match without regard to case.
    std::string Filter;
    std::string FileName;
    std::string InitialDir;
    std::string DefaultExtension;
};

// True when a file was chosen: an existing one for opening, and for saving one that may be overwritten.
bool FileOpenDialog(TOpenSaveData& data);
bool FileSaveDialog(TOpenSaveData& data);
