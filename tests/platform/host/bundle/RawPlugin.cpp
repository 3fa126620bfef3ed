// A plug-in written straight against the host's interface, with no framework code: it
// acquires and releases suites, registers a menu item, a timer, notifiers and an annotator
// at start-up, and records every message it receives. Asked to, it leaves views of its own in
// a panel and a control bar of the host.
#include "RawPlugin.h"

#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/StartupLog.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIContext.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AIUndo.h"
#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/SPPlugins.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define RAW_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// Built on first use: the load-time initialiser may run before this unit's other static
// initialisers.
std::vector<std::string>& theLog()
{
    static std::vector<std::string> lines;
    return lines;
}

int gGlobalsMarker = 0;

const AIMenuSuite* gMenu = nullptr;
const AITimerSuite* gTimer = nullptr;
const AINotifierSuite* gNotifier = nullptr;
const AIAnnotatorSuite* gAnnotator = nullptr;

void log(const std::string& line)
{
    theLog().push_back(line);
    // The start-up log the command-line host shows: every line goes there too, flushed.
    if (const char* path = std::getenv(kStartupLogVariable))
        if (std::FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "Raw: %s\n", line.c_str());
            std::fclose(file);
        }
}

template <class Suite> bool acquire(const char* name, int32_t version, const Suite*& suite)
{
    const void* table = nullptr;
    SPErr err = sSPBasic->AcquireSuite(name, version, &table);
    if (err != kSPNoError)
    {
        log(std::string("acquire failed ") + name);
        suite = nullptr;
        return false;
    }
    suite = static_cast<const Suite*>(table);
    return true;
}

template <class Suite> void release(const char* name, int32_t version, const Suite*& suite)
{
    if (suite != nullptr)
        sSPBasic->ReleaseSuite(name, version);
    suite = nullptr;
}

void startup(SPMessageData* message)
{
    SPPluginRef self = message->self;
    const SPPluginsSuite* plugins = nullptr;
    if (acquire(kSPPluginsSuite, kSPPluginsSuiteVersion, plugins))
    {
        const char* name = nullptr;
        if (plugins->GetPluginName(self, &name) == kSPNoError && name != nullptr)
            log(std::string("name ") + name);
        release(kSPPluginsSuite, kSPPluginsSuiteVersion, plugins);
    }
    if (acquire(kAIMenuSuite, kAIMenuSuiteVersion, gMenu))
    {
        AIPlatformAddMenuItemDataUS data = {
            "Window Utilities", ai::UnicodeString("Raw Item", kAIUTF8CharacterEncoding)};
        AIMenuItemHandle item = nullptr;
        AIErr err = gMenu->AddMenuItem(self, "Window Utilities Raw Item", &data,
                                       kAIMenuItemWantsUpdateOption, &item);
        log(err == kNoErr ? "menu item added" : "menu item refused " + std::to_string(err));
    }
    if (acquire(kAITimerSuite, kAITimerSuiteVersion, gTimer))
    {
        AITimerHandle timer = nullptr;
        AIErr err = gTimer->AddTimer(self, "Raw Timer", 2, &timer);
        log(err == kNoErr ? "timer added" : "timer refused " + std::to_string(err));
    }
    if (acquire(kAINotifierSuite, kAINotifierSuiteVersion, gNotifier))
    {
        AINotifierHandle notifier = nullptr;
        gNotifier->AddNotifier(self, "Raw Started", kAIApplicationStartedNotifier, &notifier);
        gNotifier->AddNotifier(self, "Raw Shutdown", kAIApplicationShutdownNotifier, &notifier);
        gNotifier->AddNotifier(self, "Raw Document", kAIDocumentChangedNotifier, &notifier);
    }
    if (acquire(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, gAnnotator))
    {
        AIAnnotatorHandle annotator = nullptr;
        gAnnotator->AddAnnotator(self, "Raw Annotator", &annotator);
    }
    message->globals = &gGlobalsMarker;
}

void shutdown()
{
    release(kAIMenuSuite, kAIMenuSuiteVersion, gMenu);
    release(kAITimerSuite, kAITimerSuiteVersion, gTimer);
    release(kAINotifierSuite, kAINotifierSuiteVersion, gNotifier);
    release(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, gAnnotator);
}

void report(RawReportMessage* message)
{
    std::string text;
    for (const std::string& line : theLog())
        text += line + "\n";
    message->needed = text.size() + 1;
    if (message->buffer != nullptr && message->size >= text.size() + 1)
    {
        std::memcpy(message->buffer, text.c_str(), text.size() + 1);
        theLog().clear();
    }
}

void context(SPMessageData* message)
{
    const AIContextSuite* contexts = nullptr;
    if (!acquire(kAIContextSuite, kAIContextSuiteVersion, contexts))
        return;
    AIAppContextHandle handle = nullptr;
    AIErr pushed = contexts->PushAppContext(message->self, &handle);
    AIBoolean inPlace = contexts->HasAppContext();
    AIErr popped = pushed == kNoErr ? contexts->PopAppContext(handle) : kNoErr;
    log("context " + std::to_string(pushed) + " " + std::to_string(inPlace) + " " +
        std::to_string(popped));
    release(kAIContextSuite, kAIContextSuiteVersion, contexts);
}

