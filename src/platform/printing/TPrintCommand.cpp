#include "platform/printing/TPrintCommand.h"

#include "platform/printing/TCupsLibrary.h"

#include <optional>

namespace {

bool Runs = false;
std::optional<TPrintCommand::TAnswer> Answer;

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
}

TPrintCommand::~TPrintCommand() {
    Runs = false;
    Answer.reset();
    if (const TCups* const cups = TCups::Get())
        PointCupsAtHost(*cups);
}

bool TPrintCommand::Running() {
    return Runs;
}

TPrintCommand::TAnswer TPrintCommand::PrintingSystem() {
    if (!Runs)
        return Probe();
    if (!Answer)
        Answer = Probe();
    return *Answer;
}

TPrintCommand::TAnswer TPrintCommand::AskPrintingSystemAgain() {
    Answer.reset();
    ShieldToolkit(true);
    return PrintingSystem();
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
