// Drawing contexts known by whose code pushed them: a pop names its context and pops only that
// context's push, so that a drawing that leaves its own context pushed does not take the
// window's off with it; a program pops what an owner's code left.
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{

const char kPluginToken = 0;
const void* const kPlugin = &kPluginToken;

bool inThisProgram(const void* address)
{
    Dl_info where{};
    Dl_info here{};
    return dladdr(address, &where) != 0 &&
           dladdr(reinterpret_cast<const void*>(&inThisProgram), &here) != 0 &&
           where.dli_fbase == here.dli_fbase;
}

// A view of a plug-in's that pushes a context of its own as it draws and leaves it pushed.
class LeavingView : public cocoa::View
{
public:
    explicit LeavingView(cocoa::GraphicsContext* context)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 20, 20)), __context(context)
    {
    }
    void drawRect(cocoa::NSRect) override
    {
        cocoa::GraphicsContext::pushContext(__context);
        // Not the call's last act: optimised, the push would return into the frameworks.
        ++pushes;
    }
    int pushes = 0;

private:
    cocoa::GraphicsContext* __context;
};

TEST(GraphicsContextTest, APopPopsItsOwnPushOrNothing)
{
    cocoa::DrawingRecord record;
    cocoa::GraphicsContext left(&record);
    cocoa::Window* window =
        new cocoa::Window(cocoa::NSMakeRect(0, 0, 100, 80), cocoa::WindowStyleMaskTitled, 2, false);
    {
        // Drawn in its maker's name.
        cocoa::OwnerScope plugin(kPlugin);
        LeavingView* view = new LeavingView(&left);
        window->contentView()->addSubview(view);
        view->release();
    }
    window->display();
    EXPECT_EQ(cocoa::GraphicsContext::currentContext(), &left)
        << "the window popped its own context, and only that";
    const std::vector<cocoa::GraphicsContext::Pushed> pushed =
        cocoa::GraphicsContext::pushedContexts();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].context, &left);
    EXPECT_EQ(pushed[0].pushedBy.owner, kPlugin);
    EXPECT_TRUE(inThisProgram(pushed[0].pushedBy.caller))
        << "the push is known by the code that pushed it";

    // A context of the host's over it: a program pops what the plug-in's code left, from under
    // the host's; the plug-in's own pop of it, later, pops nothing.
    cocoa::DrawingRecord hostsRecord;
    cocoa::GraphicsContext hosts(&hostsRecord);
    cocoa::GraphicsContext::pushContext(&hosts);
    EXPECT_EQ(
        cocoa::GraphicsContext::popContextsWhere([](const cocoa::GraphicsContext::Pushed& each)
                                                 { return each.pushedBy.owner == kPlugin; }),
        1u);
    EXPECT_EQ(cocoa::GraphicsContext::currentContext(), &hosts);
    cocoa::GraphicsContext::popContext(&left);
    EXPECT_EQ(cocoa::GraphicsContext::currentContext(), &hosts);
    cocoa::GraphicsContext::popContext(&hosts);
    EXPECT_EQ(cocoa::GraphicsContext::currentContext(), nullptr);
    window->release();
}

} // namespace
