// The user table, whose most recently used entry is the current user. A user's files are never deleted.
#include "app/kestoApp.h"
#include "platform/system/Path.h"
#include "records/Messages.h"
#include "report/kestoUInfoDlg.h"
#include "resources/Resources.h"

namespace {

bool IsDefined(const TUserEntry& entry) {
    return std::ranges::any_of(AppData().UserTable, [&entry](const TUserEntry& other) {
        return !other.IsFree() && (AnsiEqualsIgnoreCase(other.DataDir, entry.DataDir) ||
                                   IsSameFile(other.DataDir, entry.DataDir));
    });
}

bool ProvideDirectory(const std::string& directory) {
    if (ChangeDirectory(directory))
        return true;
    if (AppMessage(Format(LoadString(Str::ConfirmCreateDirectory), directory), YesOrNo) != TAnswer::Yes)
        return false;
    if (MakeDirectory(directory))
        return true;
    AppMessage(Format(LoadString(Str::CannotCreateUser), directory));
    return false;
}

// In a menu an ampersand would mark a mnemonic, and a tab the start of a shortcut.
std::string AsMenuText(const std::string& text) {
    std::string escaped;
    for (const char character : text)
        escaped += character == '&' ? "&&" : character == '\t' ? " " : std::string{character};
    return escaped;
}

} // namespace

// When the current user's file is gone, the whole table is taken to be stale.
void kestoMDIClient::EvNoDefaultUser() {
    std::ranges::fill(App.UserTable, TUserEntry{});
    AppMessageRes(Str::NoDefaultUser);
    CmAddUser();
    if (App.UserTable.front().IsFree())
        App.GetMainWindow()->CloseWindow();
    else
        PostMessage(XRM_NEXTSTEP);
}

void kestoMDIClient::EvUserList() {
    TMenu items{TMenuItem{}};
    for (int index = 0; index < App.MaxUsers; ++index)
        if (const TUserEntry& user = App.UserTable[index]; !user.IsFree())
            items.push_back(
                {Format("&%d %s (%s)", index + 1, AsMenuText(user.Name), AsMenuText(user.ShortName)),
                 Cmd::FirstUser + index});
    App.ShowMenu(items);

    const TUserEntry& current = App.UserTable.front();
    App.StatusBar.SetText("Current user is  " + current.Name + "  (" + current.DataDir + ")");
    App.FileData.InitialDir = current.DataDir;
    App.SaveUserList();
    PostMessage(XRM_NEXTSTEP);
}

// The user's entry takes only what the file took.
void kestoMDIClient::CmUserInfo() {
    TUserEntry user = App.UserTable.front();
    if (EditUserInfo(this, user) && WriteUserInfo(user))
        App.UserTable.front() = user;
}

std::optional<TUserEntry> kestoMDIClient::AskForNewUser() const {
    std::string name = JoinPath(App.ProgramDir, "XRDATA");
    do {
        name = TrimBlanks(InputDialog(App.Name, LoadString(Str::EnterUserDirectory), name).value_or(""));
        TUserEntry entry;
        SetUserPaths(entry, name);
        if (entry.IsFree())
            return std::nullopt;
        if (!IsDefined(entry))
            return entry;
    } while (AppMessageRes(Str::UserAlreadyDefined, {TMessageButtons::OkCancel}) == TAnswer::Ok);
    return std::nullopt;
}

// In a full table the least recently used entry makes room.
void kestoMDIClient::CmAddUser() {
    auto entry = AskForNewUser();
    if (!entry || !ProvideDirectory(entry->DataDir))
        return;
    ReadUserInfo(*entry);
    if (!EditUserInfo(this, *entry) || !WriteUserInfo(*entry) || !CloseReports())
        return;
    App.UserTable.pop_back();
    App.UserTable.insert(App.UserTable.begin(), *entry);
    QueueStep(XRM_USERLIST);
}

void kestoMDIClient::CmSelectUser(int command) {
    const int index = command - Cmd::FirstUser;
    if (index == 0 || index >= App.MaxUsers)
        return;
    const auto chosen = App.UserTable.begin() + index;
    if (!FileExists(chosen->XruPath)) {
        AppMessageRes(Str::UserFileMissing);
        return;
    }
    if (!CloseReports())
        return;
    // The file may have come, or changed, since the table was filled.
    ReadUserInfo(*chosen);
    std::rotate(App.UserTable.begin(), chosen, chosen + 1);
    QueueStep(XRM_USERLIST);
}
