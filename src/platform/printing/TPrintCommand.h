// One print command, as it meets the host's printing system. The command asks the system once, at its first
// need, whether it answers, and waits a few seconds at most; a later question of its own that goes unanswered
// in that time tells the same. The toolkit's own questions to it wait a minute each, and come again and
// again; so while the system does not answer, or where the command needs no printer at all, the printing
// library is pointed at no server until the command ends, and the toolkit's questions fail at once. Each step
// of the command, from a key or a click of the user's until the program waits for the user again, is held to
// a few seconds in all, however slowly the system answers: one that takes longer is told that it answers too
// slowly, and is kept from for the rest of the command. Each command asks anew, so a system that answers
// again is used without a restart.
#pragma once

#include <string>

class TPrintCommand {
public:
    enum class TState { Answers, Missing, Silent };
    struct TAnswer {
        TState State = TState::Answers;
        // Why it cannot be used, naming it; empty when it answers
        std::string Problem;
    };

    // For as long as the command runs
    TPrintCommand();
    ~TPrintCommand();
    TPrintCommand(const TPrintCommand&) = delete;
    TPrintCommand& operator=(const TPrintCommand&) = delete;

    static bool Running();
    // Asked at the command's first call and kept for the rest of it; outside a command, asked each time.
    static TAnswer PrintingSystem();
    // Asked anew, for a printer that the user picked after a while in a dialog, unless the step has already
    // waited too long on it. The toolkit is kept from the system, or let back to it, by the answer.
    static TAnswer AskPrintingSystemAgain();
    // A message of the command's. However the user ends it, a step begins then.
    static void Tell(const std::string& text);
    // The user took a step that a key or a button of the program's own does not show, such as answering
    // a message through the window's frame, or picking a printer by the wheel.
    static void BeginStep();
    // Before the toolkit's printing support runs: from now until the command ends, it reaches the printing
    // system only where that answers, and never where no printer is needed.
    static void ShieldToolkit(bool printersNeeded);
    // The program's own work, such as making the pages, does not wait on the printing system, and is not
    // held to the step's time: that starts again after it.
    class TOwnWork {
    public:
        TOwnWork();
        ~TOwnWork();
        TOwnWork(const TOwnWork&) = delete;
        TOwnWork& operator=(const TOwnWork&) = delete;
    };
};
