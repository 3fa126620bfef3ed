// Two bundles that link one private library (tests/platform/host/privatelib): the code the host
// counts at each close is the code that close unmaps, and each opening's work goes by a name of
// the host's own.
#include "platform/host/privatelib/PrivateLibrary.h"
#include "HostTestSupport.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Panels.h"

#include <algorithm>
#include <dlfcn.h>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

const std::string kFirstBundle = Bundle::buildFolder() + "/PrivateFirst.aip";
const std::string kSecondBundle = Bundle::buildFolder() + "/PrivateSecond.aip";

// Whether the module of that name or path is loaded now.
bool loaded(const std::string& module)
{
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

// The tags of the library's blocks that ran, in order.
std::vector<int> ranTags;
void ran(int tag)
{
    ranTags.push_back(tag);
}

// What a bundle's termination code found itself running for.
std::vector<const void*> closedIn;
void closing(const void* owner)
{
    closedIn.push_back(owner);
}

struct VirtualTime
{
    VirtualTime() { cocoa::RunLoop::setVirtualTime(true); }
    ~VirtualTime() { cocoa::RunLoop::setVirtualTime(false); }
};

class HostPrivateLibraryTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ranTags.clear();
        closedIn.clear();
        ASSERT_FALSE(loaded(kPrivateLibraryName)) << "the host itself loaded the library";
        ASSERT_FALSE(loaded(kPrivateDeepLibraryName));
    }

    PluginRecord* load(const std::string& bundle)
    {
        std::string error;
        PluginRecord* record = driver.load(bundle, &error);
        EXPECT_NE(record, nullptr) << error;
        return record;
    }

    void handIn(PluginRecord& bundle, double delay, bool fromOwnThread, int tag)
    {
        PrivateHandInMessage message = {};
        message.delay = delay;
        message.fromOwnThread = fromOwnThread;
        message.ran = ran;
        message.tag = tag;
        ASSERT_EQ(driver.send(bundle, kPrivateTestCaller, kPrivateHandInSelector, &message),
                  kSPNoError);
    }

    PrivateOwnersMessage owners(PluginRecord& bundle)
    {
        PrivateOwnersMessage message = {};
        message.closing = closing;
        EXPECT_EQ(driver.send(bundle, kPrivateTestCaller, kPrivateOwnersSelector, &message),
                  kSPNoError);
        return message;
    }

    // A function of the library of that name, where it is loaded.
    static const void* libraryFunction(const char* name = kPrivateLibraryName,
                                       const char* function = "orvPrivateHandIn")
    {
        void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr)
            return nullptr;
        const void* address = dlsym(library, function);
        dlclose(library);
        return address;
    }
};

