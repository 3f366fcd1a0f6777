#include "platform/printing/TCupsQueue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <span>

namespace {

constexpr int ConnectMilliseconds = 5000;
constexpr double AnswerSeconds = 5;
constexpr int UriLength = 1024;
constexpr const char* LibraryFile = "libcups.so.2";

// The calls that a job needs
#define CUPS_CALLS(CALL)                                                                                     \
    CALL(cupsAddOption)                                                                                      \
    CALL(cupsCancelDestJob)                                                                                  \
    CALL(cupsCopyDestInfo)                                                                                   \
    CALL(cupsCreateDestJob)                                                                                  \
    CALL(cupsDoRequest)                                                                                      \
    CALL(cupsEncryption)                                                                                     \
    CALL(cupsFinishDestDocument)                                                                             \
    CALL(cupsFreeDestInfo)                                                                                   \
    CALL(cupsFreeDests)                                                                                      \
    CALL(cupsFreeOptions)                                                                                    \
    CALL(cupsGetNamedDest)                                                                                   \
    CALL(cupsGetOption)                                                                                      \
    CALL(cupsLastError)                                                                                      \
    CALL(cupsLastErrorString)                                                                                \
    CALL(cupsServer)                                                                                         \
    CALL(cupsStartDestDocument)                                                                              \
    CALL(cupsWriteRequestData)                                                                               \
    CALL(httpAssembleURIf)                                                                                   \
    CALL(httpClose)                                                                                          \
    CALL(httpConnect2)                                                                                       \
    CALL(httpSetTimeout)                                                                                     \
    CALL(ippAddString)                                                                                       \
    CALL(ippDelete)                                                                                          \
    CALL(ippFindAttribute)                                                                                   \
    CALL(ippGetInteger)                                                                                      \
    CALL(ippGetStatusCode)                                                                                   \
    CALL(ippNewRequest)                                                                                      \
    CALL(ippPort)

// The printing system's library is loaded for the first job that goes to a queue: linked to the
// program, it would slow every start for the sake of a few printouts.
struct TCups {
#define DECLARE_CALL(name) decltype(&::name) name = nullptr;
    CUPS_CALLS(DECLARE_CALL)
#undef DECLARE_CALL

    // Null when the host has no such library
    static const TCups* Get() {
        static const std::unique_ptr<const TCups> library = Load();
        return library.get();
    }

private:
    static std::unique_ptr<const TCups> Load() {
        void* handle = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        auto library = std::make_unique<TCups>();
        bool complete = true;
#define FIND_CALL(name)                                                                                      \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                               \
    complete = complete && library->name;
        CUPS_CALLS(FIND_CALL)
#undef FIND_CALL
        return complete ? std::move(library) : nullptr;
    }
};

// Each answer that is late ends its request, rather than the wait starting over.
int GiveUp(http_t*, void*) {
    return 0;
}

struct TCloser {
    const TCups* Cups;
    void operator()(http_t* connection) const { Cups->httpClose(connection); }
    void operator()(cups_dest_t* dest) const { Cups->cupsFreeDests(1, dest); }
    void operator()(cups_dinfo_t* info) const { Cups->cupsFreeDestInfo(info); }
    void operator()(ipp_t* message) const { Cups->ippDelete(message); }
};
template <class T> using TOwned = std::unique_ptr<T, TCloser>;

// The library's own connection waits a minute for each answer; ours gives up sooner.
TOwned<http_t> Connect(const TCups& cups) {
    TOwned<http_t> connection(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                                cups.cupsEncryption(), 1, ConnectMilliseconds, nullptr),
                              {&cups});
    if (connection)
        cups.httpSetTimeout(connection.get(), AnswerSeconds, GiveUp, nullptr);
    return connection;
}

std::pair<std::string, std::string> QueueAndInstance(const std::string& name) {
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? std::pair{name, std::string()}
                                      : std::pair{name.substr(0, slash), name.substr(slash + 1)};
}

struct TQueueState {
    std::optional<std::string> Problem;
    bool Stopped = false;
};

// Asked on our own connection. The library, not finding a printer, would look further on a connection
// of its own, which waits a minute for each answer.
TQueueState AskForQueue(const TCups& cups, http_t* server, const std::string& queue) {
    char uri[UriLength];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                          "/printers/%s", queue.c_str());
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-state");
    const TOwned<ipp_t> answer(cups.cupsDoRequest(server, request, "/"), {&cups});
    if (!answer && cups.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return {"The printing system at " + std::string(cups.cupsServer()) + " does not answer."};
    if (!answer || cups.ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return {"There is no printer named " + queue + "."};
    ipp_attribute_t* const state = cups.ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM);
    return {std::nullopt, state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED};
}

// The way to a queue: the library, a connection of our own and what the queue says of itself. Where
// any of them is missing, the state says why.
struct TLink {
    const TCups* Cups = nullptr;
    TOwned<http_t> Server{nullptr, {nullptr}};
    TQueueState State;
};

TLink Reach(const std::string& queue) {
    TLink link{TCups::Get()};
    if (!link.Cups) {
        link.State.Problem = std::string("The printing system's library ") + LibraryFile + " is missing.";
        return link;
    }
    link.Server = Connect(*link.Cups);
    if (!link.Server) {
        link.State.Problem =
            "The printing system at " + std::string(link.Cups->cupsServer()) + " cannot be reached.";
        return link;
    }
    link.State = AskForQueue(*link.Cups, link.Server.get(), queue);
    return link;
}

} // namespace

std::optional<std::string> TCupsQueue::DefaultName() {
    const TCups* const cups = TCups::Get();
    if (!cups)
        return std::nullopt;
    const TOwned<http_t> server = Connect(*cups);
    // Asked first on our own connection, the printing system shows whether it answers at all.
    if (!server ||
        !TOwned<ipp_t>(cups->cupsDoRequest(server.get(), cups->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"),
                       {cups}))
        return std::nullopt;
    const TOwned<cups_dest_t> dest(cups->cupsGetNamedDest(server.get(), nullptr, nullptr), {cups});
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
    const auto lastError = [cups] { return std::string(cups->cupsLastErrorString()); };

    const TOwned<cups_dest_t> dest(
        cups->cupsGetNamedDest(server, queue.c_str(), instance.empty() ? nullptr : instance.c_str()), {cups});
    if (!dest)
        return {TOutcome::Failed, "There is no printer named " + Name + "."};
    const TOwned<cups_dinfo_t> info(cups->cupsCopyDestInfo(server, dest.get()), {cups});
    if (!info)
        return {TOutcome::Failed, "The printer " + Name + " does not answer: " + lastError() + "."};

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
        return {TOutcome::Failed, "The printer " + Name + " refused the job: " + lastError()};

    const bool handedOver =
        cups->cupsStartDestDocument(server, dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1) == HTTP_STATUS_CONTINUE &&
        cups->cupsWriteRequestData(server, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        cups->cupsFinishDestDocument(server, dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!handedOver) {
        const std::string reason = lastError();
        cups->cupsCancelDestJob(server, dest.get(), job);
        return {TOutcome::Failed, "The job could not be handed to the printer " + Name + ": " + reason};
    }
    if (link.State.Stopped)
        return {TOutcome::Waiting,
                "The printer " + Name + " is stopped. The job prints when the printer is started."};
    return {};
}
