// Loopback stand-ins of the maker's three servers for tests: the key server, the usage-metrics
// server and the updates server, over HTTPS with a certificate authority made for the test
// run. One loopback server answers all three host names (by the request's Host field); the
// clients reach it through the platform's test routing ("name:443:127.0.0.1:port" and the
// authority's file), so they request exactly the names and paths a released plug-in requests
// and verify the server as they would the maker's.
//
// The servers do what the maker's do, written here independently of the clients: the key
// server proves that it holds the private key (a PKCS#1 v1.5 type-1 block over the product
// code followed by the request's time); every request body is opened as the maker's servers
// open it (percent-decoded, Base64, JSON, key and vector decrypted with RSA-OAEP/SHA-1, the
// payload decrypted with AES-128-CBC and cut at its first zero byte); the replies that
// clients read come back Base64 of AES-128-CBC under the request's own key and vector. Each
// kind of exchange can be told to go wrong in one of the ways a real server can.
#pragma once

#include "support/LoopbackHttpServer.h"
#include "support/TestCertificateAuthority.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvtest
{

class MakerServers
{
public:
    // The kinds of exchange, by host and path.
    enum class Endpoint
    {
        Key,        // keys host, GET /<product code>?time=…
        Start,      // metrics host, GET /v2/start?data=…
        Event,      // metrics host, POST /v2/custom_event
        EventBatch, // metrics host, POST /v2/custom_event_batch
        Quit,       // metrics host, GET /v2/quit?data=…
        Check,      // updates host, GET /?data=…
        Notes,      // updates host, GET /versions.php?…
        Download    // updates host, GET of any other path
    };

    // How an answer goes wrong. Each fault applies where it makes sense.
    enum class Fault
    {
        None,
        Status500,          // status 500 with the body a good answer would have
        EmptyBody,          // 200 without a body
        NotBase64,          // 200 with a body that is not Base64
        NotJson,            // the right encoding of a text that is no JSON
        Undecryptable,      // Base64 of random bytes (a reply under another key)
        Stall,              // never answered
        TimeAsNumber,       // key: "time" as a JSON number
        CheckWithSeparator, // key: the check is over code + "-" + time
        InvalidKey,         // key: "key" is no RSA key
        ShortKey,           // key: a 576-bit key of the server's, with its check made right
        SessionAsNumber,    // start: "session" as a JSON number
        Huge,               // 200 with 27 MB of "A", without a length, never held whole
        Drip                // 200 announcing 1000 bytes, sent one byte every 0.2 s
    };

    // One request as the server saw it, with its envelope opened where it had one.
    struct Exchange
    {
        Endpoint endpoint = Endpoint::Download;
        std::string host;
        std::string method;
        std::string target;
        std::string path;
        // Query members, values as sent (still percent-encoded).
        std::map<std::string, std::string> query;
        std::string contentType;
        std::string body;
        // Whether the envelope could be opened, its JSON text as sent, and the payload inside.
        bool opened = false;
        std::string envelopeJson;
        std::string payload;
    };

    struct Hosts
    {
        std::string keys;
        std::string metrics;
        std::string updates;
    };

    explicit MakerServers(const Hosts& hosts);
    ~MakerServers();

    // Makes the authority and the server key and starts serving; false on any failure.
    bool start();
    void stop();

    // The routes and the authority's file to hand to the platform's test routing.
    std::vector<std::string> routes() const;
    std::string caFile() const;
    // The server's public key as the key server sends it (Base64 of PKCS#1 DER).
    std::string publicKeyText() const;

    void setFault(Endpoint endpoint, Fault fault);
    // The session identifier that the start answers with ("session-1" unless set).
    void setSessionID(const std::string& session);
    // The JSON text of the update check's answer ("{}" unless set).
    void setUpdateReply(const std::string& json);
    // What a download of the path answers with: 200 and the bytes; other paths answer 404.
    void setDownload(const std::string& path, const std::string& bytes);

    std::vector<Exchange> exchanges() const;
    std::vector<Exchange> exchanges(Endpoint endpoint) const;
    std::size_t count(Endpoint endpoint) const;

    // Opens an envelope (percent-encoded or not) as the maker's servers do; false when it
    // cannot be opened. The JSON text of the envelope and the payload go to the outputs.
    bool openEnvelope(const std::string& envelope, std::string& envelopeJson, std::string& payload,
                      std::string& keyBytes, std::string& ivBytes) const;

private:
    MakerServers(const MakerServers&) = delete;
    MakerServers& operator=(const MakerServers&) = delete;

    LoopbackHttpServer::Response answer_(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Response answerKey_(const Exchange& exchange, Fault fault) const;
    LoopbackHttpServer::Response answerEncrypted_(const std::string& json,
                                                  const std::string& keyBytes,
                                                  const std::string& ivBytes, Fault fault) const;

    Hosts hosts_;
    std::unique_ptr<TestCertificateAuthority> authority_;
    std::unique_ptr<LoopbackHttpServer> server_;
    // The server's RSA key (an EVP_PKEY).
    std::shared_ptr<void> key_;

    mutable std::mutex mutex_;
    std::map<Endpoint, Fault> faults_;
    std::string session_;
    std::string updateReply_;
    std::map<std::string, std::string> downloads_;
    std::vector<Exchange> exchanges_;
};

} // namespace orvtest
