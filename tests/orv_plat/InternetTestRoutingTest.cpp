// The test routing of the HTTP layer: a request for a real server name reaches a loopback
// HTTPS server and still verifies it as that name, against the test run's authority; the
// routing never weakens the verification.
#include "orv_plat/Sources/URLRequest.h"

#include "support/LoopbackHttpServer.h"
#include "support/TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using orvtest::LoopbackHttpServer;
using orvtest::TestCertificateAuthority;

class InternetTestRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(authority.valid());
        ASSERT_TRUE(server.startTls(authority.serverCertificatePem(), authority.serverKeyPem()));
        orv::plat::__setInternetRequestTimeout(5.0);
    }
    void TearDown() override
    {
        orv::plat::__setInternetTestRouting({}, "");
        orv::plat::__setInternetRequestTimeout(0);
        server.stop();
    }

    std::string route(const std::string& name) const
    {
        return name + ":443:127.0.0.1:" + std::to_string(server.port());
    }

    // The platform code of a GET of the URL (0 when a response came), and the body.
    int32_t get(const std::string& url, std::string& body)
    {
        orv::plat::__URLRequest request(url);
        long status = 0;
        int32_t code = 0;
        std::string description;
        request.sendSynchronous(status, body, code, description);
        return code;
    }

    TestCertificateAuthority authority{{"keys.orvane.example", "*.test.example"}};
    LoopbackHttpServer server{[](const LoopbackHttpServer::Request& request) {
        return LoopbackHttpServer::Response{200, request.headers.at("host") + " " + request.target};
    }};
};

TEST_F(InternetTestRouting, ReachesTheLoopbackServerUnderTheRealName)
{
    orv::plat::__setInternetTestRouting({route("keys.orvane.example"), route("a.test.example")},
                                        authority.caFile());
    std::string body;
    EXPECT_EQ(get("https://keys.orvane.example/kestrin?time=1", body), 0);
    EXPECT_EQ(body, "keys.orvane.example /kestrin?time=1");
    EXPECT_EQ(get("https://a.test.example/x", body), 0);
    EXPECT_EQ(body, "a.test.example /x");
}

TEST_F(InternetTestRouting, StillRefusesAPeerThatCannotBeVerified)
{
    std::string body;
    // The system's store does not know the test run's authority.
    orv::plat::__setInternetTestRouting({route("keys.orvane.example")}, "");
    EXPECT_EQ(get("https://keys.orvane.example/", body), -1203);
    // A name the certificate does not hold.
    orv::plat::__setInternetTestRouting({route("metrics.orvane.example")}, authority.caFile());
    EXPECT_EQ(get("https://metrics.orvane.example/", body), -1202);
    // The routing removed: the real name is not resolved to the loopback server.
    orv::plat::__setInternetTestRouting({}, "");
    EXPECT_NE(get("https://keys.orvane.example/", body), 0);
    EXPECT_EQ(server.requests().size(), 0u);
}

} // namespace
