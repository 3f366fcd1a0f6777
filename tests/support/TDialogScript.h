// Stands in for the user while a modal dialog is up. Message boxes are noted and answered; each other
// dialog is handed to the next step of the script, which is to end it.
#pragma once

#include "platform/window/TDialog.h"

#include <QMessageBox>

#include <deque>

class TDialogScript : private QObject {
public:
    TDialogScript();

    void OnDialog(std::function<void()> step) { Steps.push_back(std::move(step)); }
    // Keys for Press; what stands in quotes is typed: "'Ann Lee' Tab Return"
    void OnDialog(const std::string& input);
    // For the next box that asks something. Without one, a box gets Enter.
    void Answer(QMessageBox::StandardButton button) { Answers.push_back(button); }

    // Called as each dialog and box shows, before the script deals with it
    void OnEachShow(std::function<void()> note) { ShowNote = std::move(note); }

    // The texts of the boxes since the last call
    std::vector<std::string> Messages() { return std::exchange(Shown, {}); }
    // Steps that met no dialog, dialogs that met no step, and dialogs that their step left open
    std::vector<std::string> Mishaps();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void Handle(QDialog& dialog);

    std::deque<std::function<void()>> Steps;
    std::deque<QMessageBox::StandardButton> Answers;
    std::vector<std::string> Shown;
    std::vector<std::string> Unplanned;
    std::function<void()> ShowNote;
};

void Enter(const std::string& input);
// The program's own dialog that is up
TDialog& CurrentDialog();
