/*
 * Handles the "leave" ways that push a drawing context or an autorelease pool onto the host's
 * stacks, and the ways named "register <kind> at close" or "register <kind> while let go".
 * leavePushedOrRegistered tries leavePushed first and then leaveRegistered; each returns false for
 * any way it does not handle. Deferred work runs at one of two moments. It runs from the static
 * destructor behind atClose as the bundle closes, or from an EndingView's destructor when the host
 * lets go of that view. The registering ways copy what they need from the message into globals,
 * because registerKind runs long after the message call has returned.
 */
#include "HostilePushedWays.h"
#include "HostileSupport.h"

#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/View.h"
#include "platform/host/StartupLog.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIFileFormat.h"
#include "platform/sdk/AILiveEffect.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/SPBasic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <vector>

namespace
{

using hostile::log;

// What this unit's own static destructor does as the bundle closes, in order. Built on first use.
std::vector<std::function<void()>>& atClose()
{
    // Ends is a function-local static, made on the first call to atClose. Its destructor runs each
    // stored function in push order when the unit's statics are destroyed at close.
    struct Ends
    {
        std::vector<std::function<void()>> ends;
        ~Ends()
        {
            for (const std::function<void()>& end : ends)
                end();
        }
    };
    static Ends ends;
    return ends.ends;
}

// An object of a class of the bundle's, which logs its end.
class Pooled : public cocoa::Object
{
public:
    explicit Pooled(const std::string& what) : __what(what) {}
    // Logs, for example, "own pooled gone", which is how the test learns when the pool that held
    // this object released it.
    ~Pooled() override { log(__what + " gone"); }

private:
    std::string __what;
};

// A view of the bundle's at the corner of the host's view, which does the given thing as it goes.
class EndingView : public cocoa::View
{
public:
    // The frame (0, 0, 40, 40) is the corner of the host's view where the plug-in puts its own
    // views.
    explicit EndingView(std::function<void()> atEnd)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)), __atEnd(std::move(atEnd))
    {
    }
    // Runs the stored work when the view is destroyed. The plug-in has already dropped its
    // reference, so this happens whenever the host lets go of the view.
    ~EndingView() override { __atEnd(); }

private:
    std::function<void()> __atEnd;
};

// A drawing context and its record in the bundle's own memory, ended as it closes.
cocoa::GraphicsContext& staticContext()
{
    // The record is constructed before the context, so at close it is destroyed after the context
    // that holds a pointer to it.
    static cocoa::DrawingRecord record;
    static cocoa::GraphicsContext context(&record);
    return context;
}

// Pushes its context as the host draws it, nested in the host's own, and never pops it.
class PushingView : public cocoa::View
{
public:
    PushingView() : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)) {}
    ~PushingView() override { log("pushing view gone"); }
    // Pushes only on the first draw; later redraws return early, so the host's stack gains exactly
    // one context of the bundle's and none is ever popped.
    void drawRect(cocoa::NSRect) override
    {
        if (__pushed)
            return;
        __pushed = true;
        cocoa::GraphicsContext::pushContext(&staticContext());
    }

private:
    bool __pushed = false;
};

// Set by "pool left pushed" and deleted only by the function that way adds to atClose.
cocoa::AutoreleasePool* gLeftPool = nullptr;

// A pool and a context in the bundle's own memory, made as it closes and never ended.
alignas(cocoa::AutoreleasePool) unsigned char gPoolAtClose[sizeof(cocoa::AutoreleasePool)];
alignas(cocoa::GraphicsContext) unsigned char gContextAtClose[sizeof(cocoa::GraphicsContext)];
alignas(cocoa::DrawingRecord) unsigned char gRecordAtClose[sizeof(cocoa::DrawingRecord)];

