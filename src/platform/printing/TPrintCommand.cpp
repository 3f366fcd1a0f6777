#include "platform/printing/TPrintCommand.h"

#include "platform/printing/TCupsLibrary.h"
#include "platform/printing/TCupsWatchdog.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/TApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <optional>

namespace {

bool Runs = false;
std::optional<TPrintCommand::TAnswer> Answer;

// A step begins at each key and button of the user's, and ends as the program waits for the next.
class TSteps : public QObject {
public:
    explicit TSteps(TCupsWatchdog& watchdog) : Watchdog(watchdog) {
        Watchdog.Arm();
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { Ended(); });
    }

    void Begin() {
        if (!Paused && Watchdog.Arm())
            Told = false;
    }
    bool Expired() const { return Watchdog.Expired(); }
    void Pause(bool paused) {
        if (paused)
            Watchdog.Disarm();
        Paused = paused;
        if (!paused)
            Begin();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: Begin(); break;
        default: break;
        }
        return false;
    }

    void Ended();

    TCupsWatchdog& Watchdog;
    bool Paused = false;
    // Whether the user heard that the step ran out of time
    bool Told = false;
};

std::unique_ptr<TCupsWatchdog> Watchdog;
std::unique_ptr<TSteps> Steps;

// On the program's own thread, whose connections the library keeps: the watchdog cannot point it away. A
// question of ours that went without its answer shows a silent system, as the command's first one does.
void KeepFromSlowOrSilentSystem() {
    const TCups* const cups = TCups::Get();
    const bool unanswered = cups && TakeMissedCupsAnswer();
    if (Steps && Steps->Expired())
        Answer = {TPrintCommand::TState::Silent, CupsSlow(*cups)};
    else if (unanswered)
        Answer = {TPrintCommand::TState::Silent, CupsSilent(*cups)};
    else
        return;
    PointCupsAway(*cups);
}

// A step that ran out of time in the toolkit's questions may end on one of its dialogs, which does not say
// why it offers no printer; a message of our own that the step shows says it already.
void TSteps::Ended() {
    KeepFromSlowOrSilentSystem();
    if (Watchdog.Expired() && !std::exchange(Told, true) &&
        !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        QTimer::singleShot(0, this, [problem = Answer->Problem] { TPrintCommand::Tell(problem); });
    Watchdog.Disarm();
}

TPrintCommand::TAnswer Probe() {
    using TState = TPrintCommand::TState;
    const TCups* const cups = TCups::Get();
    if (!cups)
        return {TState::Missing,
                std::string("The printing system's library ") + CupsLibraryFile + " is missing."};
    const auto start = std::chrono::steady_clock::now();
    const TCupsOwned<http_t> server = ConnectToCups(*cups);
    // A connection that is neither made nor refused is one that nobody answers.
    if (!server && std::chrono::steady_clock::now() - start < CupsConnectLimit)
        return {TState::Missing, CupsUnreachable(*cups)};
    if (!server ||
        !TCupsOwned<ipp_t>(
            cups->cupsDoRequest(server.get(), cups->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"), {cups}))
        return {TState::Silent, CupsSilent(*cups)};
    return {};
}

} // namespace

TPrintCommand::TPrintCommand() {
    Runs = true;
    if (const TCups* const cups = TCups::Get()) {
        // What earlier commands went without says nothing of the system now.
        TakeMissedCupsAnswer();
        Watchdog = std::make_unique<TCupsWatchdog>(CupsHostServer(*cups), cups->ippPort());
        Steps = std::make_unique<TSteps>(*Watchdog);
    }
}

TPrintCommand::~TPrintCommand() {
    Runs = false;
    Answer.reset();
    Steps.reset();
    Watchdog.reset();
    if (const TCups* const cups = TCups::Get())
        PointCupsAtHost(*cups);
}

bool TPrintCommand::Running() {
    return Runs;
}

TPrintCommand::TAnswer TPrintCommand::PrintingSystem() {
    if (!Runs)
        return Probe();
    KeepFromSlowOrSilentSystem();
    if (!Answer) {
        Answer = Probe();
        KeepFromSlowOrSilentSystem();
    }
    return *Answer;
}

TPrintCommand::TAnswer TPrintCommand::AskPrintingSystemAgain() {
    BeginStep();
    if (!Steps || !Steps->Expired()) {
        Answer.reset();
        ShieldToolkit(true);
    }
    return PrintingSystem();
}

void TPrintCommand::Tell(const std::string& text) {
    MessageBox(text, TApplication::Get().Name, {.Icon = TMessageIcon::Exclamation});
    BeginStep();
}

void TPrintCommand::BeginStep() {
    if (Steps)
        Steps->Begin();
}

void TPrintCommand::ShieldToolkit(bool printersNeeded) {
    const TCups* const cups = TCups::Get();
    if (!cups)
        return;
    if (printersNeeded && PrintingSystem().State == TState::Answers)
        PointCupsAtHost(*cups);
    else
        PointCupsAway(*cups);
}

// A step that ran out of time before is noted first: the one that follows the work starts afresh.
TPrintCommand::TOwnWork::TOwnWork() {
    KeepFromSlowOrSilentSystem();
    if (Steps)
        Steps->Pause(true);
}

TPrintCommand::TOwnWork::~TOwnWork() {
    if (Steps)
        Steps->Pause(false);
}
