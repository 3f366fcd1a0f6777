#include "platform/controls/TEdit.h"

#include "platform/qt/Pasting.h"
#include "platform/qt/Peer.h"
#include "platform/system/Text.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QValidator>

#include <climits>

namespace {

// The gap that Qt leaves beside a line edit's text.
constexpr int TextMargin = 2;

// A paste that brings more than a keystroke says why it is not taken.
void SayWhyPasteIsRefused(TEdit& edit, const QString& line) {
    MessageBox(WhyPasteIsRefused(line), TApplication::Get().Name, {.Icon = TMessageIcon::Exclamation});
    edit.SetFocus();
}

std::optional<std::string> PastedTextIf(bool pasting, QClipboard::Mode from = QClipboard::Clipboard) {
    return pasting ? std::optional(FromQt(QApplication::clipboard()->text(from))) : std::nullopt;
}

// The paste ends at the caret.
void TakeLineOfPasted(const QString& pasted, bool number, QString& input, int& cursor) {
    const QString line = LineOfPasted(pasted, number);
    const qsizetype start = cursor - pasted.size();
    if (line == pasted || start < 0 || QStringView(input).sliced(start, pasted.size()) != pasted)
        return;
    input.replace(start, pasted.size(), line);
    cursor = start + line.size();
}

// Alt+Backspace undoes in every field, and not only where an accelerator says so.
bool IsUndoKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace && event.modifiers() == Qt::AltModifier;
}

int StoredLength(const QString& lines) {
    return lines.size() + lines.count('\n');
}

bool HasSelection(const QLineEdit& edit) {
    return edit.hasSelectedText();
}

bool HasSelection(const QPlainTextEdit& edit) {
    return edit.textCursor().hasSelection();
}

bool CanUndo(const QLineEdit& edit) {
    return edit.isUndoAvailable();
}

bool CanUndo(const QPlainTextEdit& edit) {
    return edit.document()->isUndoAvailable();
}

void DeleteSelection(QLineEdit& edit) {
    edit.del();
}

void DeleteSelection(QPlainTextEdit& edit) {
    edit.textCursor().removeSelectedText();
}

template <class Action> auto WithWidget(const TEdit& edit, Action action) {
    return edit.HasStyle(Style::Multiline) ? action(WidgetOf<QPlainTextEdit>(edit))
                                           : action(WidgetOf<QLineEdit>(edit));
}

} // namespace

// Judges a change by the text before it, so that a text the program set can always be edited.
class TEdit::LineFilter : public QValidator {
public:
    LineFilter(TEdit& edit, QLineEdit* widget, QObject* parent) : QValidator(parent), Edit(edit) {
        connect(widget, &QLineEdit::textChanged, this, [this](const QString& text) { Before = text; });
    }

    State validate(QString& input, int& cursor) const override {
        if (Edit.Loading || input == Before)
            return Acceptable;
        if (Edit.Pasted)
            TakeLineOfPasted(ToQt(*Edit.Pasted), Edit.NumberField, input, cursor);
        if (RefusedCount(input) > RefusedCount(Before))
            return Refuse(input, TTypedRefusal::Character);
        if (Edit.Validator && !Edit.Validator->IsValidInput(FromQt(input)))
            return Refuse(input, TTypedRefusal::Validator);

        const int room = std::max<int>(Edit.TextLength - 1, Before.size());
        if (const int excess = Edit.TextLength > 0 ? input.size() - room : 0; excess > 0) {
            // A number that lost digits would be another number.
            if (Edit.Validator || excess > cursor || input.size() == Before.size() + excess)
                return Refuse(input, TTypedRefusal::Room);
            cursor -= excess;
            input.remove(cursor, excess);
        }
        if (Edit.HasStyle(Style::UpperCase))
            input = ToQt(AnsiUpper(FromQt(input)));
        return Acceptable;
    }

private:
    // A typed character is left to the field once the toolkit has got over the change; the user hears
    // of any other. A paste is told why it was not taken, by the validator if there is one, then too.
    State Refuse(const QString& input, TTypedRefusal why) const {
        if (Edit.Typed && !Edit.Pasted)
            Edit.TypedRefused = {FromQt(input), why};
        else if (!Edit.Pasted)
            MessageBeep();
        else if (Edit.Validator)
            Edit.Post([&edit = Edit, text = FromQt(input)] {
                if (edit.Validator)
                    edit.Validator->Error(text);
            });
        else
            Edit.Post([&edit = Edit, line = LineOfPasted(ToQt(*Edit.Pasted), false)] {
                SayWhyPasteIsRefused(edit, line);
            });
        return Invalid;
    }

