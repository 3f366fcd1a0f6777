#include "platform/printing/TCupsWatchdog.h"

#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

// How soon a connection that the printing library makes anew, after one was shut down, is shut down too
constexpr std::chrono::milliseconds ShutdownInterval{10};

using TAddress6 = std::array<std::uint32_t, 4>;

// Where the printing system is: a local socket, or the addresses of its host
struct TPeers {
    std::string SocketPath;
    std::vector<std::uint32_t> Inet4;
    std::vector<TAddress6> Inet6;
    int Port = 0;
};

TPeers Resolve(const std::string& server, int port) {
    TPeers peers{.Port = port};
    if (server.starts_with('/')) {
        peers.SocketPath = server;
        return peers;
    }
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.c_str(), nullptr, &hints, &found) != 0)
        return peers;
    for (const addrinfo* address = found; address; address = address->ai_next)
        if (address->ai_family == AF_INET) {
            peers.Inet4.push_back(reinterpret_cast<const sockaddr_in*>(address->ai_addr)->sin_addr.s_addr);
        } else if (address->ai_family == AF_INET6) {
            TAddress6 words;
            std::memcpy(words.data(), &reinterpret_cast<const sockaddr_in6*>(address->ai_addr)->sin6_addr,
                        sizeof words);
            peers.Inet6.push_back(words);
        }
    freeaddrinfo(found);
    return peers;
}

std::optional<std::uint32_t> Hex(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The kernel's table lists each socket with its peer's address as the words in memory, in hexadecimal,
// and the port as a number: "0100007F:0277".
bool IsPeer(std::string_view remote, const TPeers& peers) {
    const std::size_t colon = remote.find(':');
    if (colon == std::string_view::npos || Hex(remote.substr(colon + 1)) != std::uint32_t(peers.Port))
        return false;
    const std::string_view address = remote.substr(0, colon);
    if (address.size() == 8) {
        const auto word = Hex(address);
        return word && std::ranges::find(peers.Inet4, *word) != peers.Inet4.end();
    }
    if (address.size() != 32)
        return false;
    TAddress6 words;
    for (std::size_t word = 0; word < words.size(); ++word) {
        const auto value = Hex(address.substr(word * 8, 8));
        if (!value)
            return false;
        words[word] = *value;
    }
    return std::ranges::find(peers.Inet6, words) != peers.Inet6.end();
}

// Both those that are connected and those that are still connecting, which have no peer to ask for
std::set<ino_t> TcpSocketsTo(const TPeers& peers) {
    std::set<ino_t> sockets;
    if (peers.Inet4.empty() && peers.Inet6.empty())
        return sockets;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, user, timeout;
            ino_t inode = 0;
            if (fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >>
                    timeout >> inode &&
                IsPeer(remote, peers))
                sockets.insert(inode);
        }
    }
    return sockets;
}

bool IsLocalPeer(int socket, const std::string& path) {
    sockaddr_un peer{};
    socklen_t length = sizeof peer;
    return !path.empty() && getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0 &&
           peer.sun_family == AF_UNIX && path == peer.sun_path;
}

// Each socket is looked at through a copy of its descriptor, so that what is shut down is what was looked
// at, even where the program closes the descriptor meanwhile and opens another under its number.
void ShutDownConnections(const TPeers& peers) {
    const std::set<ino_t> tcp = TcpSocketsTo(peers);
    DIR* const descriptors = opendir("/proc/self/fd");
    if (!descriptors)
        return;
    while (const dirent* entry = readdir(descriptors)) {
        if (entry->d_name[0] == '.')
            continue;
        const int copy = fcntl(std::atoi(entry->d_name), F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            continue;
        struct stat status {};
        if (fstat(copy, &status) == 0 && S_ISSOCK(status.st_mode) &&
            (tcp.contains(status.st_ino) || IsLocalPeer(copy, peers.SocketPath)))
            shutdown(copy, SHUT_RDWR);
        close(copy);
    }
    closedir(descriptors);
}

} // namespace

TCupsWatchdog::TCupsWatchdog(std::string server, int port)
    : Server(std::move(server)), Port(port), Guardian([this] { Guard(); }) {}

TCupsWatchdog::~TCupsWatchdog() {
    {
        const std::lock_guard lock(Lock);
        Done = true;
    }
    Changed.notify_all();
    Guardian.join();
}

bool TCupsWatchdog::Arm() {
    {
        const std::lock_guard lock(Lock);
        if (Armed)
            return false;
        Armed = true;
        Late = false;
        Deadline = std::chrono::steady_clock::now() + StepLimit;
    }
    Changed.notify_all();
    return true;
}

void TCupsWatchdog::Disarm() {
    {
        const std::lock_guard lock(Lock);
        Armed = false;
    }
    Changed.notify_all();
}

void TCupsWatchdog::Guard() {
    // Asked here, since a name may take a while to look up
    const TPeers peers = Resolve(Server, Port);
    std::unique_lock lock(Lock);
    while (!Done) {
        if (!Armed) {
            Changed.wait(lock);
        } else if (!Late) {
            Changed.wait_until(lock, Deadline);
            Late = Armed && std::chrono::steady_clock::now() >= Deadline;
        } else {
            lock.unlock();
            ShutDownConnections(peers);
            lock.lock();
            Changed.wait_for(lock, ShutdownInterval, [this] { return Done || !Armed; });
        }
    }
}