bool leavePushed(HostileLeaveMessage* message, const std::string& way)
{
    // Pushes the bundle's static context directly from the message call, with no drawing around
    // it.
    if (way == "drawing context left pushed")
        cocoa::GraphicsContext::pushContext(&staticContext());
    else if (way == "drawing context left pushed in drawRect")
    {
        PushingView* view = new PushingView;
        message->hostView->addSubview(view);
        // Releases the reference from new right after addSubview, so the view's life is left to
        // the host's view.
        view->release();
    }
    else if (way == "pool left pushed")
    {
        // On the heap; the bundle ends it as it closes, long after the host popped it.
        gLeftPool = new cocoa::AutoreleasePool;
        (new Pooled("own pooled"))->autorelease();
        // Deleting the pool at close ends it, and should release the pooled object and log "own
        // pooled gone".
        atClose().push_back([] { delete gLeftPool; });
    }
    else if (way == "static pool left pushed")
    {
        // Ended as the bundle closes, as its other statics are.
        static cocoa::AutoreleasePool pool;
        (new Pooled("own pooled"))->autorelease();
    }
    else if (way == "context and pool pushed at close")
        atClose().push_back(
            []
            {
                // Runs at close: builds a pool, a record and a context in the raw storage above
                // and pushes the context, and none of them is ever popped.
                new (gPoolAtClose) cocoa::AutoreleasePool;
                cocoa::DrawingRecord* record = new (gRecordAtClose) cocoa::DrawingRecord;
                cocoa::GraphicsContext::pushContext(new (gContextAtClose)
                                                        cocoa::GraphicsContext(record));
            });
    else
        return false;
    return true;
}

// What the registering ways need of the host, kept from the message for the bundle's ends.
SPBasicSuite* gBasic = nullptr;
SPPluginRef gSelf = nullptr;
AIPanelRef gHostPanel = nullptr;
AIControlBarRef gHostBar = nullptr;

// Calls the suite's function with the suite acquired, as plug-in code does.
template <class Suite>
void withSuite(const char* name, int32_t version, const std::function<void(const Suite&)>& call)
{
    const void* table = nullptr;
    // If gBasic is null, the acquire fails, or the table is null, this logs "no <suite name>" and
    // skips the call.
    if (gBasic == nullptr || gBasic->AcquireSuite(name, version, &table) != kSPNoError ||
        table == nullptr)
    {
        log(std::string("no ") + name);
        return;
    }
    call(*static_cast<const Suite*>(table));
    // The release is reached only after a successful acquire, so each acquire is paired with
    // exactly one release.
    gBasic->ReleaseSuite(name, version);
}

// Each procedure only logs; if the host calls one after the bundle closed, the log shows "panel
// procedure ran" or "control bar procedure ran".
void panelShown(AIPanelRef, AIBoolean)
{
    log("panel procedure ran");
}
void panelResized(AIPanelRef)
{
    log("panel procedure ran");
}
void panelFlyout(AIPanelRef, uint32_t)
{
    log("panel procedure ran");
}
void panelFlyoutShowing(AIPanelRef)
{
    log("panel procedure ran");
}
void barShown(AIControlBarRef, AIBoolean)
{
    log("control bar procedure ran");
}
void barResized(AIControlBarRef)
{
    log("control bar procedure ran");
}

void setPanelProcedures(const AIPanelSuite& panels, AIPanelRef panel)
{
    panels.SetVisibilityChangedNotifyProc(panel, &panelShown);
    panels.SetSizeChangedNotifyProc(panel, &panelResized);
    panels.SetFlyoutMenuProc(panel, &panelFlyout);
    panels.SetFlyoutMenuPreVisibilityProc(panel, &panelFlyoutShowing);
}

void setBarProcedures(const AIControlBarSuite& bars, AIControlBarRef bar)
{
    bars.SetVisibilityChangedNotifyProc(bar, &barShown);
    bars.SetSizeChangedNotifyProc(bar, &barResized);
}

