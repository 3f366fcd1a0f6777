/*
 * Puts up the program's message box, text prompt and file choosers as Qt dialogs over the active
 * top-level widget, each run through RunModal. Opening and saving share ChooseFile, which fills
 * the caller's record only when a file is accepted. Saving repeats it until the name is acceptable
 * and any overwriting is confirmed, or until the user cancels.
 */
#include "platform/window/CommonDialogs.h"

#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Pasting.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Qt takes the pattern from the parentheses at the end of a description.
QStringList NameFilters(const std::string& filter) {
    QStringList filters;
    const auto fields = Split(filter, '|');
    // Fields are taken in pairs, description then pattern. A last field without a partner is
    // dropped, so a closing bar adds no filter.
    for (std::size_t field = 0; field + 1 < fields.size(); field += 2) {
        // As a wildcard, *.* asks for a dot in the name, so a plain * is needed to list names
        // without an extension.
        const QString pattern = fields[field + 1] == "*.*" ? "*" : ToQt(fields[field + 1]);
        // The description's own parenthesis is cut off first: "Text (*.TXT)" with the pattern
        // *.txt becomes "Text (*.txt)", not two parentheses in a row.
        filters << ToQt(fields[field]).section(" (", 0, 0) + " (" + pattern + ")";
    }
    return filters;
}

bool ChooseFile(TOpenSaveData& data, const char* caption, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(ActiveTopLevelWidget(), caption);
    // The desktop's own dialog would not show 19960305.xr for *.XR.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(ToQt(HostPath(data.InitialDir)));
    dialog.setNameFilters(NameFilters(data.Filter));
    dialog.setAcceptMode(mode);
    // Opening insists on a file that exists, while saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQt(data.DefaultExtension));
    dialog.selectFile(ToQt(HostPath(data.FileName)));
    if (RunModal(dialog, TModalFocus::Leaves) != QDialog::Accepted || dialog.selectedFiles().empty())
        return false;
    data.FileName = HostPath(FromQt(dialog.selectedFiles().front()));
    return true;
}

} // namespace

TAnswer MessageBox(const std::string& text, const std::string& caption, TMessageStyle style) {
    // Indexed by TMessageIcon, so the order here must follow that enumeration.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Warning,
                                           QMessageBox::Critical};
    const bool yesNo = style.Buttons == TMessageButtons::YesNo;
    const auto first = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto second = yesNo ? QMessageBox::No : QMessageBox::Cancel;

    QMessageBox box(icons[static_cast<int>(style.Icon)], ToQt(caption), ToQt(text), first,
                    ActiveTopLevelWidget());
    // Qt would otherwise guess the format, and a file name or error text that looks like markup
    // would be rendered instead of shown as it is.
    box.setTextFormat(Qt::PlainText);
    if (style.Buttons != TMessageButtons::Ok)
        box.addButton(second);
    box.setDefaultButton(style.SecondIsDefault ? second : first);
    // Whatever is not the first button counts as a refusal, which is No for a Yes/No box and
    // Cancel for the others.
    if (RunModal(box, TModalFocus::Stays) == first)
        return yesNo ? TAnswer::Yes : TAnswer::Ok;
    return yesNo ? TAnswer::No : TAnswer::Cancel;
}

std::optional<std::string> InputDialog(const std::string& caption, const std::string& prompt,
                                       const std::string& proposal) {
    constexpr int widthForPaths = 440;
    QInputDialog dialog(ActiveTopLevelWidget());
    dialog.setWindowTitle(ToQt(caption));
    dialog.setLabelText(ToQt(prompt));
    dialog.setTextValue(ToQt(proposal));
    dialog.resize(widthForPaths, dialog.sizeHint().height());
    // No value means cancelled; an accepted but empty field still comes back as an empty string.
    if (RunModal(dialog, TModalFocus::Leaves) != QDialog::Accepted)
        return std::nullopt;
    return FromQt(dialog.textValue());
}

bool FileOpenDialog(TOpenSaveData& data) {
    return ChooseFile(data, "Open", QFileDialog::AcceptOpen);
}

// Qt's own question would miss a file that exists in another spelling.
bool FileSaveDialog(TOpenSaveData& data) {
    constexpr const char* caption = "Save As";
    constexpr TMessageStyle question{TMessageButtons::YesNo, TMessageIcon::Exclamation, true};
    // A refused name stays in the record, so the next round proposes it again for correction.
    // FileName may therefore have changed even when the result is false.
    while (ChooseFile(data, caption, QFileDialog::AcceptSave)) {
        if (const auto refused = WhyFileNameIsRefused(ToQt(LastComponent(data.FileName)))) {
            MessageBox(*refused, caption, {.Icon = TMessageIcon::Exclamation});
            continue;
        }
        const std::string text =
            LastComponent(data.FileName) + " already exists.\nDo you want to replace it?";
        // The question comes only for an existing file, and any answer but Yes leads back to the
        // file dialog.
        if (!FileExists(data.FileName) || MessageBox(text, caption, question) == TAnswer::Yes)
            return true;
    }
    return false;
}
