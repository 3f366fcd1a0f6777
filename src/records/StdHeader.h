// The ten bytes with which every record file begins.
#pragma once

#include "records/Archive.h"

namespace FileType {
constexpr const char* Categories = "xrc";
constexpr const char* Support = "xrs";
constexpr const char* Report = "xr";
} // namespace FileType

constexpr int StdHeaderSize = 10;

// Whoever makes a file gives it its header; whoever only opens one never writes.
enum class EmptyFile { GetsHeader, IsRefused };

// Checks the header of a file that has one.
bool CheckStdHeader(TFile& file, std::string_view type, EmptyFile empty = EmptyFile::GetsHeader);
