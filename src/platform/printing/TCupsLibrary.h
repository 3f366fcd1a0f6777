// The host's printing library, loaded for the first print command that needs it: linked to the program,
// it would slow every start for the sake of a few printouts. The toolkit's printing support uses the
// same library, and so follows the server that it is pointed at.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <memory>
#include <string>

// The calls that the print commands need
#define CUPS_CALLS(CALL)                                                                                     \
    CALL(cupsAddOption)                                                                                      \
    CALL(cupsCancelDestJob)                                                                                  \
    CALL(cupsCopyDestInfo)                                                                                   \
    CALL(cupsCreateDestJob)                                                                                  \
    CALL(cupsDoRequest)                                                                                      \
    CALL(cupsEncryption)                                                                                     \
    CALL(cupsFreeDestInfo)                                                                                   \
    CALL(cupsFreeDests)                                                                                      \
    CALL(cupsFreeOptions)                                                                                    \
    CALL(cupsGetNamedDest)                                                                                   \
    CALL(cupsGetOption)                                                                                      \
    CALL(cupsGetResponse)                                                                                    \
    CALL(cupsLastError)                                                                                      \
    CALL(cupsLastErrorString)                                                                                \
    CALL(cupsServer)                                                                                         \
    CALL(cupsSetServer)                                                                                      \
    CALL(cupsStartDestDocument)                                                                              \
    CALL(cupsWriteRequestData)                                                                               \
    CALL(httpAssembleURIf)                                                                                   \
    CALL(httpClose)                                                                                          \
    CALL(httpConnect2)                                                                                       \
    CALL(httpError)                                                                                          \
    CALL(httpSetTimeout)                                                                                     \
    CALL(ippAddString)                                                                                       \
    CALL(ippAddStrings)                                                                                      \
    CALL(ippDelete)                                                                                          \
    CALL(ippFindAttribute)                                                                                   \
    CALL(ippGetInteger)                                                                                      \
    CALL(ippGetStatusCode)                                                                                   \
    CALL(ippGetString)                                                                                       \
    CALL(ippNewRequest)                                                                                      \
    CALL(ippPort)

struct TCups {
#define DECLARE_CALL(name) decltype(&::name) name = nullptr;
    CUPS_CALLS(DECLARE_CALL)
#undef DECLARE_CALL

    // Null when the host has no such library
    static const TCups* Get();
};

constexpr const char* CupsLibraryFile = "libcups.so.2";

struct TCupsCloser {
    const TCups* Cups;
    void operator()(http_t* connection) const { Cups->httpClose(connection); }
    void operator()(cups_dest_t* dest) const { Cups->cupsFreeDests(1, dest); }
    void operator()(cups_dinfo_t* info) const { Cups->cupsFreeDestInfo(info); }
    void operator()(ipp_t* message) const { Cups->ippDelete(message); }
};
template <class T> using TCupsOwned = std::unique_ptr<T, TCupsCloser>;

// How long a connection may take to be made. One that takes all of it was let wait, not refused.
constexpr std::chrono::milliseconds CupsConnectLimit{5000};

// The library's own connection waits a minute for each answer; ours gives up after a few seconds. It goes
// to the host's server, even while the library is pointed away from it.
TCupsOwned<http_t> ConnectToCups(const TCups& cups);
// Whether a question on one of those connections went without its answer since this was last asked. The
// library then takes the request for failed with no reason, or even for done.
bool TakeMissedCupsAnswer();
// The server that the host names: a host, whose port is the library's, or the path of a local socket
std::string CupsHostServer(const TCups& cups);
// Whether the user or the host's settings named a server, rather than the library finding none of its
// own. A local socket that is not there is none.
bool CupsServerNamed(const TCups& cups);

// What the print commands say of a server that refuses the connection, of one that lets it wait, and of
// one whose answers took longer than a step of a command may wait
std::string CupsUnreachable(const TCups& cups);
std::string CupsSilent(const TCups& cups);
std::string CupsSlow(const TCups& cups);
// And of one that ended the connection in the middle of a request
std::string CupsCutOff(const TCups& cups);

// While pointed away, each question that the library asks on a connection of its own fails at once.
void PointCupsAway(const TCups& cups);
void PointCupsAtHost(const TCups& cups);