// Registers one thing of the kind through the host's suites; logs what the host refused.
void registerKind(const std::string& kind)
{
    // err stays kNoErr when the suite is missing or for the procedure kinds, which never set it;
    // so only a failed create or add logs "refused".
    AIErr err = kNoErr;
    if (kind == "panel")
        withSuite<AIPanelSuite>(kAIPanelSuite, kAIPanelSuiteVersion,
                                [&err](const AIPanelSuite& panels)
                                {
                                    AIPanelRef panel = nullptr;
                                    const ai::UnicodeString title("Hostile Late Panel");
                                    // Procedures are set only on a panel the host accepted; a
                                    // refused Create leaves panel unset.
                                    err = panels.Create(gSelf, title, title, 1, AISize{100, 80},
                                                        true, nullptr, nullptr, panel);
                                    if (err == kNoErr)
                                        setPanelProcedures(panels, panel);
                                });
    else if (kind == "control bar")
        withSuite<AIControlBarSuite>(
            kAIControlBarSuite, kAIControlBarSuiteVersion,
            [&err](const AIControlBarSuite& bars)
            {
                AIControlBarRef bar = nullptr;
                // As with the panel, the procedures are set only when the host accepted the bar.
                err = bars.Create(gSelf, AISize{200, 24}, 100, 400, nullptr, bar);
                if (err == kNoErr)
                    setBarProcedures(bars, bar);
            });
    else if (kind == "procedures on the host's panel")
        withSuite<AIPanelSuite>(kAIPanelSuite, kAIPanelSuiteVersion,
                                [](const AIPanelSuite& panels)
                                { setPanelProcedures(panels, gHostPanel); });
    else if (kind == "procedures on the host's control bar")
        withSuite<AIControlBarSuite>(kAIControlBarSuite, kAIControlBarSuiteVersion,
                                     [](const AIControlBarSuite& bars)
                                     { setBarProcedures(bars, gHostBar); });
    else if (kind == "timer")
        withSuite<AITimerSuite>(kAITimerSuite, kAITimerSuiteVersion,
                                [&err](const AITimerSuite& timers)
                                {
                                    AITimerHandle timer = nullptr;
                                    // The timer's handle is not kept, so nothing of the plug-in's
                                    // ever removes it.
                                    err = timers.AddTimer(gSelf, "Hostile Late Timer", 1, &timer);
                                });
    else if (kind == "notifier")
        withSuite<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion,
                                   [&err](const AINotifierSuite& notifiers)
                                   {
                                       AINotifierHandle notifier = nullptr;
                                       err = notifiers.AddNotifier(gSelf, "Hostile Late Notifier",
                                                                   kAIDocumentChangedNotifier,
                                                                   &notifier);
                                   });
    else if (kind == "menu item")
        withSuite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion,
                               [&err](const AIMenuSuite& menus)
                               {
                                   const AIPlatformAddMenuItemDataUS data = {
                                       "Window Utilities", ai::UnicodeString("Hostile Late Item")};
                                   AIMenuItemHandle item = nullptr;
                                   err = menus.AddMenuItem(gSelf, "Hostile Late Item", &data, 0,
                                                           &item);
                               });
    else if (kind == "tool")
        withSuite<AIToolSuite>(kAIToolSuite, kAIToolSuiteVersion,
                               [&err](const AIToolSuite& tools)
                               {
                                   AIAddToolData data = {};
                                   data.title = "Hostile Late Tool";
                                   data.tooltip = "Hostile Late Tool";
                                   data.sameGroupAs = kNoTool;
                                   data.sameToolsetAs = kNoTool;
                                   data.iconType = kAIToolPNGIconType;
                                   AIToolHandle tool = nullptr;
                                   err = tools.AddTool(gSelf, "Hostile Late Tool", &data,
                                                       kToolWantsToTrackCursorOption, &tool);
                               });
    else if (kind == "annotator")
        withSuite<AIAnnotatorSuite>(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion,
                                    [&err](const AIAnnotatorSuite& annotators)
                                    {
                                        AIAnnotatorHandle annotator = nullptr;
                                        err = annotators.AddAnnotator(
                                            gSelf, "Hostile Late Annotator", &annotator);
                                    });
    else if (kind == "effect")
        withSuite<AILiveEffectSuite>(kAILiveEffectSuite, kAILiveEffectSuiteVersion,
                                     [&err](const AILiveEffectSuite& effects)
                                     {
                                         const AILiveEffectData data = {
                                             "Hostile Late Effect", "Hostile Late Effect", 1, 0,
                                             kInputArtAny,          kPostEffectFilter};
                                         AILiveEffectHandle effect = nullptr;
                                         err = effects.AddLiveEffect(gSelf, &data, &effect);
                                     });
    else if (kind == "format")
        withSuite<AIFileFormatSuite>(
            kAIFileFormatSuite, kAIFileFormatSuiteVersion,
            [&err](const AIFileFormatSuite& formats)
            {
                static const unsigned char title[] = "\x13Hostile Late Format";
                const AIFileFormatData data = {0x484c4620, title, 0, "hlf"};
                AIFileFormatHandle format = nullptr;
                err = formats.AddFileFormat(gSelf, "Hostile Late Format", &data,
                                            kFileFormatRead | kFileFormatWrite, &format, 0);
            });
    // Logs, for example, "panel refused " followed by the numeric error.
    if (err != kNoErr)
        log(kind + " refused " + std::to_string(err));
}