// Work the library hands in for a bundle that stays loaded survives the other's close and
// runs; none of the library's work runs after it closes with the last bundle that needs it,
// in whichever order the two close. The library hands in from the thread the host delivers on
// or from a thread of its own that it starts on the bundle's message: either way in that
// bundle's name.
TEST_F(HostPrivateLibraryTest, LibraryWorkGoesWithTheLastBundleThatNeedsIt)
{
    enum Which
    {
        First, // opens first, and so brings the library in
        Second,
    };
    struct Row
    {
        Which closesFirst;
        Which handsInBefore; // the bundle on whose message the library hands in before the
                             // first close; the other one still open does after it
        bool fromOwnThread;
        bool survivesFirstClose; // the work handed in before, due between the closes
    };
    const Row rows[] = {
        {First, Second, false, true},
        {First, Second, true, true},
        {Second, First, false, true},
        {Second, First, true, true},
        // Work in the closing bundle's name goes with it, whatever code it runs: a thread that
        // the library started on the bundle's message works for that bundle.
        {Second, Second, true, false},
        {First, First, false, false},
        {Second, Second, false, false},
    };
    VirtualTime virtualTime;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.closesFirst == First ? "first" : "second") +
                     " closes first, the library handing in for the " +
                     (row.handsInBefore == First ? "first" : "second") +
                     (row.fromOwnThread ? " from its own thread" : " in the bundle's name"));
        ranTags.clear();
        PanelRecord* hostPanel = host.panels().createPanel(
            plugin->ref(), "Host", "Host Panel", 1, AISize{120, 80}, false, nullptr, nullptr);
        driver.showPanel(hostPanel->handle(), true);
        PluginRecord* bundles[] = {load(kFirstBundle), load(kSecondBundle)};
        ASSERT_NE(bundles[First], nullptr);
        ASSERT_NE(bundles[Second], nullptr);
        const std::string modules[] = {Bundle::executableOf(bundles[First]->bundlePath()),
                                       Bundle::executableOf(bundles[Second]->bundlePath())};
        ASSERT_TRUE(loaded(kPrivateLibraryName));
        ASSERT_TRUE(loaded(kPrivateDeepLibraryName));

        // Due between the closes (tag 1), and after the second (tags 2 and 3).
        handIn(*bundles[row.handsInBefore], 0.1, row.fromOwnThread, 1);
        handIn(*bundles[row.handsInBefore], 1.0, row.fromOwnThread, 2);
        const Which staying = row.closesFirst == First ? Second : First;
        driver.unload(bundles[row.closesFirst]);
        EXPECT_FALSE(loaded(modules[row.closesFirst]));
        EXPECT_TRUE(loaded(kPrivateLibraryName)) << "the other bundle still needs it";
        handIn(*bundles[staying], 0.9, row.fromOwnThread, 3);
        driver.advance(30);
        EXPECT_EQ(ranTags, row.survivesFirstClose ? std::vector<int>{1} : std::vector<int>{});

        driver.unload(bundles[staying]);
        EXPECT_FALSE(loaded(modules[staying]));
        EXPECT_FALSE(loaded(kPrivateLibraryName));
        EXPECT_FALSE(loaded(kPrivateDeepLibraryName));

        // Time passes beyond every block's moment, and a person uses the host's panel.
        driver.advance(120);
        {
            cocoa::UserDriver person;
            hostPanel->window->makeKeyAndOrderFront(nullptr);
            EXPECT_TRUE(person.hover(hostPanel->view));
            EXPECT_TRUE(person.click(hostPanel->view));
            person.type("k");
            person.dropFromOutside(hostPanel->view, {"dropped"}, cocoa::NSMakePoint(20, 20));
            driver.advance(10);
        }
        EXPECT_TRUE(host.panels().destroyPanel(hostPanel->handle()));
        EXPECT_EQ(ranTags, row.survivesFirstClose ? std::vector<int>{1} : std::vector<int>{})
            << "work of the closed library ran";
    }
}

// The code counted at a close: the bundle's own module, and the library only once no other
// bundle needs it.
TEST_F(HostPrivateLibraryTest, ClosingCodeHoldsTheLibraryOnlyWithTheLastBundle)
{
    PluginRecord* first = load(kFirstBundle);
    PluginRecord* second = load(kSecondBundle);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const void* library = libraryFunction();
    ASSERT_NE(library, nullptr);
    const void* deep =
        libraryFunction(kPrivateDeepLibraryName, "orvPrivateDeepHandInFromOwnThread");
    ASSERT_NE(deep, nullptr);
    const void* firstEntry = reinterpret_cast<const void*>(first->entry());
    const void* secondEntry = reinterpret_cast<const void*>(second->entry());

    EXPECT_TRUE(first->code().holds(library)) << "its opening brought the library in";
    EXPECT_TRUE(second->code().holds(library)) << "it needs the library an earlier one brought in";
    EXPECT_TRUE(first->code().holds(deep));
    EXPECT_TRUE(second->code().holds(deep)) << "it needs the deeper library through the other";
    for (PluginRecord* bundle : {first, second})
    {
        const BundleCode closing = host.plugins().codeClosingWith(bundle);
        EXPECT_EQ(closing.owner(), bundle->owner());
        EXPECT_TRUE(closing.holds(reinterpret_cast<const void*>(bundle->entry())));
        EXPECT_FALSE(closing.holds(library)) << "the other bundle keeps it loaded";
    }
    EXPECT_FALSE(host.plugins().codeClosingWith(first).holds(secondEntry));

    driver.unload(first);
    const BundleCode last = host.plugins().codeClosingWith(second);
    EXPECT_TRUE(last.holds(library));
    EXPECT_TRUE(last.holds(deep));
    EXPECT_TRUE(last.holds(secondEntry));
    EXPECT_FALSE(last.holds(firstEntry));

    // A plug-in linked into the host closes no code and has no name of its own.
    const BundleCode linked = host.plugins().codeClosingWith(plugin);
    EXPECT_EQ(linked.owner(), nullptr);
    EXPECT_FALSE(linked.holds(reinterpret_cast<const void*>(plugin->entry())));
}

