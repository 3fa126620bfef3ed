// The send under the framework's HTTP requests, against replies that break the rules and
// redirects that change what may be sent.
#include "orv_plat/Sources/URLRequest.h"
#include "orv_plat/Sources/InternetErrors.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificateAuthority.h"

#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace
{

using orv::plat::__URLRequest;
using orvtest::LoopbackHttpServer;

std::string gzipped(const std::string& bytes)
{
    namespace io = boost::iostreams;
    // The compressor sits in its own scope so that its destruction flushes the stream and writes
    // the gzip trailer before out.str() is read; without that scope the result would be
    // incomplete.
    std::ostringstream out;
    {
        io::filtering_ostream compress;
        compress.push(io::gzip_compressor());
        compress.push(out);
        compress << bytes;
    }
    return out.str();
}

// What one send gave.
struct Sent
{
    bool ok = false;
    long status = 0;
    std::string body;
    // code and text describe a failure; the cases below expect 0 and empty text whenever ok is
    // true.
    int32_t code = 0;
    std::string text;
    double seconds = 0;
};

// Times the synchronous send with a steady clock, so tests can bound how long a deadline or a
// stalled reply took.
Sent send(__URLRequest& request)
{
    Sent sent;
    const auto start = std::chrono::steady_clock::now();
    sent.ok = request.sendSynchronous(sent.status, sent.body, sent.code, sent.text);
    sent.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return sent;
}

// Process-wide reply limit for the fixture: /exact sends exactly this many bytes and must succeed,
// while /big sends one more and must fail.
const std::size_t kLimit = 65536;

class URLRequestReplies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both the limit and the server are set up per test; TearDown puts the limit back to 0 so
        // later tests do not run under it.
        orv::plat::__setInternetReplyLimit(kLimit);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        orv::plat::__setInternetReplyLimit(0);
        server.stop();
    }

    // Static, so the server can be built from it without capturing the fixture. A target not
    // listed here returns a default Response.
    static LoopbackHttpServer::Response reply(const LoopbackHttpServer::Request& request)
    {
        const std::string hello = gzipped("hello");
        const std::string text(3000, 'x');
        // 3000 repeated bytes compress to a short gzip stream, which the two cut cases truncate.
        const std::string long_ = gzipped(text);
        const std::string gzipHead = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n";
        LoopbackHttpServer::Response r;
        const std::string& t = request.target;
        if (t == "/exact")
            r.body = std::string(kLimit, 'a');
        else if (t == "/big")
            r.body = std::string(kLimit + 1, 'a');
        else if (t == "/gzip")
            r = {200, hello, {{"Content-Encoding", "gzip"}}};
        else if (t == "/bomb")
            r = {200, gzipped(std::string(2 * 1024 * 1024, '\0')), {{"Content-Encoding", "gzip"}}};
        else if (t == "/cut-head")
            r.raw = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
        else if (t == "/cut-head-line")
            r.raw = "HTTP/1.1 200 OK\r\nContent-Ty";
        else if (t == "/cut-gzip")
            r.raw = gzipHead + "Connection: close\r\n\r\n" + long_.substr(0, long_.size() / 2);
        else if (t == "/cut-gzip-trailer")
            r.raw = gzipHead + "Content-Length: " + std::to_string(long_.size() - 4) + "\r\n\r\n" +
                    long_.substr(0, long_.size() - 4);
        else if (t == "/impossible-length")
            r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc";
        else if (t == "/short-body")
            r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc";
        else if (t == "/not-gzip")
            r = {200, "plain text", {{"Content-Encoding", "gzip"}}};
        else if (t == "/unoffered")
            r = {200, "\x0b\x02\x80hello\x03", {{"Content-Encoding", "br"}}};
        return r;
    }

    LoopbackHttpServer server{reply};
};

