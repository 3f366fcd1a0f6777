// The ten bytes with which every record file begins.
#pragma once

#include "records/Archive.h"

namespace FileType {
constexpr const char* Categories = "xrc";
constexpr const char* Support = "xrs";
constexpr const char* Report = "xr";
} // namespace FileType

constexpr int StdHeaderSize = 10;

// Writes the header into an empty file, and checks it in any other.
bool CheckStdHeader(TFile& file, std::string_view type);
