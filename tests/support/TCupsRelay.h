// Stands between the program and a printing server, on a port of the loopback of its own, and passes on
// what each side says: late, for only the first few connections, until the client has sent given bytes, or
// not at all, answering what it is told to in the server's place. After given bytes of the client's it may
// also lose the server's answers, cut them short, trickle them or hang up in their place, so that the server
// has the whole request and the client never learns its outcome. It runs on a thread of its own, since the
// program waits on it.
#pragma once

#include <chrono>
#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TCupsRelay {
public:
    enum class TFate { Late, Lost, CutAfterHeader, Trickled, HungUp };

    struct TPlan {
        // How long each answer is held back; where AnswersAfter is given, only those that follow it
        std::chrono::milliseconds Delay{0};
        // Those after these take the connection and never answer.
        int ConnectionsPassed = INT_MAX;
        // Where not empty, what every request is answered with, in place of the server's answer
        std::string Answer;
        // Where not empty, once a connection's client has sent any of these bytes, nothing more passes on
        // it either way, from their first on; later connections are taken and never answered.
        std::vector<std::string> SilentFrom;
        // Whether that connection is ended there instead, as a server that fails in a request ends it;
        // later connections are passed then, up to these bytes of their own.
        bool HangsUp = false;
        // Where not empty, once a connection's client has sent these bytes, all that it sends still passes,
        // and the server's answers on it meet their fate: each late by Delay, lost, ended after its header,
        // passed a byte at a time, or the connection ended in its place.
        std::string AnswersAfter;
        TFate Fate = TFate::Late;
    };

    explicit TCupsRelay(const std::string& serverSocket);
    ~TCupsRelay();
    TCupsRelay(const TCupsRelay&) = delete;
    TCupsRelay& operator=(const TCupsRelay&) = delete;

    // From now on, for new connections: those that are open end. The connections that it passes are
    // counted from now. Until the first plan, each side hears the other at once.
    void Follow(const TPlan& plan);

    // "127.0.0.1:port"
    std::string Address() const;

private:
    struct TLink;
    void Relay();
    void Accept();

    const std::string ServerSocket;
    std::mutex Lock;
    TPlan Plan;
    int Listener = -1;
    int Port = 0;
    // Written to end the relay, or the connections that are open
    int Wake[2] = {-1, -1};
    int Accepted = 0;
    // Whether a connection met the plan's point of silence
    bool Silenced = false;
    std::map<int, std::unique_ptr<TLink>> Links;
    std::thread Runner;
};