    TEdit& Edit;
    QString Before;
};

// Whatever the keyboard's layout makes of the keypad's decimal key, a number takes it as its point.
class TEdit::LineWidget : public QLineEdit {
public:
    LineWidget(TEdit& edit, QWidget* parent) : QLineEdit(parent), Edit(edit) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsUndoKey(*event)) {
            undo();
            return;
        }
        const auto source = PasteSourceOf(*event);
        const QScopedValueRollback pasting(
            Edit.Pasted, PastedTextIf(bool(source), source.value_or(QClipboard::Clipboard)));
        if (source && Edit.TakesPasteWhole())
            selectAll();
        if (source && !ToolkitPastesBy(*event)) {
            PasteFrom(*source);
            return;
        }
        const bool decimalKey = event->modifiers().testFlag(Qt::KeypadModifier) &&
                                (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
        if (!Edit.NumberField || !decimalKey) {
            TakeKey(*event);
            return;
        }
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                        event->isAutoRepeat(), event->count());
        TakeKey(point);
        event->setAccepted(point.isAccepted());
    }

    // The toolkit finds where its text lies, and so where a click puts the caret, only as it paints. A
    // text set since the last painting, such as a grid cell's in its column's editor, is painted first.
    void mousePressEvent(QMouseEvent* event) override {
        if (isVisible())
            repaint();
        QLineEdit::mousePressEvent(event);
    }

    // The toolkit takes a word, such as 00 of 0.00, where a number is wanted whole: between blanks.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        if (!Edit.NumberField || event->button() != Qt::LeftButton)
            return;
        const QString shown = text();
        const int at = cursorPositionAt(event->position().toPoint());
        const int start = at == 0 ? 0 : shown.lastIndexOf(' ', at - 1) + 1;
        const int end = shown.indexOf(' ', at) < 0 ? shown.size() : shown.indexOf(' ', at);
        setSelection(start, end - start);
    }

    // The middle button pastes the text that is selected anywhere on the screen.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool middle = event->button() == Qt::MiddleButton;
        const QScopedValueRollback pasting(Edit.Pasted, PastedTextIf(middle, QClipboard::Selection));
        const QClipboard& clipboard = *QApplication::clipboard();
        if (!middle || !clipboard.supportsSelection() || !PasteWhole(clipboard.text(QClipboard::Selection)))
            QLineEdit::mouseReleaseEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        const QScopedValueRollback pasting(Edit.Pasted, std::optional(FromQt(event->mimeData()->text())));
        if (event->source() != this && event->mimeData()->hasText() && PasteWhole(event->mimeData()->text()))
            event->acceptProposedAction();
        else
            QLineEdit::dropEvent(event);
    }

private:
    // A character that the field refuses is taken by nobody else.
    void TakeKey(QKeyEvent& key) {
        const std::optional<char> typed = TypedCharacter(key);
        if (typed && !PlaceTyped(*typed)) {
            key.accept();
            return;
        }
        {
            const QScopedValueRollback typing(Edit.Typed, typed);
            QLineEdit::keyPressEvent(&key);
        }
        if (const auto refused = std::exchange(Edit.TypedRefused, std::nullopt))
            Edit.RefuseTyped(*typed, refused->first, refused->second);
    }

    // The printable character that the key types into the field, if any
    std::optional<char> TypedCharacter(const QKeyEvent& key) const {
        const QString typed = key.text();
        const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (isReadOnly() || typed.size() != 1 || typed.front() < u' ' || typed.front() > u'~' ||
            (key.modifiers() & commands))
            return std::nullopt;
        return typed.front().toLatin1();
    }

    // Selects what the field's typed character is to replace; false where the field refuses it.
    bool PlaceTyped(char typed) {
        const TTextSpan selection = hasSelectedText() ? TTextSpan{selectionStart(), selectionEnd()}
                                                      : TTextSpan{cursorPosition(), cursorPosition()};
        const std::optional<TTextSpan> span = Edit.PlaceTyped(typed, selection);
        if (span && *span != selection)
            setSelection(span->Start, span->End - span->Start);
        return span.has_value();
    }

    // As the toolkit pastes by its own keys
    void PasteFrom(QClipboard::Mode source) {
        if (const QString text = QApplication::clipboard()->text(source); !isReadOnly() && !text.isEmpty())
            insert(text);
    }

    // Over a text that gives way whole, a paste goes in as though all of it were selected.
    bool PasteWhole(const QString& text) {
        if (isReadOnly() || !Edit.TakesPasteWhole())
            return false;
        selectAll();
        insert(text);
        return true;
    }

    TEdit& Edit;
};

