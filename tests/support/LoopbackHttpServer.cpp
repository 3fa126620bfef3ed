/*
 * A test HTTP server on the loopback interface, at a port the kernel picks, that serves plain or
 * TLS connections on one background thread. serve_ waits on the listener and a wake pipe; each
 * accepted connection is counted, then either parked unread while silent, or read and parsed by
 * handle_, recorded and answered from the handler's Response. The counters and recorded requests
 * are shared with the test thread under mutex_ and announced through changed_, which the wait
 * methods block on. stop writes to the pipe to end the thread, then closes parked channels and
 * descriptors.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace orvtest
{

namespace
{

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // Example: "  a b \t" gives first 2 and last non-blank 4, so three characters, "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // Any status not listed gets this generic reason phrase.
        return "Status";
    }
}

SSL_CTX* tlsContext(void* tls)
{
    // The context is kept as an untyped pointer; this casts it back for the TLS calls.
    return static_cast<SSL_CTX*>(tls);
}

} // namespace

// One accepted connection, plain or TLS.
struct LoopbackHttpServer::Channel
{
    // -1 means no socket; the destructor closes only a non-negative descriptor.
    int fd = -1;
    // Stays null on a plain connection, which selects read and send below.
    SSL* ssl = nullptr;

    ~Channel()
    {
        if (ssl != nullptr)
            SSL_free(ssl);
        if (fd >= 0)
            close(fd);
    }

    // Reads until the connection gives no more for a second; false on an error or a close
    // before the request was whole.
    bool readSome(std::string& buffer)
    {
        // TLS may already hold decrypted bytes that a poll on the socket would not report, so
        // polling is skipped then; otherwise it waits at most 1000 ms.
        if (ssl == nullptr || SSL_pending(ssl) == 0)
        {
            pollfd descriptor{fd, POLLIN, 0};
            if (poll(&descriptor, 1, 1000) <= 0)
                return false;
        }
        char chunk[4096];
        const int count = ssl != nullptr ? SSL_read(ssl, chunk, sizeof chunk)
                                         : static_cast<int>(read(fd, chunk, sizeof chunk));
        // Zero is a close by the peer and negative an error; both end the read.
        if (count <= 0)
            return false;
        buffer.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    // Writes the bytes; with last, ends the TLS session afterwards. False when the client
    // went away.
    bool writeAll(const std::string& data, bool last = true)
    {
        std::size_t sent = 0;
        while (sent < data.size())
        {
            // Partial writes loop until every byte is out; MSG_NOSIGNAL turns a vanished plain
            // client into an error instead of SIGPIPE.
            const int count =
                ssl != nullptr
                    ? SSL_write(ssl, data.data() + sent, static_cast<int>(data.size() - sent))
                    : static_cast<int>(
                          send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL));
            if (count <= 0)
                return false;
            sent += static_cast<std::size_t>(count);
        }
        // With last false the session stays open, so handle_ can send the head and then each piece
        // over it.
        if (ssl != nullptr && last)
            SSL_shutdown(ssl);
        return true;
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)), listener_(-1), wake_{-1, -1}, port_(0), silent_(false),
      connections_(0)
{
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop();
}

bool LoopbackHttpServer::startTls(const std::string& certificatePem, const std::string& keyPem)
{
    // The TLS library writes to its socket without MSG_NOSIGNAL: a client that hangs up (one
    // that refuses the certificate does) must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr)
        return false;
    // From here tls_ owns the context; resetting it on failure frees it.
    tls_.reset(context, [](void* c) { SSL_CTX_free(tlsContext(c)); });
    BIO* certificates =
        BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
    BIO* key = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
    X509* certificate = PEM_read_bio_X509(certificates, nullptr, nullptr, nullptr);
    EVP_PKEY* privateKey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
    // The && chain stops at the first failing step; the last check confirms the key matches the
    // certificate.
    const bool usable = certificate != nullptr && privateKey != nullptr &&
                        SSL_CTX_use_certificate(context, certificate) == 1 &&
                        SSL_CTX_use_PrivateKey(context, privateKey) == 1 &&
                        SSL_CTX_check_private_key(context) == 1;
    // Freed whatever the outcome; the free calls accept null.
    X509_free(certificate);
    EVP_PKEY_free(privateKey);
    BIO_free(certificates);
    BIO_free(key);
    if (!usable)
    {
        tls_.reset();
        return false;
    }
    return start();
}

bool LoopbackHttpServer::start()
{
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname reads the chosen port back into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe(wake_) != 0)
    {
        close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // The thread starts only after the listener, port and pipe are ready, since serve_ uses them.
    thread_ = std::thread([this] { serve_(); });
    return true;
}

void LoopbackHttpServer::stop()
{
    if (thread_.joinable())
    {
        // The byte makes the pipe readable, which ends serve_ and cuts short any pause in handle_.
        const char byte = 0;
        (void)!write(wake_[1], &byte, 1);
        thread_.join();
    }
    // Cleared only after the join, so serve_ no longer touches held_; each channel's destructor
    // closes its socket.
    held_.clear();
    // Resetting to -1 makes the second stop, from the destructor, close nothing twice.
    for (int* descriptor : {&listener_, &wake_[0], &wake_[1]})
    {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
}

void LoopbackHttpServer::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::waitForConnections(std::size_t count, double seconds) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns the predicate's value, so false means the count was not reached in time.
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return connections_ >= count; });
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, double seconds) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return requests_.size() >= count; });
}

void LoopbackHttpServer::serve_()
{
    for (;;)
    {
        pollfd descriptors[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (poll(descriptors, 2, -1) < 0)
            continue;
        // The wake pipe is checked first, so stop wins even with connections waiting.
        if (descriptors[1].revents != 0)
            return;
        if ((descriptors[0].revents & POLLIN) == 0)
            continue;
        std::unique_ptr<Channel> channel(new Channel);
        channel->fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (channel->fd < 0)
            continue;
        bool silent;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++connections_;
            silent = silent_;
            changed_.notify_all();
        }
        // A silent connection is kept open without reading or answering, until stop.
        if (silent)
        {
            held_.push_back(std::move(channel));
            continue;
        }
        if (tls_)
        {
            // A client that stops in the middle of the handshake is given up after a while.
            timeval limit{2, 0};
            // The timeouts bound a blocking SSL_accept to about two seconds.
            setsockopt(channel->fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            setsockopt(channel->fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            channel->ssl = SSL_new(tlsContext(tls_.get()));
            if (channel->ssl == nullptr || SSL_set_fd(channel->ssl, channel->fd) != 1 ||
                SSL_accept(channel->ssl) != 1)
            {
                ERR_clear_error();
                // Dropping the channel here frees its session and closes its socket.
                continue;
            }
        }
        // False means the response asked to hold, so the channel stays open until stop.
        if (!handle_(*channel))
            held_.push_back(std::move(channel));
        // Clears errors this connection left so they do not show up on the next one.
        ERR_clear_error();
    }
}

bool LoopbackHttpServer::handle_(Channel& channel)
{
    std::string buffer;
    std::size_t headEnd;
    // Reads until the blank line ending the head; if reading fails the connection is closed
    // unrecorded.
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos)
    {
        if (!channel.readSome(buffer))
            return true;
    }
    Request request;
    const std::string head = buffer.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto space = requestLine.find(' ');
    request.method = requestLine.substr(0, space);
    // For "GET /a HTTP/1.1": space is 3 and the last space 6, so the target is the 2 characters
    // "/a".
    request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
    // Starts after the request line; names are trimmed and lowercased, lines without a colon
    // skipped, and a repeated name keeps its last value.
    while (lineEnd != std::string::npos)
    {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const auto colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    }
    std::size_t length = 0;
    if (request.headers.count("content-length") != 0)
        length = std::strtoul(request.headers["content-length"].c_str(), nullptr, 10);
    request.body = buffer.substr(headEnd + 4);
    // The body may stay short if the client stops sending; bytes past the length are kept.
    while (request.body.size() < length)
    {
        if (!channel.readSome(request.body))
            break;
    }

    // Without a handler a default-constructed Response is sent.
    const Response response = handler_ ? handler_(request) : Response();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded only after the handler has run, so waitForRequests returns after the handler
        // did.
        requests_.push_back(request);
        changed_.notify_all();
    }
    if (response.hold)
        return false;
    // Raw bytes go out verbatim, with no head added.
    if (!response.raw.empty())
    {
        channel.writeAll(response.raw);
        return true;
    }
    std::string reply =
        "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
    for (const auto& field : response.headers)
        reply += field.first + ": " + field.second + "\r\n";
    // With no repeat, the whole body is sent with its length and the connection closed.
    if (response.repeat == 0)
    {
        channel.writeAll(reply + "Content-Length: " + std::to_string(response.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + response.body);
        return true;
    }
    // The length is piece size times repeat, e.g. a 3-byte piece 4 times gives 12; without it the
    // client reads until close.
    if (!response.withoutLength)
        reply += "Content-Length: " +
                 std::to_string(response.piece.size() * response.repeat) + "\r\n";
    if (!channel.writeAll(reply + "Connection: close\r\n\r\n", false))
        return true;
    for (std::size_t i = 0; i < response.repeat; ++i)
    {
        // The pause ends early when the server is stopped (the byte stays for serve_).
        pollfd wake{wake_[0], POLLIN, 0};
        // The pause is in seconds, so 0.25 waits 250 ms; the wake byte is not read here, leaving
        // it for serve_.
        if (poll(&wake, 1, static_cast<int>(response.pause * 1000)) > 0)
            break;
        // The last piece also shuts the TLS session down.
        if (!channel.writeAll(response.piece, i + 1 == response.repeat))
            break;
    }
    return true;
}

} // namespace orvtest
