#pragma once

#include "engine/Async/Task.h"
#include "engine/Base/TextMap.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Testing {

struct HttpRequest {
    std::string method;
    std::string path;

    /// As they were spelt, and in the order in which they came.
    Engine::TextMap headers;
    std::string body;
};

struct HttpAnswer {
    /// An answer that never comes; the connection stays open.
    static HttpAnswer Silence() { return {.status = 0}; }

    int status = 200;
    std::string body;
    Engine::TextMap headers;
};

/// An HTTP server on a real socket of this machine. It works within the frames, so a test needs no locks.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// An address on this machine where connections are refused.
    static std::string RefusingUrl();

    std::string Url(const std::string& path = {}) const;

    /// The answers to the coming requests for the path; the last is repeated. Any other path gets a 404.
    void Answer(const std::string& path, std::vector<HttpAnswer> inTurn) { answers[path] = std::move(inTurn); }

    const std::vector<HttpRequest>& Requests() const { return requests; }

private:
    struct Connection;

    void Poll();
    void Serve(Connection& connection);
    HttpAnswer NextAnswer(const std::string& path);

    int listener;
    std::list<Connection> connections;
    std::map<std::string, std::vector<HttpAnswer>> answers;
    std::vector<HttpRequest> requests;
    Engine::Subscription polling;
};

/// Runs frames until the condition holds, while real time passes and game time stands still. Raises an error if it
/// never does.
void RunNetworkUntil(const std::function<bool()>& condition);

/// Runs frames in that way until the task has completed, and gives its result or raises its error.
template <class T>
T AwaitNetwork(const Engine::Task<T>& task) {
    RunNetworkUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

} // namespace Testing
