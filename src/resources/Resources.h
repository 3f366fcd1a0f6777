// The program's resources: data only. Ids.h names them.
#pragma once

#include "platform/window/TModule.h"
#include "resources/Ids.h"

constexpr const char* ModuleName = "KESTO";
constexpr const char* HelpFileName = "kesto.hlp";

std::string LoadString(int id);
std::string LoadLanguageString(int id);
TMenu LoadMenu(int id);
std::vector<TAccelerator> LoadAccelerators(int id);
const TDialogTemplate& LoadDialog(int id);
std::string_view LoadImage(int id);
const THelpFile* LoadHelpFile(std::string_view name);

// A file of resources/images or resources/help, compiled into the program.
std::string_view EmbeddedFile(std::string_view name);

inline constexpr TModule ProgramModule{LoadString, LoadMenu,  LoadAccelerators,
                                       LoadDialog, LoadImage, LoadHelpFile};
