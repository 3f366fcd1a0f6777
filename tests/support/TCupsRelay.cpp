/*
 * Relays bytes between clients on a loopback TCP port and the server's local socket, and bends the
 * answers as the plan says. One thread polls a wake pipe, the listener and both ends of each link;
 * client bytes go through Pass at once, while server bytes go through Answer, which mostly queues
 * them in Held with a due time, to be sent at the end of a round. Only that thread touches the
 * links while it runs, so Follow and the destructor reach it by a byte in the pipe. The lock
 * covers the plan, the count of accepted connections and the silence flag.
 */
#include "support/TCupsRelay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::size_t ChunkSize = 65536;
// Between two bytes of a trickled answer: less than a client waits for the next one
constexpr std::chrono::milliseconds TrickleInterval{500};
const std::string HeaderEnd = "\r\n\r\n";
// What the relay's thread is woken with
constexpr char StopSign = 0, DropSign = 1;

int ConnectTo(const std::string& socketPath) {
    sockaddr_un address{.sun_family = AF_UNIX};
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return server;
    close(server);
    return -1;
}

// Blocks until all is written, or gives up without a word when the other side is gone.
// MSG_NOSIGNAL keeps such a write from ending the test's process with SIGPIPE.
void SendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return;
        sent += std::size_t(written);
    }
}

} // namespace

struct TCupsRelay::TLink {
    int Client = -1;
    // None where the relay answers in the server's place, or never answers
    int Server = -1;
    bool Answers = false;
    bool ServerEnded = false;
    // What the client is still to be given, and when
    std::deque<std::pair<TClock::time_point, std::string>> Held;
    // The client's last bytes, in which a point of the plan may have begun
    std::string Recent;
    // Whether the client has sent the bytes after which the server's answers meet their fate
    bool Doomed = false;
    // The beginning of an answer that is to be cut after its header
    std::string Header;

    // Hands the client's bytes to the server: all of them, or those before the point of silence, from which
    // on the server hears and says nothing more. Says whether the point came.
    bool Pass(const std::string& bytes, const TPlan& plan) {
        const std::string seen = Recent + bytes;
        const std::size_t before = Recent.size();
        std::size_t longest = plan.AnswersAfter.size();
        for (const std::string& silent : plan.SilentFrom)
            longest = std::max(longest, silent.size());
        // A point may be split between two reads, so one byte less than the longest pattern is
        // kept: for a pattern of 4 bytes, the last 3. Without any pattern, the inner max keeps the
        // subtraction from wrapping below zero, and nothing is kept.
        Recent = seen.substr(seen.size() - std::min(seen.size(), std::max<std::size_t>(longest, 1) - 1));
        Doomed = Doomed || (!plan.AnswersAfter.empty() && seen.find(plan.AnswersAfter) != std::string::npos);

        std::size_t point = std::string::npos;
        for (const std::string& silent : plan.SilentFrom)
            point = std::min(point, seen.find(silent));
        if (point == std::string::npos) {
            SendAll(Server, bytes);
            return false;
        }
        // The point counts from the start of the kept bytes, which have already been sent. With 2
        // kept bytes, a point at 3 lets 1 new byte pass; a point at 1 lets none.
        SendAll(Server, bytes.substr(0, point > before ? point - before : 0));
        close(Server);
        Server = -1;
        Held.clear();
        return true;
    }

    // Gives the client the server's answer, or what its fate leaves of it. Says whether the connection ends.
    bool Answer(const std::string& answer, const TPlan& plan) {
        const TClock::time_point now = TClock::now();
        if (!Doomed) {
            // Before the doom, answers are delayed only where the plan names no bytes to wait for;
            // otherwise they are due at once.
            Held.emplace_back(now + (plan.AnswersAfter.empty() ? plan.Delay : TClock::duration()), answer);
            return false;
        }
        switch (plan.Fate) {
        case TFate::Late: Held.emplace_back(now + plan.Delay, answer); return false;
        case TFate::Lost: return false;
        case TFate::HungUp: return true;
        case TFate::Trickled: {
            // Each byte is due one interval after the byte before it, also across reads: three
            // bytes that come to an empty queue are due after 500, 1000 and 1500 ms.
            TClock::time_point at = Held.empty() ? now : std::max(now, Held.back().first);
            for (const char byte : answer)
                Held.emplace_back(at += TrickleInterval, std::string(1, byte));
            return false;
        }
        case TFate::CutAfterHeader:
            Header += answer;
            if (const std::size_t end = Header.find(HeaderEnd); end != std::string::npos) {
                SendAll(Client, Header.substr(0, end + HeaderEnd.size()));
                return true;
            }
            return false;
        }
        return false;
    }

    // A lost answer leaves the client waiting, even once the server has ended the connection.
    bool EndsForClient(const TPlan& plan) const {
        return ServerEnded && Held.empty() && !(Doomed && plan.Fate == TFate::Lost);
    }

    void Close() const {
        close(Client);
        if (Server >= 0)
            close(Server);
    }
};

