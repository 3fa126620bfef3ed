// The web view of the stand-in loading URLs with a history, and evaluating scripts through a
// test's script engine, answering on the next pass of the main loop.
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/URL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

// Gives each test a fresh WebView on a reset main run loop in virtual time, so RunLoop::advance
// moves the clock by a set amount and runs the queued work.
class CocoaWebView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears work queued by earlier tests before virtual time is switched on.
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        web = new WebView(NSMakeRect(0, 0, 100, 100));
    }
    void TearDown() override
    {
        web->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }
    // Returns nullptr when the text does not parse as a URL, and otherwise whatever loadRequest
    // returns.
    Object* load(const std::string& text)
    {
        URL* url = URL::URLWithString(text);
        return url != nullptr ? web->loadRequest(URLRequest::requestWithURL(url)) : nullptr;
    }
    WebView* web = nullptr;
};

TEST_F(CocoaWebView, URLsAreCheckedAsFoundationChecksThem)
{
    for (const char* good :
         {"https://example.com/notes?v=1.9&x=%20", "about:blank", "relative/path"})
        EXPECT_NE(URL::URLWithString(good), nullptr) << good;
    // Refused inputs include the empty string, a space, unescaped angle brackets, a malformed
    // percent escape, raw high bytes and a backslash.
    for (const char* bad :
         {"", "https://exa mple.com", "http://a/<b>", "http://a/%zz", "http://a/\xc3\xa9", "a\\b"})
        EXPECT_EQ(URL::URLWithString(bad), nullptr) << bad;
}

TEST_F(CocoaWebView, LoadsEndOnTheNextPassAndMoveThroughTheHistory)
{
    EXPECT_EQ(web->estimatedProgress(), 0);
    ASSERT_NE(load("https://a.example/"), nullptr);
    EXPECT_TRUE(web->isLoading());
    // A load starts at progress 0.1 and only reaches 1 once the run loop has passed.
    EXPECT_EQ(web->estimatedProgress(), 0.1);
    EXPECT_EQ(web->url()->absoluteString(), "https://a.example/");
    RunLoop::advance(0.01);
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->estimatedProgress(), 1);
    // With only one entry in the history there is nothing to go back to.
    EXPECT_EQ(web->goBack(), nullptr);

    load("https://b.example/");
    RunLoop::advance(0.01);
    ASSERT_NE(web->goBack(), nullptr);
    RunLoop::advance(0.01);
    EXPECT_EQ(web->url()->absoluteString(), "https://a.example/");
    // Going back leaves b in the forward list.
    EXPECT_EQ(web->forwardListCount(), 1u);
    ASSERT_NE(web->goForward(), nullptr);
    RunLoop::advance(0.01);
    EXPECT_EQ(web->url()->absoluteString(), "https://b.example/");
    EXPECT_EQ(web->goForward(), nullptr);

    // A stopped load stays unfinished.
    load("https://c.example/");
    // Stopping before the loop's pass means the load never completes. b stays current with only a
    // behind it, so c is never added to the history.
    web->stopLoading();
    RunLoop::advance(0.01);
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->backListCount(), 1u);
}

TEST_F(CocoaWebView, ScriptsAnswerThroughTheEngineOnTheNextPass)
{
    std::vector<std::string> answers;
    auto note = [&](Object* result, Error* error)
    {
        answers.push_back((error != nullptr
                               ? "error " + error->localizedDescription()
                               : "result " + (result != nullptr ? result->description() : "nil")));
    };
    // No engine has been set yet, so the evaluation reports a JavaScript exception error.
    web->evaluateJavaScript("f()", note);
    // The callback does not run during evaluateJavaScript, only on the loop's next pass.
    EXPECT_TRUE(answers.empty());
    RunLoop::advance(0.01);
    EXPECT_EQ(answers, std::vector<std::string>({"error A JavaScript exception occurred"}));

    web->setJavaScriptEngine(
        [](const std::string& script, Object*& result, Error*&)
        {
            if (script == "n()")
                result = Number::numberWithDouble(42);
            else if (script == "b()")
                result = Number::numberWithBool(true);
            else if (script == "s()")
                result = String::stringWithUTF8String("text");
            else
                result = Null::null();
        });
    answers.clear();
    for (const char* script : {"n()", "b()", "s()", "z()"})
        web->evaluateJavaScript(script, note);
    RunLoop::advance(0.01);
    // A boolean prints as 1 and Null as <null>.
    EXPECT_EQ(answers,
              std::vector<std::string>({"result 42", "result 1", "result text", "result <null>"}));
    // The five scripts are the one evaluated before the engine was set plus the four evaluated
    // after.
    EXPECT_EQ(web->evaluatedScripts().size(), 5u);
    EXPECT_EQ(Number::numberWithDouble(2.5)->stringValue(), "2.5");
}

} // namespace