// A library of the closing code that something else keeps mapped does not go with the bundle:
// an object in its memory stays in the census as any live object does, and ends as the library
// closes.
TEST_F(HostPrivateLibraryTest, AStaticOfALibraryThatStaysMappedStaysInTheCensus)
{
    PluginRecord* first = load(kFirstBundle);
    ASSERT_NE(first, nullptr);
    void* library = dlopen(kPrivateLibraryName, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto staticObject =
        reinterpret_cast<cocoa::Object* (*)()>(dlsym(library, "orvPrivateStaticObject"));
    ASSERT_NE(staticObject, nullptr);
    cocoa::Object* kept = staticObject();
    ASSERT_TRUE(host.plugins().codeClosingWith(first).holds(kept));
    driver.unload(first);
    EXPECT_TRUE(loaded(kPrivateLibraryName));
    EXPECT_FALSE(cocoa::Census::isClosed(kept));
    const std::vector<cocoa::Census::Entry> entries = cocoa::Census::entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [kept](const cocoa::Census::Entry& entry)
                            { return entry.object == kept; }))
        << "the close forgot an object of a library that stayed";
    const size_t live = cocoa::Census::count();
    dlclose(library);
    EXPECT_FALSE(loaded(kPrivateLibraryName));
    EXPECT_EQ(cocoa::Census::count(), live - 1) << "it ended with its library";
}

// Each opening's work goes by a name of the host's own, made before the bundle's code first
// runs: its load-time code, its messages and its termination code run in that name, and no
// other opening, before or after, has it. A module opened again while loaded runs nothing new
// and goes by its first opening's name.
TEST_F(HostPrivateLibraryTest, EachOpeningNamesItsCodeFromLoadToClose)
{
    PluginRecord* first = load(kFirstBundle);
    PluginRecord* second = load(kSecondBundle);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const void* firstOwner = first->owner();
    ASSERT_NE(firstOwner, nullptr);
    EXPECT_NE(second->owner(), nullptr);
    EXPECT_NE(second->owner(), firstOwner);
    for (PluginRecord* bundle : {first, second})
    {
        const PrivateOwnersMessage made = owners(*bundle);
        EXPECT_EQ(made.madeAtLoad, bundle->owner()) << "made by the load-time code";
        EXPECT_EQ(made.delivering, bundle->owner()) << "a message";
    }

    PluginRecord* again = load(kFirstBundle);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->owner(), firstOwner);
    driver.unload(again);
    EXPECT_TRUE(closedIn.empty()) << "the module stays loaded for the first record";

    driver.unload(first);
    EXPECT_EQ(closedIn, std::vector<const void*>{firstOwner}) << "the termination code";
    PluginRecord* reopened = load(kFirstBundle);
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened->owner(), nullptr);
    EXPECT_NE(reopened->owner(), firstOwner);
    EXPECT_NE(reopened->owner(), second->owner());
    EXPECT_EQ(owners(*reopened).madeAtLoad, reopened->owner());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
