// What the tests of the public HTTP requests share: a loopback server that answers 404 for
// "/missing" and 200 with a body holding a NUL byte for every other target, a recorder of what
// each callback sees of its request, and a plug-in object over the simulated host whose facade
// pushes the callbacks' contexts.
#pragma once

#include "aip/plugin/Suite.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/plugin/IntPluginSubclass.h"
#include "support/LoopbackHttpServer.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

namespace orv
{
namespace core
{
namespace test
{

using cocoa::RunLoop;
using orvtest::LoopbackHttpServer;

inline const std::string body("body\0with nul", 13);

// What one callback saw of its request while it ran.
struct Seen
{
    int runs = 0;
    bool onMainThread = false;
    size_t contextDepth = 0;
    bool running = false;
    std::string content;
    int32_t errorCode = 0;
    int32_t platformErrorCode = 0;
    std::string error;
};

// Records what the success and failure callbacks of one request see; frees the request inside
// its callback when asked to.
template <class Request> struct Recorder
{
    Request* request = nullptr;
    host::Host* host = nullptr;
    bool deleteRequest = false;
    Seen success;
    Seen failure;

    void record(Seen& seen)
    {
        ++seen.runs;
        seen.onMainThread = RunLoop::isMainThread();
        seen.contextDepth = host != nullptr ? host->contexts().depth() : 0;
        seen.running = request->running();
        seen.content = request->content();
        seen.errorCode = request->errorCode();
        seen.platformErrorCode = request->platformErrorCode();
        seen.error = request->error();
        if (deleteRequest)
        {
            delete request;
            request = nullptr;
        }
    }
    void succeeded() { record(success); }
    void failed() { record(failure); }
    int runs() const { return success.runs + failure.runs; }

    __Callback<Recorder> onSuccess() { return {this, &Recorder::succeeded}; }
    __Callback<Recorder> onFailure() { return {this, &Recorder::failed}; }
};

// A callback that clones to nothing, so that the request gets no callback of that kind.
class NoCallback : public Callback
{
public:
    void execute() const override {}
    Callback* clone() const override { return nullptr; }
};

// A port on 127.0.0.1 that nobody listens on.
inline int closedPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

inline bool pumpMainUntil(const std::function<bool()>& condition, double seconds = 10.0)
{
    return RunLoop::mainRunLoop()->runUntil(condition, seconds);
}

inline SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

class InternetRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        // Another test of this process may have run a plug-in's pre-shut-down, which stops the
        // callbacks of every request for good.
        orv::plat::__stopAllCallbacksGET = false;
        orv::plat::__stopAllCallbacksPOST = false;
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        // Nothing may be left running into the next test.
        EXPECT_TRUE(
            pumpMainUntil([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
        server.stop();
        RunLoop::mainRunLoop()->reset();
    }

    LoopbackHttpServer server{[](const LoopbackHttpServer::Request& request)
                              {
                                  if (request.target == "/missing")
                                      return LoopbackHttpServer::Response{404, "no such page"};
                                  return LoopbackHttpServer::Response{200, body};
                              }};
};

// A plug-in object over the simulated host, whose facade pushes the contexts.
class InternetRequestWithPluginTest : public InternetRequestTest
{
protected:
    void SetUp() override
    {
        InternetRequestTest::SetUp();
        record = host.driver().attach("Requests", quietEntry, "/plugins/Requests.aip");
        plugin.reset(new __IntPluginSubclass(record->ref(), "Requests"));
        ASSERT_NE(globals(), nullptr);
    }
    void TearDown() override
    {
        InternetRequestTest::TearDown();
        EXPECT_TRUE(host.contexts().balanced());
        plugin->shutdown();
        aip::Suite::releaseAll();
        plugin.reset();
    }

    host::Host host;
    host::PluginRecord* record = nullptr;
    std::unique_ptr<__IntPluginSubclass> plugin;
};

} // namespace test
} // namespace core
} // namespace orv
