/*
 * Maps a command or image id to its embedded SVG file: LoadImage searches one table for the id and
 * builds the file name from the bare name in that row.
 */
#include "resources/Resources.h"

namespace {

struct TImage {
    int Id;
    const char* Name;
};

// Ids from Cmd and Img share this table, so they must not overlap: the search stops at the first
// match.
constexpr TImage Images[] = {
    {Cmd::FileNew, "new"},
    {Cmd::FileOpen, "open"},
    {Cmd::FileSaveAs, "save-as"},
    {Cmd::FilePrint, "print"},
    {Cmd::EditCut, "cut"},
    {Cmd::EditCopy, "copy"},
    {Cmd::EditPaste, "paste"},
    {Cmd::EditUndo, "undo"},
    {Cmd::Categories, "categories"},
    {Cmd::Vendor, "vendor"},
    {Cmd::ChargeTo, "charge-to"},
    {Cmd::AddItem, "add-item"},
    {Cmd::DuplicateItem, "duplicate-item"},
    {Cmd::DeleteItem, "delete-item"},
    {Cmd::HelpIndex, "help"},
    {Img::ProgramIcon, "kesto"},
    {Img::ReportIcon, "report"},
    {Img::CrossedBoxes, "boxes-crossed"},
    {Img::TickedBoxes, "boxes-ticked"},
    {Img::FlatBoxes, "boxes-flat"},
    {Img::ComboArrow, "combo-arrow"},
    {Img::ResizeCursor, "cursor-resize"},
    {Img::HelpCursor, "cursor-help"},
};

} // namespace

std::string_view LoadImage(int id) {
    const auto* image = std::ranges::find(Images, id, &TImage::Id);
    // Cmd::EditCut finds "cut" and asks for images/cut.svg; an id with no row gives an empty view.
    return image == std::end(Images) ? std::string_view()
                                     : EmbeddedFile("images/" + std::string(image->Name) + ".svg");
}
