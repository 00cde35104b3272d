/*
 * Serves HTTP from within the frame loop, with no thread of its own. A poll accepts the waiting
 * connections and reads what has come into each one's buffer. Once a request is whole, it is
 * recorded, and the answer set for its path is queued and sent as far as the socket takes it. What
 * is unfinished waits for a later poll, so nothing is served unless frames run, as
 * `RunNetworkUntil` makes them do.
 */
#include "tests/support/Network/LoopbackServer.h"

#include "engine/Async/FrameLoop.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view EndOfHead = "\r\n\r\n";

int BindToFreePort() {
    // A proxy of the developer's must not come between a test and its server.
    setenv("no_proxy", "127.0.0.1", true);
    // Non-blocking, so that `accept` in `Poll` returns -1 when nobody is waiting, instead of
    // halting the frame.
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The port is left at 0, which lets the system choose a free one; `UrlOf` asks for it
    // afterwards.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "bind");
    return bound;
}

std::string UrlOf(int bound) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

HttpRequest ParseHead(const std::string& head) {
    HttpRequest request;
    std::istringstream lines(head);
    std::string version;
    lines >> request.method >> request.path >> version;
    // `std::ws` skips the line break that the previous read stopped at. "Host: a" gives the name
    // "Host" and the value "a", with one leading space dropped.
    for (std::string name, value; std::getline(lines >> std::ws, name, ':') && std::getline(lines, value, '\r');)
        request.headers.Set(name, value.substr(value.starts_with(' ') ? 1 : 0));
    return request;
}

/// Nothing until the whole request has come.
std::optional<HttpRequest> ParseRequest(const std::string& received) {
    const std::size_t headSize = received.find(EndOfHead);
    if (headSize == std::string::npos)
        return std::nullopt;
    HttpRequest request = ParseHead(received.substr(0, headSize));
    request.body = received.substr(headSize + EndOfHead.size());
    // Without a Content-Length the request counts as whole as soon as its head has ended.
    if (request.headers.Contains("Content-Length") &&
        request.body.size() < std::stoul(request.headers.At("Content-Length")))
        return std::nullopt;
    return request;
}

std::string WireText(const HttpAnswer& answer) {
    std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n", answer.status);
    for (const auto& [name, value] : answer.headers)
        text += fmt::format("{}: {}\r\n", name, value);
    return fmt::format("{}Content-Length: {}{}{}", text, answer.body.size(), EndOfHead, answer.body);
}

} // namespace

struct LoopbackServer::Connection {
    explicit Connection(int socket) : socket(socket) {}
    // The connection owns its socket, and a copy would close it a second time.
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    void Receive() {
        std::array<char, 4096> buffer{};
        // Reads until `recv` gives -1, as it does when no more is waiting, or 0, which means that
        // the client has closed its side.
        for (ssize_t count = 0; (count = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) != -1 && !isOver;) {
            received.append(buffer.data(), count);
            isOver = count == 0;
        }
    }

    // Erases only what the socket took, and leaves the rest for later polls. `MSG_NOSIGNAL` keeps
    // a client that has gone from ending the process with SIGPIPE.
    void Send() {
        if (const ssize_t count = send(socket, unsent.data(), unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL); count > 0)
            unsent.erase(0, count);
    }

    int socket;
    std::string received;
    std::string unsent;
    bool isOver = false;
};

LoopbackServer::LoopbackServer()
    : listener(BindToFreePort()), polling(Engine::FrameLoop::On(Engine::Phase::Platform, [this] { Poll(); })) {
    listen(listener, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() {
    close(listener);
}

std::string LoopbackServer::RefusingUrl() {
    // The port stays bound, so that no other test can come to listen on it.
    static const int notListening = BindToFreePort();
    return UrlOf(notListening);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return UrlOf(listener) + path;
}

void LoopbackServer::Poll() {
    for (int accepted = 0; (accepted = accept(listener, nullptr, nullptr)) != -1;)
        connections.emplace_back(accepted);
    for (Connection& connection : connections)
        Serve(connection);
    // Dropped only after being served, so a request that arrives together with the client's close
    // is still recorded.
    connections.remove_if([](const Connection& connection) { return connection.isOver; });
}

void LoopbackServer::Serve(Connection& connection) {
    connection.Receive();
    if (const auto request = ParseRequest(connection.received)) {
        // Otherwise the next poll would parse and record the same request again.
        connection.received.clear();
        requests.push_back(*request);
        if (const HttpAnswer answer = NextAnswer(request->path); answer.status != HttpAnswer::Silence().status)
            connection.unsent = WireText(answer);
    }
    connection.Send();
}

// The last answer is never erased: a 500 and then a 200 give 500, 200, 200 and so on. An unknown
// path gets an empty list here, and so the 404.
HttpAnswer LoopbackServer::NextAnswer(const std::string& path) {
    std::vector<HttpAnswer>& inTurn = answers[path];
    HttpAnswer answer = inTurn.empty() ? HttpAnswer{.status = 404} : inTurn.front();
    if (inTurn.size() > 1)
        inTurn.erase(inTurn.begin());
    return answer;
}

void RunNetworkUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Engine::InvalidOperationError("What the test waits for has not happened.");
        Engine::FrameLoop::Step(0s);
        std::this_thread::sleep_for(200us);
    }
}

} // namespace Testing
