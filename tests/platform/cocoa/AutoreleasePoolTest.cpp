// Autorelease pools known by whose code pushed them: a pool's end pops its own frame, wherever it
// stands, or nothing once a program popped it; a program pops the pools an owner's code left,
// and what others autoreleased into them stays autoreleased in the pool under them.
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{

const char kPluginToken = 0;
const void* const kPlugin = &kPluginToken;

// Says when it ends.
class Watched : public cocoa::Object
{
public:
    explicit Watched(bool& gone) : __gone(gone) { __gone = false; }
    ~Watched() override { __gone = true; }

private:
    bool& __gone;
};

cocoa::Object* autoreleasedWatched(bool& gone)
{
    return (new Watched(gone))->autorelease();
}

// Whether the address lies in the module that holds this test's code.
bool inThisProgram(const void* address)
{
    Dl_info where{};
    Dl_info here{};
    return dladdr(address, &where) != 0 &&
           dladdr(reinterpret_cast<const void*>(&inThisProgram), &here) != 0 &&
           where.dli_fbase == here.dli_fbase;
}

bool pushedByThePlugin(const cocoa::AutoreleasePool::Pushed& pushed)
{
    return pushed.pushedBy.owner == kPlugin;
}

TEST(AutoreleasePoolTest, APoolsEndPopsItsOwnFrameWhereverItStands)
{
    bool outerGone = false;
    bool innerGone = false;
    bool laterGone = false;
    cocoa::AutoreleasePool* outer = new cocoa::AutoreleasePool;
    autoreleasedWatched(outerGone);
    cocoa::AutoreleasePool* inner = new cocoa::AutoreleasePool;
    autoreleasedWatched(innerGone);
    // Ended out of order: the outer pool takes only its own frame.
    delete outer;
    EXPECT_TRUE(outerGone);
    EXPECT_FALSE(innerGone) << "the inner pool's object stays until the inner pool ends";
    autoreleasedWatched(laterGone);
    EXPECT_EQ(cocoa::AutoreleasePool::pushedPools().size(), 1u);
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), 0)
        << "the inner pool is still the innermost";
    delete inner;
    EXPECT_TRUE(innerGone);
    EXPECT_TRUE(laterGone);
    EXPECT_TRUE(cocoa::AutoreleasePool::pushedPools().empty());
}

// A plug-in's pool left pushed between the host's: the host pops it; what the host autoreleased
// into it goes to the host's pool under it; the plug-in's own end of the pool, and a drain of
// it, then touch nothing of the host's.
TEST(AutoreleasePoolTest, APoppedPoolsReferencesGoUnderItAndItsEndPopsNothing)
{
    cocoa::AutoreleasePool::drainImplicitPool();
    bool hostsGone = false;
    bool innerHostsGone = false;
    bool pluginsGone = false;
    {
        cocoa::AutoreleasePool host;
        cocoa::AutoreleasePool* plugins;
        cocoa::Object* pluginsObject;
        {
            cocoa::OwnerScope plugin(kPlugin);
            plugins = new cocoa::AutoreleasePool;
            pluginsObject = autoreleasedWatched(pluginsGone);
        }
        cocoa::Object* hostsObject = autoreleasedWatched(hostsGone);
        cocoa::AutoreleasePool* innerHost = new cocoa::AutoreleasePool;
        cocoa::Object* innerHostsObject = autoreleasedWatched(innerHostsGone);

        const std::vector<cocoa::AutoreleasePool::Pushed> pushed =
            cocoa::AutoreleasePool::pushedPools();
        ASSERT_EQ(pushed.size(), 3u);
        EXPECT_EQ(pushed[0].pool, &host);
        EXPECT_EQ(pushed[0].pushedBy.owner, nullptr);
        EXPECT_EQ(pushed[1].pool, plugins);
        EXPECT_EQ(pushed[1].pushedBy.owner, kPlugin);
        EXPECT_TRUE(inThisProgram(pushed[1].pushedBy.caller))
            << "the push is known by the code that pushed it, not by the library's";

        EXPECT_EQ(cocoa::AutoreleasePool::popPoolsWhere(&pushedByThePlugin), 1u);
        EXPECT_FALSE(pluginsGone);
        EXPECT_FALSE(hostsGone) << "what the pool held is still autoreleased";
        EXPECT_EQ(
            cocoa::AutoreleasePool::heldReferences(),
            (std::vector<std::pair<const cocoa::Object*, const void*>>{
                {pluginsObject, kPlugin}, {hostsObject, nullptr}, {innerHostsObject, nullptr}}))
            << "in the host's pools, in the order autoreleased";

        plugins->drain();
        delete plugins;
        EXPECT_FALSE(innerHostsGone) << "the plug-in's end popped the host's pool";
        EXPECT_FALSE(hostsGone);
        EXPECT_EQ(cocoa::AutoreleasePool::popPoolsWhere(&pushedByThePlugin), 0u);
        delete innerHost;
        EXPECT_TRUE(innerHostsGone);
        EXPECT_FALSE(hostsGone);
    }
    EXPECT_TRUE(hostsGone);
    EXPECT_TRUE(pluginsGone);
}

// Under the outermost pool is the thread's implicit one, which the run loop drains.
TEST(AutoreleasePoolTest, APoppedOutermostPoolsReferencesGoToTheImplicitPool)
{
    cocoa::AutoreleasePool::drainImplicitPool();
    bool gone = false;
    cocoa::AutoreleasePool* plugins;
    {
        cocoa::OwnerScope plugin(kPlugin);
        plugins = new cocoa::AutoreleasePool;
    }
    autoreleasedWatched(gone);
    EXPECT_EQ(cocoa::AutoreleasePool::popPoolsWhere(&pushedByThePlugin), 1u);
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), 1);
    delete plugins;
    EXPECT_FALSE(gone);
    cocoa::AutoreleasePool::drainImplicitPool();
    EXPECT_TRUE(gone);
}

} // namespace