class TEdit::TextWidget : public QPlainTextEdit {
public:
    // Its lines wrap: a word too long for one is broken, and nothing is out of sight to the side. Qt
    // would count the margins into such a line and offer to scroll it.
    TextWidget(TEdit& edit, QWidget* parent, int textLength)
        : QPlainTextEdit(parent), Edit(edit), TextLength(textLength) {
        document()->setDocumentMargin(TextMargin);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsUndoKey(*event))
            undo();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            Insert("\n");
        else if (const auto source = PasteSourceOf(*event); source && !ToolkitPastesBy(*event))
            PasteFrom(*source);
        else if (!event->text().isEmpty() && event->text().front().category() != QChar::Other_Control &&
                 !event->modifiers().testFlag(Qt::ControlModifier))
            Insert(event->text());
        else
            QPlainTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override { Insert(event->commitString()); }
    void insertFromMimeData(const QMimeData* source) override {
        const QScopedValueRollback pasting(Pasting, true);
        Insert(source->text().remove('\r').replace('\t', ' '));
    }

private:
    // As the toolkit pastes by its own keys
    void PasteFrom(QClipboard::Mode source) {
        if (const QMimeData* text = QApplication::clipboard()->mimeData(source))
            insertFromMimeData(text);
    }

    // As in a line, what is cut to fit goes in quietly, and what is refused whole beeps, or is told why.
    void Insert(QString text) {
        if (isReadOnly() || text.isEmpty())
            return;
        const QString given = text;
        const QString replaced = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        const int room = TextLength - 1 - StoredLength(toPlainText()) + StoredLength(replaced);
        if (RefusedCount(text) > text.count('\n'))
            text.clear();
        if (TextLength > 0)
            text.truncate(room);
        while (TextLength > 0 && !text.isEmpty() && StoredLength(text) > room)
            text.chop(1);
        if (!text.isEmpty())
            insertPlainText(text);
        else if (Pasting)
            Edit.Post([&edit = Edit, given] { SayWhyPasteIsRefused(edit, QString(given).remove('\n')); });
        else
            MessageBeep();
    }

    TEdit& Edit;
    int TextLength;
    bool Pasting = false;
};

TEdit::TEdit(TWindow* parent, int id, const std::string& text, const TRect& place, int textLength,
             bool multiline)
    : TControl(parent, id, place,
               Style::TabStop | Style::Border | (multiline ? Style::Multiline : Style::None)),
      TextLength(textLength) {
    Title = text;
    AnswerEditCommands();
}

TEdit::TEdit(TDialog& dialog, int id, int textLength) : TControl(dialog, id), TextLength(textLength) {
    AnswerEditCommands();
}

void TEdit::AnswerEditCommands() {
    OnCommands(Cmd::EditUndo, Cmd::EditClear, &TEdit::CmEdit);
    OnEnables(Cmd::EditUndo, Cmd::EditClear, &TEdit::CeEdit);
}

std::unique_ptr<TPeer> TEdit::PerformCreate() {
    const auto noteChange = [this] {
        Modified |= !Loading;
        Touched |= !Loading;
    };
    if (HasStyle(Style::Multiline)) {
        auto* widget = new TextWidget(*this, ClientWidget(GetParent()), TextLength);
        auto peer = std::make_unique<TPeer>(widget);
        widget->setReadOnly(HasStyle(Style::ReadOnly));
        widget->setContextMenuPolicy(Qt::PreventContextMenu);
        QObject::connect(widget, &QPlainTextEdit::textChanged, &peer->Lifetime, noteChange);
        return peer;
    }
    auto* widget = new LineWidget(*this, ClientWidget(GetParent()));
    auto peer = std::make_unique<TPeer>(widget);
    widget->setReadOnly(HasStyle(Style::ReadOnly));
    widget->setFrame(HasStyle(Style::Border));
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    // The toolkit would cut a long paste before the filter sees it, and judge a line that it never had.
    widget->setMaxLength(INT_MAX);
    widget->setValidator(new LineFilter(*this, widget, &peer->Lifetime));
    QObject::connect(widget, &QLineEdit::textChanged, &peer->Lifetime, noteChange);
    return peer;
}

