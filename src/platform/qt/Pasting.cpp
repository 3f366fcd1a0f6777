#include "platform/qt/Pasting.h"

#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/system/Text.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QTimer>
#include <QValidator>

#include <functional>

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

// Such as the editor of a name in a file dialog's list, which gives the list its text
bool IsInList(const QWidget& field) {
    for (const QWidget* part = field.parentWidget(); part; part = part->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(part))
            return true;
    return false;
}

// The toolkit knows this key on some desktops only, and takes the selection by it on fewer.
bool PastesSelection(const QKeyEvent& key) {
    return key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

std::string FileNameCannotHold(char32_t character) {
    return "A file's name cannot hold the character " + CodeOf(character) + ".";
}

// A blank at the end of a name is out of sight in every list of files; one inside it shows.
QString NameOfPasted(const QString& pasted, bool endsName) {
    QString name = LineOfPasted(pasted, false);
    while (endsName && name.endsWith(' '))
        name.chop(1);
    return name;
}

// Judges each text where it enters the field, whole: a paste by the keys, the context menu or the middle
// button, a drop, and a keystroke. What the rules leave as it is goes in the toolkit's own way. A text that
// the dialog sets, such as a name from a file dialog's list, stays; but while it holds a refused character
// it is not acceptable, so that an editor in a list does not give it to the list.
//
// While the list of names that match the field's text shows, it takes the keys, and hands them to the
// field by a way that passes by the field's own filters: the filter hears them from the list first.
class TOneLineFilter : public QValidator {
public:
    TOneLineFilter(QLineEdit& field, TFieldText text)
        : QValidator(&field), Field(field), Text(text),
          Refuses(text == TFieldText::Stored ? IsRefused : IsControl),
          NamesInList(text == TFieldText::FileName && IsInList(field)) {
        field.installEventFilter(this);
        HearListOfMatches();
    }

    State validate(QString& input, int&) const override {
        return NamesInList && FirstRefused(input, Refuses) ? Intermediate : Acceptable;
    }

protected:
    // The field is asked of itself only for the user's input: the filter also hears what its end sends.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != &Field)
            return ListHeard(*event);
        switch (event->type()) {
        case QEvent::KeyPress: return Writable() && KeyPressed(static_cast<QKeyEvent&>(*event));
        case QEvent::InputMethod:
            return Writable() && RefuseTyped(static_cast<QInputMethodEvent&>(*event).commitString());
        case QEvent::MouseButtonRelease:
            return Writable() && MouseReleased(static_cast<QMouseEvent&>(*event));
        case QEvent::Drop: return Writable() && Dropped(static_cast<QDropEvent&>(*event));
        case QEvent::ContextMenu:
            return Field.contextMenuPolicy() == Qt::DefaultContextMenu &&
                   ShowMenu(static_cast<QContextMenuEvent&>(*event));
        // A dialog may give the field another list later.
        case QEvent::FocusIn: HearListOfMatches(); return false;
        default: return false;
        }
    }

private:
    void HearListOfMatches() {
        if (const QCompleter* completer = Field.completer(); completer && completer->popup())
            completer->popup()->installEventFilter(this);
    }

    // The keys that the list hands on to the field; it sends an input method's text on as the field's own.
    bool ListHeard(QEvent& event) {
        return event.type() == QEvent::KeyPress && Writable() && KeyPressed(static_cast<QKeyEvent&>(event));
    }

    bool Writable() const { return !Field.isReadOnly(); }

    bool KeyPressed(const QKeyEvent& key) {
        if (NamesInList && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
            return RefuseName();
        if (const auto source = PasteSourceOf(key))
            return TakeOver(Clipboard(*source), EndOfSelection(), ToolkitPastesBy(key));
        // Qt puts in no control character that a key brings, such as that of Ctrl+A.
        const QString typed = key.text();
        return !typed.isEmpty() && !IsControl(typed.front().unicode()) && RefuseTyped(typed);
    }

    // The middle button pastes the text that is selected anywhere on the screen, where the caret went as
    // it was pressed.
    bool MouseReleased(const QMouseEvent& release) {
        return release.button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
               TakeOver(Clipboard(QClipboard::Selection), Field.cursorPosition(), true,
                        [this] { Field.deselect(); });
    }

    bool Dropped(QDropEvent& drop) {
        if (!drop.mimeData()->hasText())
            return false;
        drop.ignore();
        const int at = Field.cursorPositionAt(drop.position().toPoint());
        return TakeOver(drop.mimeData()->text(), at, true, [this, &drop, at] {
            Field.setCursorPosition(at);
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
        });
    }

    // The toolkit's own menu, whose Paste takes the clipboard's text by the rules
    bool ShowMenu(const QContextMenuEvent& event) {
        QMenu* menu = Field.createStandardContextMenu();
        for (QAction* action : menu->actions())
            if (DetachFromField(*action))
                connect(action, &QAction::triggered, this, [this] {
                    if (!TakeOver(Clipboard(QClipboard::Clipboard), EndOfSelection(), true))
                        Field.paste();
                });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event.globalPos());
        return true;
    }

    // Qt connects its menu's Paste by the slot's name, and may come to connect it by the function.
    bool DetachFromField(QAction& action) {
        const bool byFunction = disconnect(&action, &QAction::triggered, &Field, &QLineEdit::paste);
        return disconnect(&action, SIGNAL(triggered()), &Field, SLOT(paste())) || byFunction;
    }

    // Where a paste by the keys or the menu ends: what is selected gives way to it.
    int EndOfSelection() const {
        return Field.hasSelectedText() ? Field.selectionEnd() : Field.cursorPosition();
    }

    // Whether the text is the filter's to deal with: refused, with the reason, or its line put in where
    // the caret is placed, before what the field holds from the end on. A line that the rules leave as it
    // is goes in the toolkit's own way, where the toolkit pastes it at all.
    bool TakeOver(const QString& pasted, int end, bool toolkitPastes,
                  const std::function<void()>& placeCaret = {}) {
        const QString line = Text == TFieldText::FileName ? NameOfPasted(pasted, end >= Field.text().size())
                                                          : LineOfPasted(pasted, false);
        if (const auto refused = FirstRefused(line, Refuses)) {
            SayLater(WhyRefused(line, *refused));
            return true;
        }
        if (line == pasted && toolkitPastes)
            return false;
        if (placeCaret)
            placeCaret();
        if (!pasted.isEmpty())
            Field.insert(line);
        return true;
    }

    // A word to look for is refused only a control character, which it is then said to hold.
    std::string WhyRefused(const QString& line, char32_t refused) const {
        switch (Text) {
        case TFieldText::FileName: return FileNameCannotHold(refused);
        case TFieldText::Search:
            return "The pasted text was not taken: it holds the control character " + CodeOf(refused) + ".";
        case TFieldText::Stored: break;
        }
        return WhyPasteIsRefused(line);
    }

    // The list would take the name as it is, as a file's own name that holds a control character.
    bool RefuseName() {
        const auto refused = WhyFileNameIsRefused(Field.text());
        if (refused)
            SayLater(*refused);
        return bool(refused);
    }

    bool RefuseTyped(const QString& typed) const {
        if (!FirstRefused(typed, Refuses))
            return false;
        MessageBeep();
        return true;
    }

    // Once the toolkit has done with the event that the text came by, over the field's own window
    void SayLater(const std::string& reason) {
        QTimer::singleShot(0, this, [this, reason] {
            const TDialogsOver over(*Field.window());
            MessageBox(reason, TApplication::Get().Name, {.Icon = TMessageIcon::Exclamation});
        });
    }

    static QString Clipboard(QClipboard::Mode mode) { return QApplication::clipboard()->text(mode); }

    QLineEdit& Field;
    const TFieldText Text;
    bool (*const Refuses)(char32_t);
    const bool NamesInList;
};

} // namespace

