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

// Where a job may be left, since the printing system was not heard to refuse or to cancel it
const std::string MayBeLeft = "\nThe printer's queue may still hold the job.";
const std::string MayHavePrinted = "\nIt may have printed: the printer's queue shows whether it did.";

// For a request that broke off without an answer, the library has no reason: it names the host's error of the
// moment, which may be none, or the success of the request before, or its own failure to read an answer that
// was cut short. Then the printing system did not answer in time, or ended the connection.
bool Unanswered(const TCups& cups, http_t* server) {
    const std::string reason = cups.cupsLastErrorString();
    return GivenUp() || cups.cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE || reason.empty() ||
           reason == std::strerror(0) || cups.httpError(server) != 0;
}

// The library's reason for a request that failed, between the words given
std::string Failure(const TCups& cups, http_t* server, const std::string& before,
                    const std::string& after = "") {
    return Why(Unanswered(cups, server) ? CupsCutOff(cups) : before + cups.cupsLastErrorString() + after);
}

// Why a question about the printer failed: the silence of the printing system, or the library's reason
std::string PrinterDoesNotAnswer(const TCups& cups, http_t* server, const std::string& printer) {
    return Failure(cups, server, "The printer " + printer + " does not answer: ", ".");
}

// The printing system's answer that there is no such printer
bool NotFound(const TCups& cups) {
    return cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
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

// A queue that was stopped as the job began may hold what it took of the job, whatever became of the rest.
std::string WhereStopped(const std::string& name, const TQueueState& state) {
    return state.Stopped ? "\nThe printer " + name + " is stopped." + Saying(state.Reason) : "";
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
    if (!answer && !NotFound(cups))
        return {PrinterDoesNotAnswer(cups, server, queue)};
    if (!answer || cups.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return {"There is no printer named " + queue + "."};
    ipp_attribute_t* const state = cups.ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* const message =
        cups.ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* const reason = message ? cups.ippGetString(message, 0, nullptr) : nullptr;
    return {std::nullopt, state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED, reason ? reason : ""};
}

// How many documents the queue holds of a job: none where the document did not come whole. Nothing where the
// queue does not say.
std::optional<int> DocumentsOf(const TCups& cups, http_t* server, int job) {
    char uri[UriLength];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d",
                          job);
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "number-of-documents");
    const TCupsOwned<ipp_t> answer(cups.cupsDoRequest(server, request, "/"), {&cups});
    ipp_attribute_t* const count =
        answer ? cups.ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER) : nullptr;
    return count ? std::optional(cups.ippGetInteger(count, 0)) : std::nullopt;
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

// The options of the printer's instance fill in what the given ones leave open.
ipp_status_t CreateJob(const TCups& cups, http_t* server, cups_dest_t& dest, cups_dinfo_t& info,
                       const std::string& title, const TCupsQueue::TOptions& options, int& job) {
    cups_option_t* jobOptions = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : options)
        optionCount = cups.cupsAddOption(name.c_str(), value.c_str(), optionCount, &jobOptions);
    for (const cups_option_t& saved : std::span(dest.options, dest.num_options))
        if (!cups.cupsGetOption(saved.name, optionCount, jobOptions))
            optionCount = cups.cupsAddOption(saved.name, saved.value, optionCount, &jobOptions);
    const ipp_status_t created =
        cups.cupsCreateDestJob(server, &dest, &info, &job, title.c_str(), optionCount, jobOptions);
    cups.cupsFreeOptions(optionCount, jobOptions);
    return created;
}

// Nothing where the queue took the document and said so. Where its answer is missing, the queue may have the
// document all the same: a system that still answers is asked, and one that does not may have had every byte
// that was written.
std::optional<TCupsQueue::TResult> HandOver(const TCups& cups, http_t* server, cups_dest_t& dest,
                                            cups_dinfo_t& info, const std::string& name,
                                            const std::string& title, std::string_view pdf, int job) {
    using TResult = TCupsQueue::TResult;
    using TOutcome = TCupsQueue::TOutcome;
    const bool written = cups.cupsStartDestDocument(server, &dest, &info, job, title.c_str(), CUPS_FORMAT_PDF,
                                                    0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                         cups.cupsWriteRequestData(server, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    if (written && FinishDocument(cups, server, QueueAndInstance(name).first))
        return std::nullopt;
    const bool unanswered = Unanswered(cups, server);
    const std::string reason =
        Failure(cups, server, "The job could not be handed to the printer " + name + ": ");
    const std::optional<int> documents =
        unanswered && !GivenUp() ? DocumentsOf(cups, server, job) : std::nullopt;
    // Such a queue may also hold the job without its document: it cannot be told from one whose answer was
    // lost.
    if (unanswered && (documents ? *documents > 0 : written))
        return TResult{TOutcome::Unconfirmed, reason + MayHavePrinted + MayBeLeft};
    // A server that was given up on is not asked, or may not hear of it: its queue keeps what it has, and
    // ends it unfinished after a while.
    const bool cancelled = !GivenUp() && cups.cupsCancelDestJob(server, &dest, job) == IPP_STATUS_OK;
    return TResult{TOutcome::Failed, reason + (cancelled ? "" : MayBeLeft)};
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
    if (!dest && !NotFound(*cups))
        return {TOutcome::Failed, PrinterDoesNotAnswer(*cups, server, Name)};
    if (!dest)
        return {TOutcome::Failed, Why("There is no printer named " + Name + ".")};
    const TCupsOwned<cups_dinfo_t> info(cups->cupsCopyDestInfo(server, dest.get()), {cups});
    if (!info)
        return {TOutcome::Failed, PrinterDoesNotAnswer(*cups, server, Name)};

    int job = 0;
    if (CreateJob(*cups, server, *dest, *info, title, options, job) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // An answer that never came may have been lost after the job was made.
        const bool unanswered = Unanswered(*cups, server);
        return {TOutcome::Failed, Failure(*cups, server, "The printer " + Name + " refused the job: ",
                                          link.State.Stopped ? "" : Saying(link.State.Reason)) +
                                      WhereStopped(Name, link.State) + (unanswered ? MayBeLeft : "")};
    }
    if (const std::optional<TResult> unsent = HandOver(*cups, server, *dest, *info, Name, title, pdf, job))
        return TResult{unsent->Outcome, unsent->Text + WhereStopped(Name, link.State)};
    if (link.State.Stopped)
        return {TOutcome::Waiting, "The printer " + Name +
                                       " is stopped. The job prints when the printer is started." +
                                       Saying(link.State.Reason)};
    return {};
}