TEST_F(URLRequestReplies, RepliesThatBreakTheRulesFail)
{
    struct Case
    {
        const char* target;
        int32_t code; // 0: the send succeeds with the body
        std::string body;
    };
    const Case cases[] = {
        {"/exact", 0, std::string(kLimit, 'a')},
        {"/gzip", 0, "hello"},
        // Each of these was once a success, with an empty, partial or unbounded body.
        {"/big", orv::plat::__internetErrorDataTooLarge, ""},
        {"/bomb", orv::plat::__internetErrorDataTooLarge, ""},
        {"/impossible-length", orv::plat::__internetErrorDataTooLarge, ""},
        {"/cut-head", orv::plat::__internetErrorConnectionLost, ""},
        {"/cut-head-line", orv::plat::__internetErrorConnectionLost, ""},
        {"/cut-gzip", orv::plat::__internetErrorConnectionLost, ""},
        {"/cut-gzip-trailer", orv::plat::__internetErrorConnectionLost, ""},
        {"/not-gzip", orv::plat::__internetErrorCannotParseResponse, ""},
        {"/unoffered", orv::plat::__internetErrorCannotParseResponse, ""},
        {"/short-body", orv::plat::__internetErrorConnectionLost, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        // A fresh request per case. The server is shared and keeps every request it received, so
        // at(0) below is the first case's request.
        __URLRequest request(server.url(c.target));
        const Sent sent = send(request);
        // Success happens exactly when no error code is expected, and a failure must leave the
        // body empty and give a non-empty error text.
        EXPECT_EQ(sent.ok, c.code == 0);
        EXPECT_EQ(sent.code, c.code) << sent.text;
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.text.empty(), c.code == 0) << sent.text;
    }
    // gzip is offered.
    EXPECT_EQ(server.requests().at(0).headers.at("accept-encoding"), "gzip");
}

TEST_F(URLRequestReplies, RequestLimitIsItsOwnWithinTheProcessLimit)
{
    __URLRequest small(server.url("/gzip"));
    // A request limit below the process limit applies to that request alone.
    small.setReplyLimit(100);
    EXPECT_EQ(send(small).body, "hello");
    __URLRequest over(server.url("/exact"));
    over.setReplyLimit(1000);
    // /exact fits the process limit but not this request's 1000 bytes.
    EXPECT_EQ(send(over).code, orv::plat::__internetErrorDataTooLarge);
    // A limit above the process's is held to it.
    __URLRequest above(server.url("/big"));
    above.setReplyLimit(10 * kLimit);
    // replyLimit() reports the clamped value, not the one that was set.
    EXPECT_EQ(above.replyLimit(), kLimit);
    EXPECT_EQ(send(above).code, orv::plat::__internetErrorDataTooLarge);
}

TEST(URLRequestDeadline, ReplyThatDripsEndsAtTheDeadline)
{
    // One byte every 50 ms: never silent long enough for the time-out of silence.
    LoopbackHttpServer dripping{[](const LoopbackHttpServer::Request&)
                                {
                                    LoopbackHttpServer::Response response;
                                    response.piece = "a";
                                    // 100000 pieces at 50 ms each would take far longer than any
                                    // deadline, and the gap between bytes never exceeds 50 ms.
                                    response.repeat = 100000;
                                    response.pause = 0.05;
                                    return response;
                                }};
    ASSERT_TRUE(dripping.start());
    __URLRequest own(dripping.url("/"));
    // Deadline in seconds for the whole send.
    own.setDeadline(1.0);
    Sent sent = send(own);
    EXPECT_FALSE(sent.ok);
    // A reply that keeps arriving still fails with -1001 once the deadline passes.
    EXPECT_EQ(sent.code, -1001) << sent.text;
    EXPECT_GE(sent.seconds, 0.9);
    // Bounds around the 1 s deadline leave room for scheduling without accepting a send that ran
    // to the end.
    EXPECT_LT(sent.seconds, 2.5);

    // Without a deadline of its own a request has 60 s, which tests may cut short.
    __URLRequest plain(dripping.url("/"));
    EXPECT_EQ(plain.deadline(), 60.0);
    // The cap lowers what deadline() reports for a request without its own deadline.
    orv::plat::__setInternetDeadlineCap(0.5);
    EXPECT_EQ(plain.deadline(), 0.5);
    sent = send(plain);
    // Reset straight after the send so the cap holds only for this one request; the last check
    // shows deadline() reading 60 again.
    orv::plat::__setInternetDeadlineCap(0);
    EXPECT_EQ(sent.code, -1001) << sent.text;
    EXPECT_LT(sent.seconds, 2.0);
    EXPECT_EQ(plain.deadline(), 60.0);
}