bool IsControl(char32_t character) {
    return QChar::category(character) == QChar::Other_Control;
}

bool IsRefused(char32_t character) {
    return !IsAnsi(character) || IsControl(character);
}

std::optional<QClipboard::Mode> PasteSourceOf(const QKeyEvent& key) {
    if (PastesSelection(key))
        return QApplication::clipboard()->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    return key.matches(QKeySequence::Paste) ? std::optional(QClipboard::Clipboard) : std::nullopt;
}

bool ToolkitPastesBy(const QKeyEvent& key) {
    return key.matches(QKeySequence::Paste) && !PastesSelection(key);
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

std::string WhyPasteIsRefused(const QString& line) {
    const auto refused = FirstRefused(line);
    return refused ? "The pasted text was not taken: it holds a character that cannot be stored (" +
                         CodeOf(*refused) + ")."
                   : "The pasted text was not taken: the field is full.";
}

std::optional<std::string> WhyFileNameIsRefused(const QString& name) {
    if (const auto control = FirstRefused(name, IsControl))
        return FileNameCannotHold(*control) + " Choose another name.";
    return std::nullopt;
}

void KeepToOneLine(QLineEdit& field, TFieldText text) {
    field.setValidator(new TOneLineFilter(field, text));
}

// A field with a filter of its own, such as a spin box's, already takes only what it should.
void KeepToolkitFieldToOneLine(const QDialog& dialog, QLineEdit& field) {
    if (!field.validator())
        KeepToOneLine(field, IsFileName(dialog, field) ? TFieldText::FileName : TFieldText::Stored);
}
