#include "platform/printing/TCupsQueue.h"

#include "platform/printing/TCupsLibrary.h"
#include "platform/printing/TPrintCommand.h"

#include <cstring>
#include <span>

namespace {

constexpr int UriLength = 1024;

std::pair<std::string, std::string> QueueAndInstance(const std::string& name) {
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? std::pair{name, std::string()}
                                      : std::pair{name.substr(0, slash), name.substr(slash + 1)};
}

struct TQueueState {
    std::optional<std::string> Problem;
    bool Stopped = false;
    // Why it is stopped or refuses jobs, as its administrator put it; empty when it says nothing
    std::string Reason;
};

// Once a step of the command has waited too long on the printing system, or a question of ours went
// unanswered, each wait ends at once.
bool GivenUp() {
    return TPrintCommand::PrintingSystem().State != TPrintCommand::TState::Answers;
}

// Then that, not the error that it leaves, is the reason.
std::string Why(std::string error) {
    return GivenUp() ? TPrintCommand::PrintingSystem().Problem : error;
}

// The library's reason for a request that failed, between the words given. For one that broke off without an
// answer it has none: it names the host's error of the moment, which may be none, or the success of the
// request before. Then the printing system did not answer in time, or ended the connection.
std::string Failure(const TCups& cups, http_t* server, const std::string& before,
                    const std::string& after = "") {
    const std::string reason = cups.cupsLastErrorString();
    const bool none = cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE || reason.empty() ||
                      reason == std::strerror(0) || cups.httpError(server) == EPIPE ||
                      cups.httpError(server) == ECONNRESET;
    return Why(none ? CupsCutOff(cups) : before + reason + after);
}

// The library's own finishing takes a document for handed over where the connection ended before its
// answer came.
bool FinishDocument(const TCups& cups, http_t* server, const std::string& queue) {
    const TCupsOwned<ipp_t> answer(cups.cupsGetResponse(server, ("/printers/" + queue).c_str()), {&cups});
    return answer && cups.ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

std::string Saying(const std::string& reason) {
    return reason.empty() ? std::string() : "\nIt says: " + reason;
}

// Asked on our own connection. The library, not finding a printer, would look further on a connection
// of its own, which waits a minute for each answer.
TQueueState AskForQueue(const TCups& cups, http_t* server, const std::string& queue) {
    char uri[UriLength];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                          "/printers/%s", queue.c_str());
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted),
                       nullptr, wanted);
    const TCupsOwned<ipp_t> answer(cups.cupsDoRequest(server, request, "/"), {&cups});
    if (!answer && cups.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return {Why(CupsSilent(cups))};
    if (!answer || cups.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return {"There is no printer named " + queue + "."};
    ipp_attribute_t* const state = cups.ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* const message =
        cups.ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* const reason = message ? cups.ippGetString(message, 0, nullptr) : nullptr;
    return {std::nullopt, state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED, reason ? reason : ""};
}

// The way to a queue: the library, a connection of our own and what the queue says of itself. Where
// any of them is missing, the state says why.
struct TLink {
    const TCups* Cups = nullptr;
    TCupsOwned<http_t> Server{nullptr, {nullptr}};
    TQueueState State;
};

TLink Reach(const std::string& queue) {
    TLink link{TCups::Get()};
    if (const TPrintCommand::TAnswer system = TPrintCommand::PrintingSystem();
        system.State != TPrintCommand::TState::Answers) {
        link.State.Problem = system.Problem;
        return link;
    }
    link.Server = ConnectToCups(*link.Cups);
    if (!link.Server) {
        link.State.Problem = Why(CupsUnreachable(*link.Cups));
        return link;
    }
    link.State = AskForQueue(*link.Cups, link.Server.get(), queue);
    return link;
}

} // namespace

std::optional<std::string> TCupsQueue::DefaultName() {
    // Asked first, the printing system shows whether it answers at all.
    if (TPrintCommand::PrintingSystem().State != TPrintCommand::TState::Answers)
        return std::nullopt;
    const TCups* const cups = TCups::Get();
    const TCupsOwned<http_t> server = ConnectToCups(*cups);
    if (!server)
        return std::nullopt;
    const TCupsOwned<cups_dest_t> dest(cups->cupsGetNamedDest(server.get(), nullptr, nullptr), {cups});
    if (!dest)
        return std::nullopt;
    return dest->instance ? std::string(dest->name) + "/" + dest->instance : dest->name;
}

std::optional<std::string> TCupsQueue::Problem() const {
    return Reach(QueueAndInstance(Name).first).State.Problem;
}

TCupsQueue::TResult TCupsQueue::Submit(const std::string& title, std::string_view pdf,
                                       const TOptions& options) const {
    const auto [queue, instance] = QueueAndInstance(Name);
    const TLink link = Reach(queue);
    if (link.State.Problem)
        return {TOutcome::Failed, *link.State.Problem};
    const TCups* const cups = link.Cups;
    http_t* const server = link.Server.get();

    const TCupsOwned<cups_dest_t> dest(
        cups->cupsGetNamedDest(server, queue.c_str(), instance.empty() ? nullptr : instance.c_str()), {cups});
    if (!dest)
        return {TOutcome::Failed, Why("There is no printer named " + Name + ".")};
    const TCupsOwned<cups_dinfo_t> info(cups->cupsCopyDestInfo(server, dest.get()), {cups});
    if (!info)
        return {TOutcome::Failed, Failure(*cups, server, "The printer " + Name + " does not answer: ", ".")};

    cups_option_t* jobOptions = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : options)
        optionCount = cups->cupsAddOption(name.c_str(), value.c_str(), optionCount, &jobOptions);
    for (const cups_option_t& saved : std::span(dest->options, dest->num_options))
        if (!cups->cupsGetOption(saved.name, optionCount, jobOptions))
            optionCount = cups->cupsAddOption(saved.name, saved.value, optionCount, &jobOptions);
    int job = 0;
    const ipp_status_t created =
        cups->cupsCreateDestJob(server, dest.get(), info.get(), &job, title.c_str(), optionCount, jobOptions);
    cups->cupsFreeOptions(optionCount, jobOptions);
    if (created > IPP_STATUS_OK_EVENTS_COMPLETE)
        return {TOutcome::Failed, Failure(*cups, server, "The printer " + Name + " refused the job: ",
                                          Saying(link.State.Reason))};

    const bool handedOver =
        cups->cupsStartDestDocument(server, dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1) == HTTP_STATUS_CONTINUE &&
        cups->cupsWriteRequestData(server, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        FinishDocument(*cups, server, queue);
    if (!handedOver) {
        const std::string reason =
            Failure(*cups, server, "The job could not be handed to the printer " + Name + ": ");
        // A server that was given up on is not asked, or may not hear of it: its queue keeps what it has,
        // and ends it unfinished after a while.
        const bool cancelled =
            !GivenUp() && cups->cupsCancelDestJob(server, dest.get(), job) == IPP_STATUS_OK;
        if (!cancelled && GivenUp())
            return {TOutcome::Failed, reason + "\nThe printer's queue may still hold the job."};
        return {TOutcome::Failed, reason};
    }
    if (link.State.Stopped)
        return {TOutcome::Waiting, "The printer " + Name +
                                       " is stopped. The job prints when the printer is started." +
                                       Saying(link.State.Reason)};
    return {};
}
