/*
 * Builds the main and report menus and their keyboard shortcuts as plain data. LoadMenu and
 * LoadAccelerators take the same menu ids and return new values on each call; menu items and keys
 * meet only in the Cmd ids they share. A shortcut such as F6 therefore stands in two places, as
 * label text in a menu item and as a row in an accelerator table.
 */
#include "resources/Resources.h"

namespace {

// An item with nothing but its defaults stands for a dividing line; the menu lists copy it.
const TMenuItem Separator;

// Opening a submenu runs no command, so the item carries NoId and takes over the list it is given.
TMenuItem Popup(const char* text, TMenu items) {
    return {text, NoId, std::move(items)};
}

// clang-format off
TMenu MainMenu() {
    // The & marks the letter that picks an item from the keyboard. Text after \t is only a label:
    // F6 reaches Categories through its row in LoadAccelerators, so change the two together.
    return {
        Popup("&File", {
            {"&New", Cmd::FileNew},
            {"&Open\tCtrl+O", Cmd::FileOpen},
            {"&Close", Cmd::FileClose},
            Separator,
            {"Save &As", Cmd::FileSaveAs},
            Separator,
            {"&Print Expense Report\tCtrl+P", Cmd::FilePrint},
            {"Print &Blank Expense Form", Cmd::PrintBlank},
            {"P&rint Setup", Cmd::PrintSetup},
            Separator,
            {"E&xit\tAlt+F4", Cmd::Exit},
        }),
        Popup("&Edit", {
            {"&Undo\tCtrl+Z", Cmd::EditUndo},
            Separator,
            {"&Cut\tCtrl+X", Cmd::EditCut},
            {"&Copy\tCtrl+C", Cmd::EditCopy},
            {"&Paste\tCtrl+V", Cmd::EditPaste},
            {"Delete\tDel", Cmd::EditDelete},
        }),
        Popup("&Maintenance", {
            {"Ca&tegories\tF6", Cmd::Categories},
            {"&Vendor\tF7", Cmd::Vendor},
            {"&Charge To\tF8", Cmd::ChargeTo},
            {"Report &Headers", Cmd::ReportHeaders},
            Separator,
            Popup("Expense Load Item &Sort Order", {
                {"Sort by &Date", Cmd::SortByDate},
                {"Sort by &Category", Cmd::SortByCategory},
                {"Sort by &Vendor", Cmd::SortByVendor},
                {"Sort by Charge&To", Cmd::SortByChargeTo},
                {"Sort by &Amount", Cmd::SortByAmount},
            }),
            Separator,
            {"User &Information\tF9", Cmd::UserInfo},
            {"Add New &User", Cmd::AddUser},
            Separator,
            {"&Reconcile Expense Reports", Cmd::Reconcile},
        }),
        Popup("&Window", {
            {"&Cascade", Cmd::CascadeChildren},
            {"&Tile", Cmd::TileChildren},
            {"Arrange &Icons", Cmd::ArrangeIcons},
            {"C&lose All", Cmd::CloseChildren},
        }),
        Popup("&Help", {
            {"&Index\tF1", Cmd::HelpIndex},
            {"In&troduction", Cmd::HelpIntroduction},
            {"&Commands", Cmd::HelpCommands},
            {"&Search for Help on...", Cmd::HelpSearch},
            {"&Keyboard", Cmd::HelpKeyboard},
            {"&Using help", Cmd::HelpUsing},
            Separator,
            {"&About...", Cmd::HelpAbout},
        }),
    };
}

TMenu ReportMenu() {
    return {
        Popup("E&xpense Report", {
            {"&Add Expense Item\tCtrl+Ins", Cmd::AddItem},
            {"Du&plicate Expense Item", Cmd::DuplicateItem},
            {"&Delete Expense Item\tCtrl+Del", Cmd::DeleteItem},
            Separator,
            {"Print &Summary Report", Cmd::PrintSummary},
            Separator,
            {"XR &User Information\tF10", Cmd::ReportUserInfo},
            {"XR &Miscellaneous Information\tF11", Cmd::MiscInfo},
            {"XR Dail&y Information\tF12", Cmd::DailyInfo},
        }),
    };
}
// clang-format on

constexpr TModifiers Plain;
// This and the next two set one flag each and leave the others at their defaults, so a combination
// such as Ctrl+Shift would need a constant of its own.
constexpr TModifiers Shift{.Shift = true};
constexpr TModifiers Ctrl{.Ctrl = true};
constexpr TModifiers Alt{.Alt = true};

} // namespace

TMenu LoadMenu(int id) {
    // Every id but Menu::Main gets the report menu, so a third menu needs its own case here.
    return id == Menu::Main ? MainMenu() : ReportMenu();
}

std::vector<TAccelerator> LoadAccelerators(int id) {
    if (id == Menu::Report)
        return {
            {TKey::F10, Plain, Cmd::ReportUserInfo},
            {TKey::F11, Plain, Cmd::MiscInfo},
            {TKey::F12, Plain, Cmd::DailyInfo},
        };
    // This table answers for every id but Menu::Report, the reverse of the default in LoadMenu.
    // Rows may repeat a key if the modifiers differ: Delete alone sends EditDelete, with Shift
    // EditCut and with Ctrl EditClear.
    return {
        {TKey::Delete, Plain, Cmd::EditDelete}, {TKey::Delete, Shift, Cmd::EditCut},
        {TKey::Insert, Ctrl, Cmd::EditCopy},    {TKey::Insert, Shift, Cmd::EditPaste},
        {TKey::Delete, Ctrl, Cmd::EditClear},   {TKey::Back, Alt, Cmd::EditUndo},
        {TKey::F6, Plain, Cmd::Categories},     {TKey::F7, Plain, Cmd::Vendor},
        {TKey::F8, Plain, Cmd::ChargeTo},       {TKey::F9, Plain, Cmd::UserInfo},
        {LetterKey('O'), Ctrl, Cmd::FileOpen},  {LetterKey('P'), Ctrl, Cmd::FilePrint},
    };
}
