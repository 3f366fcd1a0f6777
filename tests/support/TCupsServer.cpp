#include "support/TCupsServer.h"

#include "support/THome.h"

#include <QProcess>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <span>

namespace {

constexpr const char* PdfPrinter = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
constexpr auto Patience = std::chrono::seconds(30);
// More than a listening socket without a backlog takes
constexpr int QueueFillers = 2;

sockaddr_un AddressOf(const std::string& socketPath) {
    sockaddr_un address{.sun_family = AF_UNIX};
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// Connects rather than looking for the file, since a socket's file can outlast the process that
// listened on it.
bool Answers(const std::string& socketPath) {
    const sockaddr_un address = AddressOf(socketPath);
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// The test's own questions go straight to the server, not through a relay.
http_t* Reach(const std::string& socketPath) {
    return httpConnect2(socketPath.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 30000,
                        nullptr);
}

int CopiesOf(http_t* server, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    // The library frees the request itself; only the response is left to delete.
    ipp_t* response = cupsDoRequest(server, request, "/");
    if (!response)
        ADD_FAILURE() << "The printing server did not answer for job " << job << ": "
                      << cupsLastErrorString();
    ipp_attribute_t* copies = ippFindAttribute(response, "copies", IPP_TAG_INTEGER);
    const int count = copies ? ippGetInteger(copies, 0) : 1;
    ippDelete(response);
    return count;
}

void UseServer(const std::string& server) {
    setenv("CUPS_SERVER", server.c_str(), true);
    // The library keeps the server that it was first given.
    cupsSetServer(nullptr);
}

std::vector<std::string> WithReason(const std::string& queue, const std::string& reason) {
    return reason.empty() ? std::vector{queue} : std::vector<std::string>{"-r", reason, queue};
}

} // namespace

TCupsServer::TCupsServer() {
    // The server's filters run as another user, who must reach its files.
    chmod(Root.path().toLocal8Bit(), 0755);
    const std::string root = Root.path().toStdString();
    for (const char* directory : {"output", "spool/tmp", "cache", "state"}) {
        std::filesystem::create_directories(PathOf(directory));
        chmod(PathOf(directory).c_str(), 01777);
    }
    // Everything is allowed to everyone, so the admin commands need no password. The kept job
    // files and history are what Jobs reads after the jobs have ended.
    WriteFile(PathOf("cupsd.conf"),
              "Listen " + PathOf("sock") +
                  "\nLogLevel warn\nDirtyCleanInterval 0\nBrowsing No\nWebInterface No\nDefaultShared No\n"
                  "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                  "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                  "</Limit>\n</Policy>\n");
    WriteFile(PathOf("cups-files.conf"),
              "ServerRoot " + root + "\nRequestRoot " + PathOf("spool") + "\nTempDir " + PathOf("spool/tmp") +
                  "\nCacheDir " + PathOf("cache") + "\nStateDir " + PathOf("state") + "\nErrorLog " +
                  PathOf("error_log") + "\nAccessLog " + PathOf("access_log") + "\nPageLog " +
                  PathOf("page_log") + "\nPrintcap " + PathOf("printcap") + "\nFileDevice Yes\n");

    Launch();
}

void TCupsServer::Launch() {
    const std::string conf = PathOf("cupsd.conf"), files = PathOf("cups-files.conf");
    Server = fork();
    if (Server == 0) {
        // Set in the child, since fork does not pass it on; it holds across the exec and ends the
        // server when its parent dies.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // In the foreground the server keeps the process id that fork returned, which Shutdown
        // signals and waits for.
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!Answers(PathOf("sock")) && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(20);
    if (!Answers(PathOf("sock")))
        ADD_FAILURE() << "The printing server did not start:\n" << ReadFile(PathOf("error_log"));
    UseServer(PathOf("sock"));
}

TCupsServer::~TCupsServer() {
    // The relay's thread goes before the server that it connects to, and the variable is set last,
    // so that later code in the process finds no server.
    Relay.reset();
    Shutdown();
    EndSilence();
    if (!UserOptions.empty())
        std::filesystem::remove(UserOptions);
    UseServer(NoPrintingServer);
}

void TCupsServer::Shutdown() {
    // No server is running, or fork failed. Signalling 0 or -1 would reach the whole process group
    // or every process that may be signalled.
    if (Server <= 0)
        return;
    kill(Server, SIGTERM);
    waitpid(Server, nullptr, 0);
    Server = 0;
}

std::string TCupsServer::PathOf(const std::string& name) const {
    return Root.filePath(QString::fromStdString(name)).toStdString();
}

// The option -h with the socket's path sends the command to this server whatever CUPS_SERVER says,
// so queues can be changed behind a relay.
void TCupsServer::Admin(const std::string& program, const std::vector<std::string>& arguments) const {
    QProcess admin;
    QStringList list{"-h", QString::fromStdString(PathOf("sock"))};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    admin.start(QString::fromStdString(program), list);
    admin.waitForFinished();
    EXPECT_EQ(admin.exitCode(), 0) << program << ": " << admin.readAllStandardError().toStdString();
}

void TCupsServer::AddQueue(const std::string& name) {
    // Placed after -p, -E enables the queue and lets it accept jobs; before it, it would ask for
    // encryption.
    Admin("lpadmin", {"-p", name, "-E", "-v", "file://" + PathOf("output/" + name), "-P", PdfPrinter});
}

void TCupsServer::SetDefault(const std::string& name) {
    Admin("lpadmin", {"-d", name});
}

void TCupsServer::RemoveQueue(const std::string& name) {
    Admin("lpadmin", {"-x", name});
}

void TCupsServer::StopQueue(const std::string& name, const std::string& reason) {
    Admin("cupsdisable", WithReason(name, reason));
}

void TCupsServer::StartQueue(const std::string& name) {
    Admin("cupsenable", {name});
}

void TCupsServer::AddDefaultInstance(const std::string& name, const std::string& options) {
    // The process's own home: the printing library reads it once, when it is first used.
    UserOptions = std::string(std::getenv("HOME")) + "/.cups/lpoptions";
    WriteFile(UserOptions, "Default " + name + " " + options + "\n");
}

void TCupsServer::FallSilent() {
    Shutdown();
    // bind fails where a file of that name exists, so one left by the server has to go first.
    std::filesystem::remove(PathOf("sock"));
    const sockaddr_un address = AddressOf(PathOf("sock"));
    const int listener = SilentSockets.emplace_back(socket(AF_UNIX, SOCK_STREAM, 0));
    // The system completes connections into the backlog though nobody accepts them, so a client
    // connects, sends its request and waits.
    const bool listening = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           listen(listener, SOMAXCONN) == 0;
    EXPECT_TRUE(listening) << std::strerror(errno);
}

// A queue of waiting connections that is full drops each new one unanswered, and its connecting goes
// on until it gives up.
void TCupsServer::SwallowConnections() {
    Shutdown();
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const int listener = SilentSockets.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
    const bool listening = bind(listener, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                           listen(listener, 0) == 0 &&
                           getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ASSERT_TRUE(listening) << std::strerror(errno);
    // Nonblocking, since the later fillers may never be connected; they stay open in SilentSockets
    // to keep the queue full.
    for (int filler = 0; filler < QueueFillers; ++filler)
        connect(SilentSockets.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)),
                reinterpret_cast<const sockaddr*>(&address), length);
    UseServer("127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
}

void TCupsServer::EndSilence() {
    Relay.reset();
    // The exchange empties the list, so a second call closes no descriptor twice. After FallSilent
    // the socket's file remains, and connecting to it is refused.
    for (const int socket : std::exchange(SilentSockets, {}))
        close(socket);
}

// For a server that has already ended: Launch overwrites its process id. The queues return because
// the configuration directory is kept, and Launch points the program back at the socket, away from
// any relay or port.
void TCupsServer::Resume() {
    EndSilence();
    std::filesystem::remove(PathOf("sock"));
    Launch();
}

void TCupsServer::RefuseJobs(const std::string& name, const std::string& reason) {
    Admin("cupsreject", WithReason(name, reason));
}

// Asks again every 50 ms until each job is canceled, aborted or completed, the states with the
// highest numbers. After 30 seconds it returns the list as it stands, with jobs that may still be
// waiting.
std::vector<TCupsServer::Job> TCupsServer::Jobs() const {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    const std::unique_ptr<http_t, decltype(&httpClose)> server(Reach(PathOf("sock")), httpClose);
    for (;;) {
        cups_job_t* list = nullptr;
        const int answer = cupsGetJobs2(server.get(), &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
        // An unanswered question must not pass for a server without jobs.
        if (answer < 0) {
            ADD_FAILURE() << "The printing server did not say which jobs it has: " << cupsLastErrorString();
            return {};
        }
        const int count = answer;
        const std::span all(list, count);
        const bool ended =
            std::ranges::all_of(all, [](const cups_job_t& job) { return job.state >= IPP_JSTATE_CANCELED; });
        if (!ended && std::chrono::steady_clock::now() < deadline) {
            cupsFreeJobs(count, list);
            QThread::msleep(50);
            continue;
        }
        std::ranges::sort(all, {}, &cups_job_t::id);
        std::vector<Job> jobs;
        for (const cups_job_t& job : all) {
            char document[32];
            // The first document of job 7 is spool/d00007-001.
            std::snprintf(document, sizeof document, "spool/d%05d-001", job.id);
            jobs.push_back({job.dest, job.title, CopiesOf(server.get(), job.id), ReadFile(PathOf(document))});
        }
        cupsFreeJobs(count, list);
        return jobs;
    }
}

std::string TCupsServer::Output(const std::string& queue) const {
    return ReadFile(PathOf("output/" + queue));
}

// The reference holds until the relay is replaced or dropped; EndSilence, Resume and the
// destructor drop it.
TCupsRelay& TCupsServer::PutRelayInFront() {
    Relay = std::make_unique<TCupsRelay>(PathOf("sock"));
    UseServer(Relay->Address());
    return *Relay;
}

std::string TCupsServer::Address() const {
    return std::getenv("CUPS_SERVER");
}

void TCupsServer::PointAtNoListener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const int unused = socket(AF_INET, SOCK_STREAM, 0);
    const bool bound = bind(unused, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                       getsockname(unused, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Closed without ever listening, the port that the system just chose refuses connections.
    close(unused);
    ASSERT_TRUE(bound) << std::strerror(errno);
    UseServer("127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
}
