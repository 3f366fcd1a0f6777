/*
 * Builds the templates of the program's dialogs in code and hands them out by dialog id. One
 * function per dialog lists its title, its size and its controls, with small helpers for the kinds
 * that recur. LoadDialog gathers them all in a table on its first call and serves later calls from
 * it. The control ids come from the Ctl namespaces, through which the dialog classes find their
 * controls, so a control may move freely but must keep its id.
 */
#include "resources/Resources.h"

#include <map>

namespace {

using enum TControlKind;

// The default height of 12 is that of one edit line. Rows in most forms below are 12 apart, so
// their fields touch without overlapping.
constexpr TRect At(int x, int y, int width, int height = 12) {
    return TRect::At(x, y, width, height);
}

// These labels share NoId and cannot be looked up later. A label whose text is set at run time is
// written out with an id of its own instead.
TControlTemplate Text(const char* text, const TRect& place, TStyle style = Style::None) {
    return {Label, NoId, place, text, style};
}

// Every button made here is 50 by 14; the few of another size are spelled out in their dialogs.
TControlTemplate Push(int id, const char* caption, int x, int y, TStyle style = Style::None) {
    return {Button, id, At(x, y, 50, 14), caption, style};
}

// The height is more than that of the closed box. The list in UserInfoDialog starts at 110 and is
// 49 high, so it ends at 159, below the bottom of a dialog that is 135 high.
TControlTemplate List(int id, const TRect& place) {
    return {ComboBox, id, place, "", Style::DropDownList};
}

// clang-format off
TDialogTemplate UserInfoDialog() {
    using namespace Ctl::User;
    // The title is only a default, since kestoUInfoDlg sets one that names the user or the report.
    // A label stands directly before its field, so that the letter marked with & leads to that
    // field. Within a dialog no two controls may share such a letter, which is why the marks often
    // fall inside a word.
    return {"User Information", {264, 135}, {
        {Frame, NoId, At(3, 5, 200, 126)},
        Text("&User Name:", At(9, 9, 57)),                     {Edit, Name, At(72, 9, 122)},
        Text("Com&pany Name:", At(9, 21, 57)),                 {Edit, Company, At(72, 21, 122)},
        Text("&Address", At(9, 33, 57)),                       {Edit, Address1, At(72, 33, 122)},
                                                               {Edit, Address2, At(72, 45, 122)},
        Text("Ci&ty", At(9, 57, 57)),                          {Edit, City, At(72, 57, 122)},
        Text("&State", At(9, 69, 57)),                         {Edit, State, At(72, 69, 122)},
        Text("&Zip Code", At(9, 81, 57)),                      {Edit, Zip, At(72, 81, 122)},
        Text("&Department", At(9, 93, 57)),                    {Edit, Dept, At(72, 93, 122)},
        Text("Itemize &Non Reimbursables", At(9, 107, 57, 18)), List(Itemize, At(72, 110, 122, 49)),
        Push(Cmd::Ok, "&OK", 211, 12, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 211, 30),
        Push(Cmd::DialogHelp, "&Help", 211, 49),
    }};
}

TDialogTemplate MiscInfoDialog() {
    using namespace Ctl::Misc;
    // The reason is the one field of several lines, 46 high, and ends at 112 in a dialog of 117.
    return {"Misc Expense Report Info", {207, 117}, {
        Text("Cash &Advance", At(5, 9, 76)),          {Edit, CashAdvance, At(84, 9, 53)},
        Text("&Days Away", At(5, 27, 76)),            {Edit, DaysAway, At(84, 27, 53)},
        Text("&Percent Personal Use", At(5, 45, 76)), {Edit, PercentPersonal, At(84, 45, 53)},
        Text("&Reason for Trip", At(5, 66, 76)),      {Edit, Reason, At(84, 66, 116, 46), "", Style::Multiline},
        Push(Cmd::Ok, "&OK", 148, 6, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 148, 24),
        Push(Cmd::DialogHelp, "&Help", 148, 42),
    }};
}

// Add, Modify and Delete are brought in one by one and the list box id is written in full. In this
// file a plain List means the helper function above, not the control.
TDialogTemplate CatSelectDialog() {
    using Ctl::CatList::Add, Ctl::CatList::Modify, Ctl::CatList::Delete;
    // There is no Cancel button: Done carries Cmd::Ok. Enter goes to Modify, the default button.
    return {"Category Maintenance", {190, 125}, {
        Text("&Select Category or Sub", At(6, 4, 121, 8)), {ListBox, Ctl::CatList::List, At(6, 15, 121, 107)},
        Push(Cmd::Ok, "D&one", 134, 14),
        Push(Cmd::DialogHelp, "&Help", 134, 38),
        Push(Modify, "&Modify", 134, 62, Style::DefaultButton),
        Push(Add, "&Add Sub", 134, 87),
        Push(Delete, "&Delete Sub", 134, 105),
    }};
}

TDialogTemplate CatMaintDialog() {
    using namespace Ctl::Cat;
    // The first frame surrounds the rows from 9 to 57, the second those from 82 to 120. No button
    // has the default style here, unlike in the other dialogs.
    return {"Category/SubCategory Maintenance", {223, 140}, {
        {Frame, NoId, At(2, 5, 214, 69)},
        {Frame, NoId, At(2, 77, 160, 58)},
        Text("&Description", At(6, 9, 57)),       {Edit, Description, At(66, 9, 143)},
        Text("Report Line &1", At(6, 21, 57)),    {Edit, Line1, At(66, 21, 143)},
        Text("Report Line &2", At(6, 33, 57)),    {Edit, Line2, At(66, 33, 143)},
        Text("&Min to Itemize", At(6, 45, 57)),   {Edit, MinToItemize, At(66, 45, 90)},
        Text("&Itemize Code", At(6, 57, 57)),     List(Itemize, At(66, 57, 143, 59)),
        Text("Sub &Key", At(6, 82, 57)),          {Edit, SubKey, At(66, 82, 90), "", Style::UpperCase},
        Text("&Sub Constant", At(6, 94, 57)),     {Edit, SubConstant, At(66, 94, 90)},
        Text("Master Ca&tegory", At(6, 106, 57)), List(Master, At(66, 106, 90, 66)),
        {CheckBox, SingleLine, At(66, 120, 89), "Single &Line Summary"},
        Push(Cmd::Ok, "&OK", 167, 82),
        Push(Cmd::Cancel, "&Cancel", 167, 101),
        Push(Cmd::DialogHelp, "&Help", 167, 120),
    }};
}

// Built like CatSelectDialog, and List is written in full for the same reason.
TDialogTemplate SupSelectDialog() {
    using Ctl::SupList::Add, Ctl::SupList::Modify, Ctl::SupList::Delete;
    return {"Support Maintenance", {187, 136}, {
        Text("&Select Support Record", At(8, 5, 97, 8)), {ListBox, Ctl::SupList::List, At(8, 16, 117, 117)},
        Push(Cmd::Ok, "D&one", 132, 16),
        Push(Cmd::DialogHelp, "&Help", 132, 41),
        Push(Modify, "&Modify", 132, 68, Style::DefaultButton),
        Push(Add, "&Add", 132, 94),
        Push(Delete, "&Delete", 132, 114),
    }};
}

TDialogTemplate SupMaintDialog() {
    using namespace Ctl::Sup;
    // The second address line has no label, so its row holds only the edit field. The key is
    // forced to upper case, as is the subcategory key in CatMaintDialog.
    return {"Support record", {203, 115}, {
        {Frame, NoId, At(4, 4, 134, 107)},
        Text("&Key", At(9, 9, 32)),      {Edit, Key, At(44, 9, 87), "", Style::UpperCase},
        Text("&Name", At(9, 21, 32)),    {Edit, Name, At(44, 21, 87)},
        Text("&Address", At(9, 33, 32)), {Edit, Address1, At(44, 33, 87)},
                                         {Edit, Address2, At(44, 45, 87)},
        Text("C&ity", At(9, 57, 32)),    {Edit, City, At(44, 57, 87)},
        Text("&State", At(9, 69, 32)),   {Edit, State, At(44, 69, 87)},
        Text("&Zipcode", At(9, 81, 32)), {Edit, Zip, At(44, 81, 87)},
        Text("&Phone #", At(9, 93, 32)), {Edit, Phone, At(44, 93, 87)},
        Push(Cmd::Ok, "&OK", 145, 10, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 145, 31),
        Push(Cmd::DialogHelp, "&Help", 145, 51),
    }};
}

TDialogTemplate CalendarDialog() {
    using namespace Ctl::Calendar;
    // The four narrow buttons stand on either side of the date label, years outside and months
    // inside. The label starts empty and gets its text at run time. The space below them has no
    // control in the template.
    return {"Calendar Selection", {187, 129}, {
        Push(Cmd::Ok, "&OK", 131, 8, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 131, 28),
        Push(Cmd::DialogHelp, "&Help", 131, 48),
        {Button, PreviousYear, At(7, 8, 10), "&<"},
        {Button, PreviousMonth, At(17, 8, 10), "&-"},
        {Label, Date, At(28, 8, 66, 11), "", Style::AlignCenter},
        {Button, NextMonth, At(96, 8, 10), "&+"},
        {Button, NextYear, At(106, 8, 10), "&>"},
    }};
}

TDialogTemplate ReconcileDialog() {
    using namespace Ctl::Reconcile;
    // The edit field and the three amount labels lie inside the rectangle of the grid, which runs
    // from 45 to 180. That overlap is intended, so do not move them clear of it.
    return {"Reconcile Expenses", {261, 183}, {
        Text("&Amount of Payment:", At(5, 10, 70)), {Edit, Payment, At(80, 10, 42)},
        Text("Remaining Amount:", At(5, 25, 70, 8)), {Label, Unspread, At(80, 25, 115, 8)},
        {Custom, Grid, At(4, 45, 245, 135)},
        {Edit, ApplyNow, At(14, 96, 42)},
        {Label, XRAmount, At(89, 62, 42, 8)},
        {Label, Applied, At(89, 83, 42, 8)},
        {Label, Remaining, At(89, 101, 42, 8)},
        Push(Cmd::Ok, "&OK", 139, 6, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 199, 6),
        Push(Cmd::DialogHelp, "&Help", 199, 25),
    }};
}

TDialogTemplate DailyInfoDialog() {
    using namespace Ctl::Daily;
    // Both edit fields lie inside the grid's rectangle, as in ReconcileDialog.
    return {"Daily Information", {266, 113}, {
        {Custom, Grid, At(2, 3, 203, 109)},
        {Edit, Where, At(25, 24, 71)},
        {Edit, Who, At(103, 24, 71)},
        Push(Cmd::Ok, "&OK", 210, 15, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 210, 33),
        Push(Cmd::DialogHelp, "&Help", 210, 52),
    }};
}

TDialogTemplate RptHeaderDialog() {
    using namespace Ctl::Header;
    // Right-aligned labels 62 wide end at 66, just short of the fields at 74.
    const auto label = [](const char* text, int y) { return Text(text, At(4, y, 62), Style::AlignRight); };
    // Each field names its id, because the numbers in Ctl::Header do not follow the order on the
    // screen.
    return {"Expense Report Headers", {240, 145}, {
        label("&Total Line 1", 8),       {Edit, T1L1, At(74, 8, 100)},
        label("Line 2", 20),             {Edit, T1L2, At(74, 20, 100)},
        label("Itemize &1 Header", 32),  {Edit, S1L0, At(74, 32, 100)},
        label("Column 1 Line 1", 44),    {Edit, S1C1L1, At(74, 44, 100)},
        label("Column 1 Line 2", 56),    {Edit, S1C1L2, At(74, 56, 100)},
        label("Column 2 Line 1", 68),    {Edit, S1C2L1, At(74, 68, 100)},
        label("Column 2 Line 2", 80),    {Edit, S1C2L2, At(74, 80, 100)},
        label("Column 3 Line 1", 92),    {Edit, S1C3L1, At(74, 92, 100)},
        label("Column 3 Line 2", 104),   {Edit, S1C3L2, At(74, 104, 100)},
        label("Itemize &2 Header", 116), {Edit, S2L0, At(74, 116, 100)},
        label("Itemize &3 Header", 128), {Edit, S3L0, At(74, 128, 100)},
        Push(Cmd::Ok, "&OK", 185, 8, Style::DefaultButton),
        Push(Cmd::Cancel, "&Cancel", 185, 27),
        Push(Cmd::DialogHelp, "&Help", 185, 47),
        Push(Reset, "&Reset", 185, 126),
    }};
}

TDialogTemplate AboutDialog() {
    using namespace Ctl::About;
    // Version and Notice are filled by kestoAboutDlg::SetupWindow. The icon has the image's number
    // in the place of a control id. The OK button is narrower than those of Push, so it is written
    // out.
    return {"About KESTO", {204, 65}, {
        Text("Expense Reporting System", At(2, 5, 200, 8), Style::AlignCenter),
        {Label, Version, At(2, 14, 200, 8), "Version", Style::AlignCenter},
        {Frame, NoId, At(33, 3, 138, 22)},
        {Label, Notice, At(2, 27, 200, 16), "", Style::AlignCenter},
        {Icon, Img::ProgramIcon, At(3, 43, 16, 16)},
        {Label, Spare, At(136, 55, 66, 8), "", Style::AlignRight},
        {Button, Cmd::Ok, At(82, 48, 40, 14), "OK", Style::DefaultButton},
    }};
}
// clang-format on

} // namespace

// The id must be one of the Dlg constants in the table; for any other, at throws
// std::out_of_range. The reference stays valid until the program ends.
const TDialogTemplate& LoadDialog(int id) {
    // A new dialog needs a line here as well as its function, since nothing else connects the two.
    static const std::map<int, TDialogTemplate> dialogs = {
        {Dlg::UserInfo, UserInfoDialog()},   {Dlg::MiscInfo, MiscInfoDialog()},
        {Dlg::CatSelect, CatSelectDialog()}, {Dlg::CatMaint, CatMaintDialog()},
        {Dlg::SupSelect, SupSelectDialog()}, {Dlg::SupMaint, SupMaintDialog()},
        {Dlg::Calendar, CalendarDialog()},   {Dlg::Reconcile, ReconcileDialog()},
        {Dlg::DailyInfo, DailyInfoDialog()}, {Dlg::RptHeader, RptHeaderDialog()},
        {Dlg::About, AboutDialog()},
    };
    return dialogs.at(id);
}