TCupsRelay::TCupsRelay(const std::string& serverSocket) : ServerSocket(serverSocket) {
    // Port 0 lets the system choose a free port, which getsockname then reads back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool listening = bind(Listener, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                           listen(Listener, SOMAXCONN) == 0 &&
                           getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                           pipe2(Wake, O_CLOEXEC) == 0;
    EXPECT_TRUE(listening) << std::strerror(errno);
    Port = ntohs(address.sin_port);
    Runner = std::thread([this] { Relay(); });
}

TCupsRelay::~TCupsRelay() {
    // The thread must have ended before the links and descriptors are closed, because it polls
    // them until it reads the sign.
    EXPECT_EQ(write(Wake[1], &StopSign, 1), 1);
    Runner.join();
    for (const auto& [client, link] : Links)
        link->Close();
    for (const int descriptor : {Listener, Wake[0], Wake[1]})
        close(descriptor);
}

void TCupsRelay::Follow(const TPlan& plan) {
    {
        const std::lock_guard lock(Lock);
        Plan = plan;
        Accepted = 0;
        Silenced = false;
    }
    // Written after the plan is stored, so that the round after the drop reads the new plan.
    EXPECT_EQ(write(Wake[1], &DropSign, 1), 1);
}

std::string TCupsRelay::Address() const {
    return "127.0.0.1:" + std::to_string(Port);
}

void TCupsRelay::Accept() {
    const int client = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    auto link = std::make_unique<TLink>(TLink{client});
    const std::lock_guard lock(Lock);
    // With 2 connections passed, the third gets neither a server nor an answer; it is still kept
    // in Links, so that it stays open and its bytes are read and dropped.
    if (++Accepted <= Plan.ConnectionsPassed && !Silenced) {
        link->Answers = !Plan.Answer.empty();
        if (!link->Answers)
            link->Server = ConnectTo(ServerSocket);
    }
    Links[client] = std::move(link);
}

void TCupsRelay::Relay() {
    char chunk[ChunkSize];
    for (;;) {
        const TPlan plan = [this] {
            const std::lock_guard lock(Lock);
            return Plan;
        }();
        std::vector<pollfd> watched{{Wake[0], POLLIN, 0}, {Listener, POLLIN, 0}};
        int timeout = -1;
        const TClock::time_point now = TClock::now();
        for (const auto& [client, link] : Links) {
            watched.push_back({link->Client, POLLIN, 0});
            // A socket at its end stays readable, and polling it again would make the loop spin.
            if (link->Server >= 0 && !link->ServerEnded)
                watched.push_back({link->Server, POLLIN, 0});
            if (!link->Held.empty()) {
                // Rounded up, so that poll does not wake just before the time is due: 0.4 ms left
                // means a wait of 1 ms.
                const int wait = int(std::max<long>(
                    std::chrono::ceil<std::chrono::milliseconds>(link->Held.front().first - now).count(), 0));
                timeout = timeout < 0 ? wait : std::min(timeout, wait);
            }
        }
        if (poll(watched.data(), watched.size(), timeout) < 0)
            continue;
        if (watched[0].revents) {
            char sign = StopSign;
            if (read(Wake[0], &sign, 1) != 1 || sign == StopSign)
                return;
            for (const auto& [client, link] : Links)
                link->Close();
            Links.clear();
            continue;
        }
        if (watched[1].revents & POLLIN)
            Accept();

        for (const pollfd& ready : std::span(watched).subspan(2)) {
            if (!ready.revents)
                continue;
            // Looked up anew for each descriptor, as an earlier one in this round may have erased
            // the link. An erase ends the search through the break, since it invalidates the
            // iterator.
            for (auto next = Links.begin(); next != Links.end(); ++next) {
                TLink& link = *next->second;
                if (ready.fd == link.Client) {
                    const ssize_t got = recv(link.Client, chunk, sizeof chunk, 0);
                    if (got <= 0) {
                        link.Close();
                        Links.erase(next);
                    } else if (link.Server >= 0) {
                        if (link.Pass(std::string(chunk, std::size_t(got)), plan)) {
                            const std::lock_guard lock(Lock);
                            // Without a hang-up, the client's connection stays open with no server
                            // behind it, and Accept leaves later ones unanswered as well.
                            Silenced = !plan.HangsUp;
                            if (plan.HangsUp) {
                                link.Close();
                                Links.erase(next);
                            }
                        }
                    } else if (link.Answers) {
                        link.Held.emplace_back(TClock::now() + plan.Delay, plan.Answer);
                    }
                    break;
                }
                if (ready.fd == link.Server) {
                    const ssize_t got = recv(link.Server, chunk, sizeof chunk, 0);
                    if (got <= 0) {
                        link.ServerEnded = true;
                    } else if (link.Answer(std::string(chunk, std::size_t(got)), plan)) {
                        link.Close();
                        Links.erase(next);
                    }
                    break;
                }
            }
        }

        for (const auto& [client, link] : Links) {
            while (!link->Held.empty() && link->Held.front().first <= TClock::now()) {
                SendAll(link->Client, link->Held.front().second);
                link->Held.pop_front();
            }
            // Only the sending side is closed: the client sees the end after its last bytes, and
            // the link goes when the client closes in turn.
            if (link->EndsForClient(plan))
                shutdown(link->Client, SHUT_WR);
        }
    }
}
