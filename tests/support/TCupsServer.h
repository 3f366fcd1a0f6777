// A printing server of the test's own, in a directory of its own, reached through CUPS_SERVER. Its
// queues print into files there. It ends with the test, even when the test's process dies.
#pragma once

#include "support/TCupsRelay.h"

#include <QTemporaryDir>

#include <memory>

#include <string>
#include <vector>

// Where no server listens: what every test is given unless it starts one of its own.
constexpr const char* NoPrintingServer = "/nonexistent/printing.sock";

class TCupsServer {
public:
    TCupsServer();
    ~TCupsServer();

    // A queue for a PDF printer whose device is a file.
    void AddQueue(const std::string& name);
    void SetDefault(const std::string& name);
    void RemoveQueue(const std::string& name);
    // An instance of a queue, "Office/twosided", with its options, as the user's own default
    void AddDefaultInstance(const std::string& name, const std::string& options);
    // Stopped, the queue keeps the jobs that it takes; refusing, it takes none. The reason is what the
    // queue says of it.
    void StopQueue(const std::string& name, const std::string& reason = "");
    void StartQueue(const std::string& name);
    void RefuseJobs(const std::string& name, const std::string& reason = "");
    void Shutdown();
    // The server ends, and its socket takes connections and never answers.
    void FallSilent();
    // The server ends, and its address becomes one where a connection is never completed.
    void SwallowConnections();
    // Each wait for the silent server ends: its connections drop, and new ones are refused.
    void EndSilence();
    // The server starts again where it was, with its queues.
    void Resume();
    // From now on the program reaches the server through a relay.
    TCupsRelay& PutRelayInFront();
    // From now on the program is told to reach an address of the loopback where nobody listens.
    void PointAtNoListener();
    // What the program is told to reach
    std::string Address() const;

    struct Job {
        std::string Queue, Title;
        int Copies = 0;
        // The file that the program handed over
        std::string Document;
    };
    // Each one that the server took, the oldest first, once none of them is waiting or printing
    std::vector<Job> Jobs() const;
    // The file that the queue's printer made last
    std::string Output(const std::string& queue) const;

private:
    void Launch();
    void Admin(const std::string& program, const std::vector<std::string>& arguments) const;
    std::string PathOf(const std::string& name) const;

    QTemporaryDir Root;
    int Server = 0;
    // The silent server's listening socket, and connections of its own that fill its queue
    std::vector<int> SilentSockets;
    std::string UserOptions;
    std::unique_ptr<TCupsRelay> Relay;
};
