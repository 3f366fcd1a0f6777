#include "platform/printing/TCupsQueue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>

namespace {

constexpr std::string_view StoppedState = "5";
constexpr int ConnectTimeout = 30000;
constexpr const char* LibraryFile = "libcups.so.2";

// The calls that a job needs
#define CUPS_CALLS(CALL)                                                                                     \
    CALL(cupsAddOption)                                                                                      \
    CALL(cupsCancelDestJob)                                                                                  \
    CALL(cupsCopyDestInfo)                                                                                   \
    CALL(cupsCreateDestJob)                                                                                  \
    CALL(cupsEncryption)                                                                                     \
    CALL(cupsFinishDestDocument)                                                                             \
    CALL(cupsFreeDestInfo)                                                                                   \
    CALL(cupsFreeDests)                                                                                      \
    CALL(cupsFreeOptions)                                                                                    \
    CALL(cupsGetNamedDest)                                                                                   \
    CALL(cupsGetOption)                                                                                      \
    CALL(cupsLastErrorString)                                                                                \
    CALL(cupsServer)                                                                                         \
    CALL(cupsStartDestDocument)                                                                              \
    CALL(cupsWriteRequestData)                                                                               \
    CALL(httpClose)                                                                                          \
    CALL(httpConnect2)                                                                                       \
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

} // namespace

std::optional<std::string> TCupsQueue::Submit(const std::string& title, std::string_view pdf,
                                              const TOptions& options) {
    const TCups* const cups = TCups::Get();
    if (!cups)
        return std::string("The printing system's library ") + LibraryFile + " is missing.";
    const auto lastError = [cups] { return std::string(cups->cupsLastErrorString()); };
    const auto closeConnection = [cups](http_t* connection) { cups->httpClose(connection); };
    const auto freeDest = [cups](cups_dest_t* dest) { cups->cupsFreeDests(1, dest); };
    const auto freeInfo = [cups](cups_dinfo_t* info) { cups->cupsFreeDestInfo(info); };

    const std::unique_ptr<http_t, decltype(closeConnection)> connection(
        cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC, cups->cupsEncryption(), 1,
                           ConnectTimeout, nullptr),
        closeConnection);
    if (!connection)
        return "The printing system at " + std::string(cups->cupsServer()) + " cannot be reached.";
    http_t* const server = connection.get();
    const std::unique_ptr<cups_dest_t, decltype(freeDest)> dest(
        cups->cupsGetNamedDest(server, Name.c_str(), nullptr), freeDest);
    if (!dest)
        return "There is no printer named " + Name + ".";
    const std::unique_ptr<cups_dinfo_t, decltype(freeInfo)> info(cups->cupsCopyDestInfo(server, dest.get()),
                                                                 freeInfo);
    if (!info)
        return "The printer " + Name + " does not answer: " + lastError() + ".";

    cups_option_t* jobOptions = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : options)
        optionCount = cups->cupsAddOption(name.c_str(), value.c_str(), optionCount, &jobOptions);
    int job = 0;
    const ipp_status_t created =
        cups->cupsCreateDestJob(server, dest.get(), info.get(), &job, title.c_str(), optionCount, jobOptions);
    cups->cupsFreeOptions(optionCount, jobOptions);
    if (created > IPP_STATUS_OK_EVENTS_COMPLETE)
        return "The printer " + Name + " refused the job: " + lastError();

    const bool handedOver =
        cups->cupsStartDestDocument(server, dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1) == HTTP_STATUS_CONTINUE &&
        cups->cupsWriteRequestData(server, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        cups->cupsFinishDestDocument(server, dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!handedOver) {
        const std::string reason = lastError();
        cups->cupsCancelDestJob(server, dest.get(), job);
        return "The job could not be handed to the printer " + Name + ": " + reason;
    }
    if (const char* state = cups->cupsGetOption("printer-state", dest->num_options, dest->options);
        state && state == StoppedState)
        return "The printer " + Name +
               " is stopped. The job waits in its queue until the printer is started.";
    return std::nullopt;
}
