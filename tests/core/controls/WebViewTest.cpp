// Web views: arguments of a JavaScript call reach the page as the strings they were (quotes,
// backslashes, line breaks and separators included; Node.js evaluates the call as the page's
// engine), results and errors come back as text only while the callback runs, a completion
// after the view is gone touches nothing, and the view's history and address behave as a
// person expects.
#include "core/controls/WebView.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/WebView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaWebView.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/String.h"
#include "support/ControlsFixture.h"
#include "json/Json.h"
#include "json/Node.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Node.js stands in for the page's engine (scripts/setup installs it).
const char* const kNode = "/usr/bin/node";

// Runs the script in Node.js with a function "update" that answers its arguments as JSON;
// false when the script does not run.
bool evaluateInNode(const std::string& script, std::string& output)
{
    // The process id in the name keeps two test processes that share the temporary directory from
    // writing over each other's script.
    const std::string path = ::testing::TempDir() + "/orv-call-" + std::to_string(getpid()) + ".js";
    {
        // The stream lives in its own block, so the file is flushed and closed before Node.js
        // opens it at the popen below.
        std::ofstream file(path, std::ios::binary);
        // The prelude makes update variadic and returns its arguments as a JSON array, and the
        // result is written with no trailing newline, so the captured text is exactly that JSON:
        // update("a", "b") prints ["a","b"].
        file << "function update(...a) { return JSON.stringify(a); }\n"
             << "process.stdout.write(String(" << script << "));\n";
    }
    // Standard error is discarded, so a script that fails to parse leaves the output empty and
    // shows only through the exit status.
    FILE* pipe = popen((std::string(kNode) + " " + path + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return false;
    char buffer[4096];
    size_t read = 0;
    // Output is cleared first because the loop below only appends, reading 4096 bytes at a time
    // until fread returns 0 at the end of the stream.
    output.clear();
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    // pclose gives the child's wait status, which is zero only when Node.js exited normally with
    // code 0; the script file is removed in either case.
    const int status = pclose(pipe);
    std::remove(path.c_str());
    return status == 0;
}

class WebViewTest : public test::ControlsTest
{
protected:
    // Reaches the Cocoa view behind the core view so a test can replace its JavaScript engine; the
    // dynamic_cast yields null when the platform widget is of another kind.
    k9m33mCocoaWebView* cocoaView(const WebView& view)
    {
        return dynamic_cast<k9m33mCocoaWebView*>(view.platformWidget());
    }
    // Collects the entries that test::Logged writes; tests compare it as a whole.
    std::vector<std::string> log;
};

TEST_F(WebViewTest, ArgumentsReachTheScriptAsTheStringsTheyWere)
{
    // Stops early with a hint when Node.js is not executable, instead of failing each argument
    // below.
    ASSERT_EQ(access(kNode, X_OK), 0) << kNode << " is missing: scripts/setup installs Node.js";
    WebView view(Rect(0, 0, 200, 100));
    // Each script the view builds runs in Node.js: a zero exit sets result to the printed text,
    // anything else sets an autoreleased error whose description the callback later reads.
    cocoaView(view)->setJavaScriptEngine(
        [](const std::string& script, cocoa::Object*& result, cocoa::Error*& error)
        {
            std::string output;
            if (evaluateInNode(script, output))
                result = cocoa::String::stringWithUTF8String(output.c_str());
            else
            {
                error = new cocoa::Error("WKErrorDomain", 4);
                error->setLocalizedDescription("A JavaScript exception occurred");
                error->autorelease();
            }
        });
    // The arguments cover each kind of character a call text must escape: double quotes,
    // backslashes including a trailing one, newline, carriage return and tab, the line and
    // paragraph separators written as UTF-8 bytes, a control byte next to multi-byte characters,
    // and a text that would close the call and start a second statement if it were pasted in
    // unescaped.
    const std::vector<std::string> arguments = {"plain",
                                                "say \"hi\"",
                                                "C:\\path\\",
                                                "two\nlines\r\tand tab",
                                                "line\xe2\x80\xa8separator\xe2\x80\xa9paragraph",
                                                "\x01 control, é and \xf0\x9f\x98\x80",
                                                "\"); alert(\"injected"};
    // The entry is "done:" followed by "error <text>" when the call failed, then the result; both
    // are read inside the callback because outside it they are empty, as the end of this test
    // shows.
    test::Logged done(log, "done",
                      [&]
                      {
                          std::string error;
                          return (view.javaScriptFunctionError(error) ? "error " + error
                                                                      : std::string()) +
                                 view.javaScriptFunctionResult();
                      });
    view.callJavaScriptFunction("update()", arguments, done.callback());
    // The call only queues the script, so nothing is logged until the clock advances.
    EXPECT_TRUE(log.empty()) << "the call returns before the script ran";
    user.advance(0.01);
    ASSERT_EQ(log.size(), 1u);
    // Without an error the rest of the entry is exactly what Node.js printed.
    const std::string answer = log[0].substr(std::string("done:").size());
    json::Node* parsed = json::parse(answer);
    ASSERT_NE(parsed, nullptr) << answer;
    ASSERT_EQ(parsed->elementsCount(), arguments.size()) << answer;
    for (unsigned int i = 0; i < arguments.size(); ++i)
    {
        json::Node* element = parsed->element(i);
        // Equality for every element proves each escape survives the engine's string parsing
        // unchanged and in order.
        EXPECT_EQ(element->stringValue(), arguments[i]) << i;
        element->release();
    }
    parsed->release();
    // Outside the callback nothing is left.
    std::string error = "kept";
    EXPECT_FALSE(view.javaScriptFunctionError(error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(view.javaScriptFunctionResult(), "");
}

TEST_F(WebViewTest, CallTextsResultsAndErrors)
{
    // With no arguments the function text is used as it is.
    EXPECT_EQ(pui::WebView::__scriptOfCall("doIt()", {}), "doIt()");
    // Each "()" is dropped and the arguments are appended as quoted strings separated by a comma
    // and a space: "a()b()" with 12 and hi becomes ab("12", "hi"), so even numbers reach the page
    // as strings.
    EXPECT_EQ(pui::WebView::__scriptOfCall("a()b()", {"12", "hi"}), "ab(\"12\", \"hi\")");

    WebView view(Rect(0, 0, 200, 100));
    // The engine answers by the exact script text: four names give a number, a boolean, a string
    // and null, and any other text gives an error.
    cocoaView(view)->setJavaScriptEngine(
        [](const std::string& script, cocoa::Object*& result, cocoa::Error*& error)
        {
            if (script == "n()")
                result = cocoa::Number::numberWithDouble(42);
            else if (script == "b()")
                result = cocoa::Number::numberWithBool(true);
            else if (script == "s()")
                result = cocoa::String::stringWithUTF8String("text");
            else if (script == "z()")
                result = cocoa::Null::null();
            else
            {
                error = new cocoa::Error("WKErrorDomain", 4);
                error->setLocalizedDescription("A JavaScript exception occurred");
                error->autorelease();
            }
        });
    test::Logged done(log, "done",
                      [&]
                      {
                          std::string error;
                          const bool failed = view.javaScriptFunctionError(error);
                          return view.javaScriptFunctionResult() + (failed ? "!" + error : "");
                      });
    // All five calls are queued before the clock advances; the log shows the completions run in
    // call order and each callback sees only its own call's answer.
    for (const char* name : {"n", "b", "s", "z", "bad"})
        view.callJavaScriptFunction(name, {}, done.callback());
    user.advance(0.01);
    // 42 prints as "42", true as "1" and null as nothing, while the failed call has an empty
    // result followed by "!" and the error's description.
    EXPECT_EQ(log, std::vector<std::string>({"done:42", "done:1", "done:text",
                                             "done:", "done:!A JavaScript exception occurred"}));
}

TEST_F(WebViewTest, ACompletionAfterTheViewWentTouchesNothing)
{
    {
        // The view is destroyed at the end of this block while its call is still queued.
        WebView view(Rect(0, 0, 200, 100));
        test::Logged done(log, "done");
        view.callJavaScriptFunction("late", {}, done.callback());
    }
    // Advancing runs what was queued; the empty log shows the callback of the destroyed view was
    // never invoked.
    user.advance(0.01);
    EXPECT_TRUE(log.empty());
}

TEST_F(WebViewTest, AddressesHistoryAndTheBlankPageOfARemovedView)
{
    WebView view(Rect(10, 10, 200, 100));
    // Only a view added to the panel loads pages; a fresh one has no history, so goBack refuses.
    ASSERT_TRUE(panel().addWidget(view));
    EXPECT_FALSE(view.goBack());
    view.loadURL("https://example.com/notes");
    // Loading is asynchronous: the view reports loading until the clock advances, then progress
    // reaches 1.0.
    EXPECT_TRUE(view.isLoading());
    user.advance(0.01);
    EXPECT_FALSE(view.isLoading());
    EXPECT_EQ(view.estimatedProgress(), 1.0);
    // An address that does not parse is refused and the current page stays.
    view.loadURL("not a url");
    EXPECT_EQ(view.currentURL(), "https://example.com/notes");
    view.loadURL("https://example.com/more");
    user.advance(0.01);
    // Two pages are in the history, so goBack succeeds, but the address changes only once the
    // clock advances.
    EXPECT_TRUE(view.goBack());
    user.advance(0.01);
    EXPECT_EQ(view.currentURL(), "https://example.com/notes");
    view.setText("ignored");
    view.setTooltip("ignored");
    // Text and tooltip setters are ignored on a web view; both stay empty.
    EXPECT_EQ(view.text(), "");
    EXPECT_EQ(view.tooltip(), "");

    // Once removed from the panel the view shows about:blank, and a later load sets the address at
    // once, without the clock advancing.
    panel().removeWidget(view);
    EXPECT_EQ(view.currentURL(), "about:blank");
    view.loadURL("https://example.com/again");
    EXPECT_EQ(view.currentURL(), "https://example.com/again");

    // A default-constructed view has no address, is not loading and reports zero progress.
    WebView empty;
    EXPECT_EQ(empty.currentURL(), "");
    EXPECT_FALSE(empty.isLoading());
    EXPECT_EQ(empty.estimatedProgress(), 0.0);
}

} // namespace
} // namespace core
} // namespace orv
