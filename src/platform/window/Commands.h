// The commands that the layer itself sends or answers.
#pragma once

namespace Cmd {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int DialogHelp = 998;

constexpr int Exit = 24310;

constexpr int EditUndo = 24321;
constexpr int EditCut = 24322;
constexpr int EditCopy = 24323;
constexpr int EditPaste = 24324;
constexpr int EditDelete = 24325;
constexpr int EditClear = 24326;

constexpr int CascadeChildren = 24361;
constexpr int TileChildren = 24362;
constexpr int ArrangeIcons = 24364;
constexpr int CloseChildren = 24365;
} // namespace Cmd

constexpr int NoId = -1;