std::string TEdit::GetText() const {
    if (!IsWindow())
        return Title;
    if (HasStyle(Style::Multiline))
        return FromQt(WidgetOf<QPlainTextEdit>(*this).toPlainText().replace("\n", "\r\n"));
    return FromQt(WidgetOf<QLineEdit>(*this).text());
}

void TEdit::SetText(const std::string& text) {
    Title = Held = text;
    Modified = Touched = false;
    if (!IsWindow())
        return;
    Loading = true;
    if (HasStyle(Style::Multiline)) {
        WidgetOf<QPlainTextEdit>(*this).setPlainText(ToQt(text).remove('\r'));
    } else {
        WidgetOf<QLineEdit>(*this).setText(ToQt(text));
        WidgetOf<QLineEdit>(*this).setCursorPosition(0);
    }
    Loading = false;
}

// Selected backwards, a long text keeps showing its beginning.
void TEdit::SelectAll() {
    if (HasStyle(Style::Multiline)) {
        WidgetOf<QPlainTextEdit>(*this).selectAll();
        return;
    }
    auto& widget = WidgetOf<QLineEdit>(*this);
    widget.setSelection(widget.text().size(), -widget.text().size());
}

void TEdit::RefuseTyped(char, const std::string&, TTypedRefusal) {
    MessageBeep();
}

void TEdit::RestoreHeldText() {
    SetText(Held);
    SelectAll();
}

TRect TEdit::GetFormatRect(TSize size) const {
    const int line = TDC(GetFont()).GetTextMetrics().tmHeight;
    if (HasStyle(Style::Multiline))
        return TRect::At({}, size).Inflated(-TextMargin, -TextMargin);
    constexpr int caretWidth = 1;
    return TRect::At(TextMargin, (size.Height - line + 1) / 2, size.Width - 2 * TextMargin - caretWidth,
                     line);
}

void TEdit::SetAlignment(TAlign align) {
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (!HasStyle(Style::Multiline))
        WidgetOf<QLineEdit>(*this).setAlignment(flags[static_cast<int>(align)] | Qt::AlignVCenter);
}

bool TEdit::IsValid(bool reportError) {
    if (!Validator || Validator->IsValid(GetText()))
        return true;
    if (reportError)
        Validator->Error(GetText());
    return false;
}

bool TEdit::CanClose() {
    if (!IsEnabled() || IsValid(true))
        return true;
    SetFocus();
    return false;
}

// Coming back from another application leaves the caret where it was, and the edit as it was.
void TEdit::EvSetFocus(TWindow* losing) {
    if (losing)
        Touched = false;
    if (losing && HoldsTextAtFocus())
        Held = GetText();
    if (!HasStyle(Style::Multiline) && (losing || !IsModified()))
        SelectAll();
}

void TEdit::EvKillFocus(TWindow* gaining) {
    NotifyParent(TNotify::KillFocus);
    if (!TopLevel().Contains(gaining) || gaining->GetId() == Cmd::Ok || gaining->GetId() == Cmd::Cancel)
        return;
    if (!IsValid(false))
        Post([this] {
            if (GetFocus() != this && WidgetOf(*this).isVisible())
                TEdit::CanClose();
        });
}

void TEdit::CmEdit(int command) {
    const QScopedValueRollback pasting(Pasted, PastedTextIf(command == Cmd::EditPaste));
    WithWidget(*this, [this, command](auto& widget) {
        if (command == Cmd::EditPaste && TakesPasteWhole())
            widget.selectAll();
        switch (command) {
        case Cmd::EditUndo: widget.undo(); break;
        case Cmd::EditCut: widget.cut(); break;
        case Cmd::EditCopy: widget.copy(); break;
        case Cmd::EditPaste: widget.paste(); break;
        case Cmd::EditDelete: DeleteSelection(widget); break;
        default:
            widget.selectAll();
            DeleteSelection(widget);
            break;
        }
    });
}

void TEdit::CeEdit(TCommandEnabler& enabler) {
    const bool allowed = enabler.Id == Cmd::EditCopy || !HasStyle(Style::ReadOnly);
    enabler.Enabled = allowed && WithWidget(*this, [this, command = enabler.Id](const auto& widget) {
                          switch (command) {
                          case Cmd::EditUndo: return CanUndo(widget);
                          case Cmd::EditClear: return !GetText().empty();
                          case Cmd::EditPaste: {
                              const QMimeData* clipboard = QApplication::clipboard()->mimeData();
                              return clipboard && clipboard->hasText();
                          }
                          default: return HasSelection(widget);
                          }
                      });
}
