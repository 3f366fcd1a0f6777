#include "platform/qt/Pasting.h"

#include "platform/qt/Convert.h"
#include "platform/system/Text.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QValidator>

#include <climits>

namespace {

bool IsLineEnd(QChar character) {
    return character == '\n' || character == '\r';
}

// Qt's name for the print dialog's file
constexpr const char* PrintFileField = "filename";

bool IsFileName(const QDialog& dialog, const QLineEdit& field) {
    return qobject_cast<const QFileDialog*>(&dialog) ||
           (qobject_cast<const QPrintDialog*>(&dialog) && field.objectName() == PrintFileField);
}

// Judges what a change brought, by the text before it: a line end or a tab never stays in the field, and
// a character that it refuses is not taken from the user, though it is from the dialog, which sets the
// name of a file from its list.
class TOneLineFilter : public QValidator {
public:
    TOneLineFilter(QLineEdit& field, TFieldText text)
        : QValidator(&field), Refuses(text == TFieldText::Stored ? IsRefused : IsControl),
          Before(field.text()) {
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& now) { Before = now; });
        field.installEventFilter(this);
    }

    State validate(QString& input, int& cursor) const override {
        if (input == Before)
            return Acceptable;
        // What the change brought ends at the caret, and what follows the caret was there before.
        const qsizetype following = input.size() - cursor;
        if (cursor < 0 || following > Before.size())
            return Acceptable;
        const qsizetype limit = std::min<qsizetype>(cursor, Before.size() - following);
        qsizetype start = 0;
        while (start < limit && input[start] == Before[start])
            ++start;
        const QString brought = input.sliced(start, cursor - start);
        const QString line = LineOfPasted(brought, false);
        if (!FirstRefused(line, Refuses)) {
            input.replace(start, brought.size(), line);
            cursor = int(start + line.size());
            return Acceptable;
        }
        if (brought.toUcs4().size() == 1) {
            MessageBeep();
            return Invalid;
        }
        if (!IsUsers(brought))
            return Acceptable;
        QTimer::singleShot(0, parent(), [reason = WhyPasteIsRefused(line, Refuses)] {
            MessageBox(reason, TApplication::Get().Name, {.Icon = TMessageIcon::Exclamation});
        });
        return Invalid;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Drop) {
            Dropping = true;
            QTimer::singleShot(0, this, [this] { Dropping = false; });
        }
        return false;
    }

private:
    // A text of the clipboard's, however it was pasted, or one that was dropped
    bool IsUsers(const QString& brought) const {
        const QClipboard* clipboard = QApplication::clipboard();
        return Dropping || brought == clipboard->text() || brought == clipboard->text(QClipboard::Selection);
    }

    bool (*const Refuses)(char32_t);
    QString Before;
    bool Dropping = false;
};

} // namespace

bool IsControl(char32_t character) {
    return QChar::category(character) == QChar::Other_Control;
}

bool IsRefused(char32_t character) {
    return !IsAnsi(character) || IsControl(character);
}

int RefusedCount(const QString& text) {
    return int(std::ranges::count_if(text.toUcs4(), IsRefused));
}

// Line ends at the start are passed over; a number comes without the blanks around it.
QString LineOfPasted(const QString& pasted, bool number) {
    const auto start = std::ranges::find_if_not(pasted, IsLineEnd);
    QString line(start, std::find_if(start, pasted.end(), IsLineEnd) - start);
    line.replace('\t', ' ');
    return number ? line.trimmed() : line;
}

std::string CodeOf(char32_t character) {
    return "U+" + FromQt(QString::number(character, 16).toUpper().rightJustified(4, '0'));
}

std::optional<char32_t> FirstRefused(const QString& text, bool (*refuses)(char32_t)) {
    const QList<uint> characters = text.toUcs4();
    const auto refused = std::ranges::find_if(characters, refuses);
    return refused == characters.end() ? std::nullopt : std::optional<char32_t>(*refused);
}

std::string WhyPasteIsRefused(const QString& line, bool (*refuses)(char32_t)) {
    const auto refused = FirstRefused(line, refuses);
    return refused ? "The pasted text was not taken: it holds a character that cannot be stored (" +
                         CodeOf(*refused) + ")."
                   : "The pasted text was not taken: the field is full.";
}

std::optional<std::string> WhyFileNameIsRefused(const QString& name) {
    if (const auto control = FirstRefused(name, IsControl))
        return "A file's name cannot hold the character " + CodeOf(*control) + ". Choose another name.";
    return std::nullopt;
}

// The toolkit would cut a long paste before the filter sees it, and judge a line that it never had.
void KeepToOneLine(QLineEdit& field, TFieldText text) {
    field.setMaxLength(INT_MAX);
    field.setValidator(new TOneLineFilter(field, text));
}

// A field with a filter of its own, such as a spin box's, already takes only what it should.
void KeepToolkitFieldsToOneLine(QDialog& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (!field->validator())
            KeepToOneLine(*field, IsFileName(dialog, *field) ? TFieldText::Any : TFieldText::Stored);
}
