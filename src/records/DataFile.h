// The category file and the support file lie in the program's directory and are shared by all users.
// Every error of theirs is fatal: the routines that use them return only when they have succeeded.
#pragma once

#include "platform/system/TFile.h"

// Creates the file when it is missing.
bool OpenDataFile(TFile& file, std::string_view extension);