class URLRequestRedirects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(elsewhere.start());
    }

    // "/<status>" redirects to "/target" on this server, "/away-<status>" to the other one.
    LoopbackHttpServer::Response reply(const LoopbackHttpServer::Request& request)
    {
        const std::string& t = request.target;
        if (t == "/target")
            return {200, "arrived", {}};
        // "/away-303" yields status 303 from the text after the first six characters, and "/301"
        // yields 301 from the text after the slash. Any other target makes std::stoi throw.
        const bool away = t.compare(0, 6, "/away-") == 0;
        const int status = std::stoi(t.substr(away ? 6 : 1));
        // Same-server redirects use a relative Location; away redirects name the other server's
        // absolute URL.
        return {status, "moved", {{"Location", away ? elsewhere.url("/target") : "/target"}}};
    }

    // A POST as the framework's requests send one, with a field of the caller's own.
    static void preparePost(__URLRequest& request)
    {
        request.setHTTPMethod("POST");
        // "3" matches the length of the body "a=1".
        request.setValueForHTTPHeaderField("3", "Content-Length");
        request.setValueForHTTPHeaderField("application/x-www-form-urlencoded; charset=utf-8",
                                           "Content-Type");
        // A field of the caller's own, used to see whether fields follow a redirect.
        request.setValueForHTTPHeaderField("secret", "X-Orv-Token");
        request.setHTTPBody("a=1");
    }

    // The lambda captures this because reply reads elsewhere's URL. It runs only after SetUp has
    // started both servers.
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request& r) { return reply(r); }};
    LoopbackHttpServer elsewhere{[](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200, "elsewhere", {}};
    }};
};

TEST_F(URLRequestRedirects, WhatFollowsARedirectIsWhatMaySafelyGoThere)
{
    struct Case
    {
        const char* target;
        bool post;
        // The request that follows, and the server that gets it.
        bool elsewhere;
        const char* method;
        const char* body;
        // bodyFields: the follow-up carries the caller's Content-Type. ownField: it carries
        // X-Orv-Token.
        bool bodyFields;
        bool ownField;
    };
    const Case cases[] = {
        // A POST once carried its old Content-Length into the GET after 301, 302 and 303.
        {"/301", true, false, "GET", "", false, true},
        {"/302", true, false, "GET", "", false, true},
        {"/303", true, false, "GET", "", false, true},
        {"/307", true, false, "POST", "a=1", true, true},
        {"/308", true, false, "POST", "a=1", true, true},
        {"/302", false, false, "GET", "", false, true},
        // Fields the request was given once went to whatever host the redirect named.
        {"/away-303", true, true, "GET", "", false, false},
        {"/away-307", true, true, "POST", "a=1", false, false},
        {"/away-302", false, true, "GET", "", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.target) + (c.post ? " after a POST" : " after a GET"));
        // The fixture servers keep every request across loop iterations, so counts are taken
        // relative to this point.
        const std::size_t before = (c.elsewhere ? elsewhere : server).requests().size();
        __URLRequest request(server.url(c.target));
        if (c.post)
            preparePost(request);
        else
            request.setValueForHTTPHeaderField("secret", "X-Orv-Token");
        const Sent sent = send(request);
        ASSERT_TRUE(sent.ok) << sent.text;
        EXPECT_EQ(sent.status, 200);
        EXPECT_EQ(sent.body, c.elsewhere ? "elsewhere" : "arrived");
        // The server waits a second for a body a stale Content-Length announces.
        EXPECT_LT(sent.seconds, 0.9);

        const auto requests = (c.elsewhere ? elsewhere : server).requests();
        // On the same server both the original request and the follow-up are recorded; elsewhere
        // sees only the follow-up.
        ASSERT_EQ(requests.size(), before + (c.elsewhere ? 1 : 2));
        const LoopbackHttpServer::Request& next = requests.back();
        EXPECT_EQ(next.target, "/target");
        EXPECT_EQ(next.method, c.method);
        EXPECT_EQ(next.body, c.body);
        EXPECT_EQ(next.headers.count("x-orv-token"), c.ownField ? 1u : 0u);
        const auto type = next.headers.find("content-type");
        // "charset" occurs only in the Content-Type that preparePost sets, so finding it marks the
        // caller's own field.
        const bool ownType =
            type != next.headers.end() && type->second.find("charset") != std::string::npos;
        EXPECT_EQ(ownType, c.bodyFields);
        // Content-Length must be present exactly when the follow-up has a body. In the away-307
        // case this means the body keeps its length, while the caller's Content-Type and token are
        // dropped.
        EXPECT_EQ(next.headers.count("content-length") != 0, std::string(c.body) != "");
    }
}

