// One print command, as it meets the host's printing system. The command asks the system once, at its
// first need, whether it answers, and waits a few seconds at most. The toolkit's own questions to it
// wait a minute each, and come again and again; so while the system does not answer, or where the
// command needs no printer at all, the printing library is pointed at no server until the command ends,
// and the toolkit's questions fail at once. Each command asks anew, so a system that answers again is
// used without a restart.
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
    // Asked anew, for a printer that the user picked after a while in a dialog. The toolkit is kept from
    // the system, or let back to it, by the answer.
    static TAnswer AskPrintingSystemAgain();
    // Before the toolkit's printing support runs: from now until the command ends, it reaches the printing
    // system only where that answers, and never where no printer is needed.
    static void ShieldToolkit(bool printersNeeded);
};
