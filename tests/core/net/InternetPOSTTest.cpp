// The public HTTP POST: the body is the form of a dictionary preference as it stood when the
// request was made, and the callbacks behave as the GET's do (main thread, pushed context,
// Async only while the plug-in is up).
#include "core/net/InternetPOST.h"

#include "core/prefs/BoolPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/net/InternetRequestFixture.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv
{
namespace core
{
namespace
{

using namespace test;
using Recorder = test::Recorder<InternetPOST>;

// Fixture with no plug-in object up, so globals() is null and Async cannot make an asynchronous
// request.
class InternetPOSTTest : public InternetRequestTest
{
};

// Fixture with a plug-in object up, so Async can give a request its own thread and callbacks run
// inside a pushed application context.
class InternetPOSTWithPluginTest : public InternetRequestWithPluginTest
{
};

TEST_F(InternetPOSTWithPluginTest, SendsTheDictionaryAsItStoodWhenTheRequestWasMade)
{
    // The named dictionary is the body's source; every getOrCreate must succeed, since the
    // expected body lists each member.
    DictionaryPref form(nullptr, "form");
    BoolPref on;
    NumberPref count, ratio;
    StringPref text;
    DictionaryPref nested;
    StringPref inner;
    // This value mixes &, =, + and spaces with a UTF-8 é, so the body shows each encoding: %26,
    // %3D, %2B, %20 and %C3%A9.
    ASSERT_TRUE(form.getOrCreateStringMember("text", "a&b=c+d e \xC3\xA9", text));
    ASSERT_TRUE(form.getOrCreateIntMember("count", 42, count));
    ASSERT_TRUE(form.getOrCreateFloatMember("ratio", 0.25, ratio));
    ASSERT_TRUE(form.getOrCreateBoolMember("on", true, on));
    // The nested dictionary is sent as its JSON text, percent-encoded: {"k":"v"} becomes
    // %7B%22k%22%3A%22v%22%7D.
    ASSERT_TRUE(form.getOrCreateDictMember("nested", nullptr, nested));
    ASSERT_TRUE(nested.getOrCreateStringMember("k", "v", inner));

    // Each callback should see one more context than this, and the depth should fall back to it
    // once run() returns.
    const size_t before = host.contexts().depth();
    Recorder seen;
    seen.host = &host;
    InternetPOST post(server.url("/form"), form, seen.onSuccess(), seen.onFailure());
    seen.request = &post;
    // Made already: a member added now is not sent.
    StringPref late;
    // "late" sorts between "count" and "nested", so had it been read at run() it would sit in the
    // middle of the body.
    ASSERT_TRUE(form.getOrCreateStringMember("late", "x", late));
    EXPECT_FALSE(post.asynchronous());
    // Synchronous, so the callback has already run when run() returns.
    post.run();

    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_TRUE(seen.success.onMainThread);
    EXPECT_EQ(seen.success.contextDepth, before + 1);
    EXPECT_EQ(seen.success.content, body);
    EXPECT_EQ(host.contexts().depth(), before);

    ASSERT_EQ(server.requests().size(), 1u);
    // Taken as a copy, so the later runs that add to the server's list leave it unchanged.
    const LoopbackHttpServer::Request sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/form");
    EXPECT_EQ(sent.headers.at("content-type"), "application/x-www-form-urlencoded; charset=utf-8");
    // Members in byte order of their names; values by kind, percent-encoded.
    EXPECT_EQ(sent.body, "count=42&nested=%7B%22k%22%3A%22v%22%7D&on=1&ratio=0.25"
                         "&text=a%26b%3Dc%2Bd%20e%20%C3%A9");

    // Run again: the same body, and a failure for a missing page narrowed to the public code.
    post.run();
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].body, sent.body);

    InternetPOST missing(server.url("/missing"), form, seen.onSuccess(), seen.onFailure());
    // Pointed at the new request so the callback reads its results rather than those of the first
    // request.
    seen.request = &missing;
    missing.run();
    ASSERT_EQ(seen.failure.runs, 1);
    // The 404 reaches the failure callback with platform code -1011 and public code 130.
    EXPECT_EQ(seen.failure.errorCode, 130);
    EXPECT_EQ(seen.failure.platformErrorCode, -1011);
    EXPECT_EQ(seen.failure.contextDepth, before + 1);
}

TEST_F(InternetPOSTWithPluginTest, UnboundDictionarySendsAnEmptyBody)
{
    // A dictionary made without a name or parent; it is still posted, with no callbacks given.
    DictionaryPref unbound;
    InternetPOST post(server.url("/empty"), unbound);
    post.run();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].body, "");
}

TEST_F(InternetPOSTWithPluginTest, AsyncRunsOnAThreadOfItsOwnAndCallsBackOnTheMainThread)
{
    DictionaryPref form(nullptr, "form");
    StringPref name;
    ASSERT_TRUE(form.getOrCreateStringMember("name", "value", name));

    const size_t before = host.contexts().depth();
    Recorder seen;
    seen.host = &host;
    std::unique_ptr<InternetPOST> post(
        InternetPOST::Async(server.url("/async"), form, seen.onSuccess(), seen.onFailure()));
    seen.request = post.get();
    // No callbacks; it shares the form and is expected to send the same body.
    std::unique_ptr<InternetPOST> bare(InternetPOST::Async(server.url("/bare"), form));
    EXPECT_TRUE(post->asynchronous());
    EXPECT_TRUE(bare->asynchronous());
    // The flag is up only while Async constructs, so it is down here and a request made directly
    // stays synchronous.
    EXPECT_FALSE(globals()->internetPOSTAsync);
    EXPECT_FALSE(InternetPOST(server.url("/"), form).asynchronous());

    post->run();
    bare->run();
    EXPECT_EQ(seen.runs(), 0) << "callbacks wait for the main loop";
    ASSERT_TRUE(pumpMainUntil([&] { return !post->running() && !bare->running(); }));
    ASSERT_EQ(seen.success.runs, 1);
    EXPECT_TRUE(seen.success.onMainThread);
    EXPECT_EQ(seen.success.contextDepth, before + 1);
    EXPECT_EQ(host.contexts().depth(), before);
    ASSERT_EQ(server.requests().size(), 2u);
    // Both bodies are the single member with nothing to encode.
    for (const auto& sent : server.requests())
        EXPECT_EQ(sent.body, "name=value") << sent.target;
}

TEST_F(InternetPOSTTest, AsyncWithoutAPluginGivesASynchronousRequest)
{
    ASSERT_EQ(globals(), nullptr);
    // Without the plug-in no dictionary can be made: the body is empty.
    DictionaryPref form(nullptr, "form");
    Recorder seen;
    std::unique_ptr<InternetPOST> post(
        InternetPOST::Async(server.url("/data"), form, seen.onSuccess(), seen.onFailure()));
    seen.request = post.get();
    // With no plug-in Async cannot raise the flag, so the request runs on the caller's thread and
    // its callback has run when run() returns.
    EXPECT_FALSE(post->asynchronous());
    post->run();
    ASSERT_EQ(seen.success.runs, 1);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, "");
}

} // namespace
} // namespace core
} // namespace orv