void unicode()
{
    const std::string text = "Gr\xc3\xbc\xc3\x9f"
                             "e \xf0\x9d\x84\x9e";
    ai::UnicodeString string(text, kAIUTF8CharacterEncoding);
    const std::basic_string<ASUnicode> units = string.as_ASUnicode();
    ai::UnicodeString back(units.data(), units.size());
    log("unicode " + std::to_string(string.length()) + " " + std::to_string(units.size()) + " " +
        (back.as_UTF8() == text ? "same" : "different"));
}

// A view whose code, its destructor included, is in this bundle.
class RawView : public cocoa::View
{
public:
    explicit RawView(const std::string& name)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 20)), __name(name)
    {
    }
    ~RawView() override { log(__name + " view gone"); }

private:
    std::string __name;
};

void panelShown(AIPanelRef, AIBoolean shown)
{
    log(shown ? "panel shown" : "panel hidden");
}

void barShown(AIControlBarRef, AIBoolean shown)
{
    log(shown ? "bar shown" : "bar hidden");
}

// Hands the view to the host's view and gives up the plug-in's own reference.
void leave(cocoa::View* into, RawView* view)
{
    if (into != nullptr)
        into->addSubview(view);
    view->release();
}

void leaveViews(SPPluginRef self, const AIPanelSuite* panels, const AIControlBarSuite* bars)
{
    const ai::UnicodeString title("Raw Panel", kAIUTF8CharacterEncoding);
    AIPanelRef panel = nullptr;
    AIPanelPlatformWindow panelView = nullptr;
    if (panels->Create(self, title, title, 1, AISize{120, 80}, true, nullptr, nullptr, panel) ==
            kNoErr &&
        panels->GetPlatformWindow(panel, panelView) == kNoErr)
    {
        panels->SetVisibilityChangedNotifyProc(panel, panelShown);
        leave(static_cast<cocoa::View*>(panelView), new RawView("panel"));
        panels->Show(panel, true);
    }
    AIControlBarRef bar = nullptr;
    AIControlBarPlatformWindow barView = nullptr;
    if (bars->Create(self, AISize{200, 30}, 100, 400, nullptr, bar) == kNoErr &&
        bars->GetPlatformWindow(bar, barView) == kNoErr)
    {
        bars->SetVisibilityChangedNotifyProc(bar, barShown);
        cocoa::Window* window = static_cast<cocoa::View*>(barView)->window();
        leave(window != nullptr ? window->contentView() : nullptr, new RawView("bar"));
        bars->Show(bar, true);
    }
}

void panelAndBar(SPMessageData* message)
{
    const AIPanelSuite* panels = nullptr;
    const AIControlBarSuite* bars = nullptr;
    if (acquire(kAIPanelSuite, kAIPanelSuiteVersion, panels) &&
        acquire(kAIControlBarSuite, kAIControlBarSuiteVersion, bars))
        leaveViews(message->self, panels, bars);
    release(kAIPanelSuite, kAIPanelSuiteVersion, panels);
    release(kAIControlBarSuite, kAIControlBarSuiteVersion, bars);
}

} // namespace

RAW_EXPORT void orvcoreDylibLoaded() __attribute__((constructor));
RAW_EXPORT void orvcoreDylibLoaded()
{
    log("loaded");
}

RAW_EXPORT void orvcoreDylibUnloading() {}

RAW_EXPORT SPErr PluginMain(const char* caller, const char* selector, void* message)
{
    if (caller == nullptr || selector == nullptr)
        return kSPBadParameterError;
    SPMessageData* data = static_cast<SPMessageData*>(message);
    if (data != nullptr)
        sSPBasic = data->basic;
    const std::string pair = std::string(caller) + "/" + selector;
    if (pair == "ORV Raw Test/Report")
    {
        report(static_cast<RawReportMessage*>(message));
        return kSPNoError;
    }
    log(pair);
    if (pair == "SP Interface/Startup")
    {
        startup(data);
        return kSPNoError;
    }
    if (data != nullptr && data->globals != &gGlobalsMarker)
        log("globals lost");
    if (pair == "SP Interface/Shutdown")
        shutdown();
    else if (pair == "AI Timer/AI Go" && gTimer != nullptr)
    {
        const char* name = nullptr;
        gTimer->GetTimerName(static_cast<AITimerMessage*>(message)->timer, &name);
        log(std::string("timer ") + (name != nullptr ? name : "?"));
    }
    else if (pair == "AI Notifier/AI Notify")
        log(std::string("notify ") + static_cast<AINotifierMessage*>(message)->type);
    else if (pair == "AI Menu/AI Go" && gMenu != nullptr)
    {
        ai::UnicodeString text;
        gMenu->GetItemText(static_cast<AIMenuMessage*>(message)->menuItem, text);
        log("menu " + text.as_UTF8());
    }
    else if (pair == "AI Annotation/AI Draw")
        log("draw " +
            std::to_string(static_cast<AIAnnotatorMessage*>(message)->invalidationRectCount));
    else if (pair == "ORV Raw Test/Leak")
    {
        const AIUndoSuite* undo = nullptr;
        acquire(kAIUndoSuite, kAIUndoSuiteVersion, undo);
    }
    else if (pair == "ORV Raw Test/Context")
        context(data);
    else if (pair == "ORV Raw Test/Unicode")
        unicode();
    else if (pair == "ORV Raw Test/Panel")
        panelAndBar(data);
    return kSPNoError;
}
