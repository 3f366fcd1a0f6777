#include "platform/printing/TCupsQueue.h"

#include <cups/cups.h>

#include <memory>

namespace {

constexpr std::string_view StoppedState = "5";

constexpr int ConnectTimeout = 30000;

struct TConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};
struct TDestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct TInfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

std::string LastError() {
    return cupsLastErrorString();
}

} // namespace

std::optional<std::string> TCupsQueue::Submit(const std::string& title, std::string_view pdf,
                                              const TOptions& options) {
    const std::unique_ptr<http_t, TConnectionClose> connection(httpConnect2(
        cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeout, nullptr));
    if (!connection)
        return "The printing system at " + std::string(cupsServer()) + " cannot be reached.";
    http_t* const server = connection.get();
    const std::unique_ptr<cups_dest_t, TDestFree> dest(cupsGetNamedDest(server, Name.c_str(), nullptr));
    if (!dest)
        return "There is no printer named " + Name + ".";
    const std::unique_ptr<cups_dinfo_t, TInfoFree> info(cupsCopyDestInfo(server, dest.get()));
    if (!info)
        return "The printer " + Name + " does not answer: " + LastError() + ".";

    cups_option_t* jobOptions = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : options)
        optionCount = cupsAddOption(name.c_str(), value.c_str(), optionCount, &jobOptions);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(server, dest.get(), info.get(), &job, title.c_str(), optionCount, jobOptions);
    cupsFreeOptions(optionCount, jobOptions);
    if (created > IPP_STATUS_OK_EVENTS_COMPLETE)
        return "The printer " + Name + " refused the job: " + LastError();

    const bool handedOver =
        cupsStartDestDocument(server, dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(server, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        cupsFinishDestDocument(server, dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!handedOver) {
        const std::string reason = LastError();
        cupsCancelDestJob(server, dest.get(), job);
        return "The job could not be handed to the printer " + Name + ": " + reason;
    }
    if (const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
        state && state == StoppedState)
        return "The printer " + Name +
               " is stopped. The job waits in its queue until the printer is started.";
    return std::nullopt;
}
