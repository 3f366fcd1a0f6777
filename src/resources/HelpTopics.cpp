/*
 * Describes the program's help: the topics, the command or dialog ids that lead to each, and the
 * keywords to find them by. Topic pairs a name with its embedded text, MakeHelpFile lists the
 * topics, and LoadHelpFile builds the list once and returns it.
 */
#include "resources/Resources.h"

namespace {

// One name serves twice: "edit" gives the topic file name "edit.md" and the embedded file
// "help/edit.md". If no such file is embedded, the topic is still made, with empty text.
THelpTopic Topic(const std::string& name, std::vector<int> contexts, std::vector<std::string> keywords) {
    return {name + ".md", EmbeddedFile("help/" + name + ".md"), std::move(contexts), std::move(keywords)};
}

// clang-format off
THelpFile MakeHelpFile() {
    // The two file names must match topics in the list, with the ending that Topic adds. No id may
    // stand under two topics, or its help would be ambiguous. The ending date has a dialog id
    // because its topic belongs to the calendar, and the totals have no id at all, only keywords.
    return {"KESTO Help", "contents.md", "using-help.md", {
        Topic("contents", {Cmd::HelpIndex}, {"contents"}),
        Topic("introduction", {Cmd::HelpIntroduction}, {"introduction", "getting started", "saving"}),
        Topic("commands", {Cmd::HelpCommands}, {"commands", "menus", "tool bar"}),
        Topic("keyboard", {Cmd::HelpKeyboard}, {"keyboard", "shortcuts"}),
        Topic("using-help", {Cmd::HelpUsing, Cmd::HelpSearch}, {"help", "search"}),
        Topic("about", {Cmd::HelpAbout}, {"about", "version"}),
        Topic("new-report", {Cmd::FileNew}, {"new report"}),
        Topic("ending-date", {Dlg::Calendar}, {"ending date", "calendar", "week"}),
        Topic("open-close", {Cmd::FileOpen, Cmd::FileClose, Cmd::Exit}, {"open", "close", "exit"}),
        Topic("save-as", {Cmd::FileSaveAs}, {"save as", "backup"}),
        Topic("print-form", {Cmd::FilePrint, Cmd::PrintBlank}, {"printing the form", "blank form", "PDF"}),
        Topic("print-summary", {Cmd::PrintSummary}, {"printing the summary", "summary"}),
        Topic("print-setup", {Cmd::PrintSetup}, {"paper size", "print setup"}),
        Topic("edit",
              {Cmd::EditUndo, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste, Cmd::EditDelete, Cmd::EditClear},
              {"undo", "cut", "copy", "paste"}),
        Topic("items", {Cmd::AddItem, Cmd::DuplicateItem, Cmd::DeleteItem},
              {"expense items", "adding an item", "deleting an item", "duplicating an item", "columns"}),
        Topic("totals", {}, {"totals", "due employee", "reimbursable"}),
        Topic("sorting",
              {Cmd::SortByDate, Cmd::SortByCategory, Cmd::SortByVendor, Cmd::SortByChargeTo, Cmd::SortByAmount},
              {"sorting"}),
        Topic("misc-info", {Cmd::MiscInfo}, {"cash advance", "days away", "reason for trip"}),
        Topic("daily-info", {Cmd::DailyInfo}, {"daily information", "who visited"}),
        Topic("user-info", {Cmd::UserInfo, Cmd::ReportUserInfo}, {"user information", "address", "department"}),
        Topic("users", {Cmd::AddUser, Cmd::FirstUser}, {"users", "switching users", "directory"}),
        Topic("categories", {Cmd::Categories}, {"categories", "subcategories", "mileage", "rate", "itemizing"}),
        Topic("vendors", {Cmd::Vendor}, {"vendors"}),
        Topic("charge-to", {Cmd::ChargeTo}, {"charge to", "accounts"}),
        Topic("report-headers", {Cmd::ReportHeaders}, {"headings", "report headers"}),
        Topic("reconcile", {Cmd::Reconcile}, {"reconciling", "payments"}),
        Topic("windows", {Cmd::CascadeChildren, Cmd::TileChildren, Cmd::ArrangeIcons, Cmd::CloseChildren},
              {"windows", "cascade", "tile"}),
    }};
}
// clang-format on

} // namespace

// Only the one name is known, and any other gives null. The caller does not own the result, which
// lives until the program ends.
const THelpFile* LoadHelpFile(std::string_view name) {
    static const THelpFile file = MakeHelpFile();
    return name == HelpFileName ? &file : nullptr;
}
