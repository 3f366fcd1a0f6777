/*
 * Watches the whole application for dialogs that show, and deals with each by a queued call: a
 * message box gets the next planned answer or its default button, another dialog the next step.
 * Mishaps reports whatever did not match up and clears what is left of the script.
 */
#include "support/TDialogScript.h"

#include "platform/system/Text.h"
#include "support/Input.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

void Enter(const std::string& input) {
    // Pieces outside and inside quotes alternate, beginning outside; an empty or blank piece
    // outside presses nothing.
    for (bool quoted = false; const std::string_view piece : Split(input, '\'')) {
        if (quoted)
            Type(std::string(piece));
        else if (const std::string keys(Trim(piece, " ")); !keys.empty())
            Press(keys);
        quoted = !quoted;
    }
}

TDialog& CurrentDialog() {
    return dynamic_cast<TDialog&>(*WindowOwning(QApplication::activeModalWidget()));
}

TDialogScript::TDialogScript() {
    qApp->installEventFilter(this);
}

void TDialogScript::OnDialog(const std::string& input) {
    OnDialog([input] { Enter(input); });
}

std::vector<std::string> TDialogScript::Mishaps() {
    Unplanned.insert(Unplanned.end(), std::exchange(Steps, {}).size(), "a dialog did not come");
    Unplanned.insert(Unplanned.end(), std::exchange(Answers, {}).size(), "a question did not come");
    return std::exchange(Unplanned, {});
}

bool TDialogScript::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Show || qobject_cast<QProgressDialog*>(receiver))
        return false;
    // Queued, because the dialog is only being shown; the call is dropped if the dialog is
    // destroyed first.
    if (auto* dialog = qobject_cast<QDialog*>(receiver))
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { Handle(*dialog); }, Qt::QueuedConnection);
    return false;
}

void TDialogScript::Handle(QDialog& dialog) {
    if (ShowNote)
        ShowNote();
    Settle();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        Shown.push_back(FromQt(box->text()));
        QAbstractButton* button = box->defaultButton();
        // A box with a single button leaves the planned answers for the next one that asks.
        if (box->buttons().size() > 1 && !Answers.empty()) {
            button = box->button(Answers.front());
            Answers.pop_front();
        }
        button->click();
        return;
    }
    if (!Steps.empty()) {
        const auto step = std::move(Steps.front());
        Steps.pop_front();
        step();
    }
    // Closed here, or the code that runs the dialog would go on waiting for it.
    if (dialog.isVisible()) {
        Unplanned.push_back("left open: " + FromQt(dialog.windowTitle()));
        dialog.reject();
    }
}