TEST(URLRequestSecureRedirects, OnceOnHttpsNeverOffIt)
{
    // Issues a certificate for the test host name, which the routing below points at the TLS
    // server.
    orvtest::TestCertificateAuthority authority{{"secure.test.example"}};
    ASSERT_TRUE(authority.valid());
    LoopbackHttpServer plain{
        [](const LoopbackHttpServer::Request& request)
        {
            if (request.target == "/up")
                return LoopbackHttpServer::Response{
                    302, "", {{"Location", "https://secure.test.example/target"}}};
            return LoopbackHttpServer::Response{200, "in the clear", {}};
        }};
    ASSERT_TRUE(plain.start());
    LoopbackHttpServer secure{
        [&plain](const LoopbackHttpServer::Request& request)
        {
            if (request.target == "/down")
                return LoopbackHttpServer::Response{302, "", {{"Location", plain.url("/target")}}};
            if (request.target == "/across")
                return LoopbackHttpServer::Response{301, "", {{"Location", "/target"}}};
            return LoopbackHttpServer::Response{200, "over TLS", {}};
        }};
    ASSERT_TRUE(secure.startTls(authority.serverCertificatePem(), authority.serverKeyPem()));
    // Routes the host's port 443 to the TLS server's loopback port and trusts the test authority's
    // CA file.
    orv::plat::__setInternetTestRouting(
        {"secure.test.example:443:127.0.0.1:" + std::to_string(secure.port())}, authority.caFile());

    __URLRequest down("https://secure.test.example/down");
    const Sent refused = send(down);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code, orv::plat::__internetErrorInsecureRedirect) << refused.text;
    // The HTTPS-to-plain redirect is refused before the plain server is contacted at all.
    EXPECT_TRUE(plain.requests().empty());

    __URLRequest across("https://secure.test.example/across");
    // A relative Location on an HTTPS page stays on HTTPS and is followed.
    EXPECT_EQ(send(across).body, "over TLS");
    // Up from plain HTTP is where a redirect should lead.
    __URLRequest up(plain.url("/up"));
    EXPECT_EQ(send(up).body, "over TLS");
    // Clears the routing so later tests resolve host names normally.
    orv::plat::__setInternetTestRouting({}, "");
}

TEST_F(URLRequestRedirects, RedirectsAreBoundedAndStayOnTheWeb)
{
    LoopbackHttpServer loop{[](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{302, "", {{"Location", "/again"}}};
    }};
    ASSERT_TRUE(loop.start());
    __URLRequest looping(loop.url("/"));
    const Sent endless = send(looping);
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.code, -1007);
    // 17 requests means the first one plus 16 followed redirects; the next redirect ends the send
    // with -1007.
    EXPECT_EQ(loop.requests().size(), 17u);

    LoopbackHttpServer toFile{[](const LoopbackHttpServer::Request&) {
        // A Location outside http and https is refused with -1002.
        return LoopbackHttpServer::Response{302, "", {{"Location", "file:///etc/passwd"}}};
    }};
    ASSERT_TRUE(toFile.start());
    __URLRequest file(toFile.url("/"));
    const Sent refused = send(file);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code, -1002);
}

} // namespace
