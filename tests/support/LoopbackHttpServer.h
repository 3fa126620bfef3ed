// A small HTTP/1.1 server for tests, on 127.0.0.1 at a port the system picks, speaking plain
// HTTP or, when started with a certificate and its key, HTTPS. It serves one connection at a
// time on a thread of its own: it reads the request (head and a body of "Content-Length"
// bytes), records it and answers with what the handler returns, closing the connection
// afterwards. A silent server accepts connections and never answers them, until it is
// stopped; a handler can also leave a single request unanswered (Response::hold), which
// stalls that request alone.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvtest
{

class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string method;
        std::string target;
        // Field names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Response
    {
        Response() = default;
        Response(int status, std::string body,
                 std::vector<std::pair<std::string, std::string>> headers = {})
            : status(status), body(std::move(body)), headers(std::move(headers))
        {
        }

        int status = 200;
        std::string body;
        // The connection is kept open and never answered (until the server stops).
        bool hold = false;
        // More header fields, after the status line and before "Content-Length".
        std::vector<std::pair<std::string, std::string>> headers;
        // When not empty, sent exactly as it is instead of a reply made of the above, for
        // replies that break the rules.
        std::string raw;
        // When above 0, the body is piece sent that many times, with a pause of that many
        // seconds before each: a large reply that the server never holds whole, or one that
        // drips. "Content-Length" announces the whole unless withoutLength, when the body
        // ends with the connection. Stopping the server ends it.
        std::string piece;
        std::size_t repeat = 0;
        double pause = 0.0;
        bool withoutLength = false;
    };

    using Handler = std::function<Response(const Request&)>;

    // Answers every request with the handler's response (200 and an empty body without one).
    explicit LoopbackHttpServer(Handler handler = Handler());
    ~LoopbackHttpServer();

    // Binds and starts serving plain HTTP; false when the socket could not be set up.
    bool start();
    // The same over TLS with the PEM certificate (chain) and private key; false also when they
    // cannot be used.
    bool startTls(const std::string& certificatePem, const std::string& keyPem);
    // Closes every connection, ends the thread. Called by the destructor.
    void stop();
    // From now on connections are accepted and left unanswered.
    void setSilent(bool silent);

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by the path.
    std::string url(const std::string& path = "/") const;

    std::vector<Request> requests() const;
    // Waits up to the real seconds for that many connections, or requests, to have come in.
    bool waitForConnections(std::size_t count, double seconds) const;
    bool waitForRequests(std::size_t count, double seconds) const;

private:
    struct Channel;

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve_();
    // False when the request was left unanswered and the channel must be kept open.
    bool handle_(Channel& channel);

    Handler handler_;
    int listener_;
    int wake_[2];
    int port_;
    std::thread thread_;
    // The TLS context (an SSL_CTX), null for plain HTTP.
    std::shared_ptr<void> tls_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool silent_;
    std::size_t connections_;
    std::vector<Request> requests_;
    // Connections held open unanswered; touched by the serving thread only while it runs.
    std::vector<std::unique_ptr<Channel>> held_;
};

} // namespace orvtest