// What it knows how to register.
const char* const kKinds[] = {
    "panel",
    "control bar",
    "procedures on the host's panel",
    "procedures on the host's control bar",
    "timer",
    "notifier",
    "menu item",
    "tool",
    "annotator",
    "effect",
    "format",
};

bool knownKind(const std::string& kind)
{
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

bool leaveRegistered(HostileLeaveMessage* message, const std::string& way)
{
    const std::string prefix = "register ";
    const std::string atCloseSuffix = " at close";
    const std::string whileLetGoSuffix = " while let go";
    // Requires the way to be strictly longer than the suffix, so the suffix on its own never
    // matches.
    auto endsWith = [&way](const std::string& end) {
        return way.size() > end.size() &&
               way.compare(way.size() - end.size(), end.size(), end) == 0;
    };
    const bool whenClosing = endsWith(atCloseSuffix);
    // "register timer at close" has 23 characters: the prefix matches at 0, whenClosing is true
    // and suffix is 9, so kind is substr(9, 23 - 9 - 9 = 5), which is "timer".
    if (way.rfind(prefix, 0) != 0 || (!whenClosing && !endsWith(whileLetGoSuffix)))
        return false;
    const size_t suffix = whenClosing ? atCloseSuffix.size() : whileLetGoSuffix.size();
    // The prefix and suffix can overlap: "register at close" (17 characters) passes both tests,
    // but 17 < 9 + 9, so it is rejected before the subtraction below.
    if (way.size() < prefix.size() + suffix)
        return false;
    const std::string kind = way.substr(prefix.size(), way.size() - prefix.size() - suffix);
    if (!knownKind(kind))
        return false;
    // Kept in globals because registerKind runs at close or when a view ends, after this message
    // has returned.
    gBasic = message->d.basic;
    gSelf = message->d.self;
    gHostPanel = static_cast<AIPanelRef>(message->hostPanel);
    gHostBar = static_cast<AIControlBarRef>(message->hostControlBar);
    // The SDK's wrapper classes reach the host through the plug-in's basic suite.
    sSPBasic = gBasic;
    // "at close" defers the registration to the bundle's static destructor; "while let go" defers
    // it to the host's release of an EndingView.
    if (whenClosing)
        atClose().push_back([kind] { registerKind(kind); });
    else
    {
        EndingView* view = new EndingView([kind] { registerKind(kind); });
        message->hostView->addSubview(view);
        view->release();
    }
    return true;
}

} // namespace

bool leavePushedOrRegistered(HostileLeaveMessage* message, const std::string& way)
{
    // Returns false only when neither function handles the way.
    return leavePushed(message, way) || leaveRegistered(message, way);
}
