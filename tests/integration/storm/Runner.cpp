/*
 * Runs a cycle of storm steps against one plug-in bundle in a fresh Session and checks the host's
 * state after each step. run starts a session with virtual time, a Session, a UserDriver and the
 * application's modal stepper aimed at __answerDialog. For each step it calls __step, lets the run
 * loop take its pass, has each open document note its reach, and then lets __checkAfter turn what
 * it finds into problems; the first step with problems ends the cycle. A modal session opened by
 * any step is driven turn by turn by __answerDialog, with its state kept in __dialogs and its
 * draws made from __dialogRandom, which each step reseeds. survey plays a short fixed cycle,
 * counting calls, to learn which suite functions run while a dialog waits and which suites are
 * acquired.
 */
#include "integration/storm/Runner.h"

#include "integration/storm/CycleMaker.h"
#include "integration/storm/HostCheck.h"
#include "integration/storm/Session.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/BundleCode.h"
#include "platform/host/Document.h"
#include "platform/host/DocumentFile.h"
#include "platform/host/Documents.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/Panels.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/Plugins.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orv
{
namespace storm
{

namespace
{

cocoa::Application* app()
{
    return cocoa::Application::sharedApplication();
}

// True when ancestor is view itself or any view on its superview chain, which is walked up to the
// root.
bool inside(cocoa::View* view, cocoa::View* ancestor)
{
    for (cocoa::View* up = view; up != nullptr; up = up->superview())
        if (up == ancestor)
            return true;
    return false;
}

// Every view of the window a person clicks on its own: its controls, not those inside a list.
std::vector<cocoa::View*> clickables(cocoa::Window* window)
{
    // Lists are gathered apart from the controls so that controls lying inside a list can be
    // dropped below; the Row, Cell and Expand steps act on lists instead.
    std::vector<cocoa::View*> lists;
    std::vector<cocoa::View*> controls;
    // The visitor always returns false, so no view counts as a match and the search visits the
    // whole window, collecting as it goes.
    cocoa::UserDriver::findView(window,
                                [&](cocoa::View* view)
                                {
                                    // OutlineView is tested first, so a list is filed as a list
                                    // even if it is also a Control.
                                    if (dynamic_cast<cocoa::OutlineView*>(view) != nullptr)
                                        lists.push_back(view);
                                    else if (dynamic_cast<cocoa::Control*>(view) != nullptr)
                                        controls.push_back(view);
                                    return false;
                                });
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [&lists](cocoa::View* control)
                                  {
                                      for (cocoa::View* list : lists)
                                          if (inside(control, list))
                                              return true;
                                      return false;
                                  }),
                   controls.end());
    // Left to right, then top to bottom in the window.
    std::stable_sort(controls.begin(), controls.end(),
                     [](cocoa::View* a, cocoa::View* b)
                     {
                         // Both frames are converted to window coordinates, where y grows upward,
                         // so a higher y is nearer the top. For two controls at x 10, with y 200
                         // and 50, the one at 200 comes first. Controls with equal origins keep
                         // the order findView gave, since the sort is stable.
                         const cocoa::NSRect ra = a->convertRectToView(a->bounds(), nullptr);
                         const cocoa::NSRect rb = b->convertRectToView(b->bounds(), nullptr);
                         if (ra.origin.x != rb.origin.x)
                             return ra.origin.x < rb.origin.x;
                         return ra.origin.y > rb.origin.y;
                     });
    return controls;
}

// Gives the window's first OutlineView, or null when there is no window or no list in it.
cocoa::OutlineView* listOf(cocoa::Window* window)
{
    return window != nullptr ? cocoa::UserDriver::findViewOfClass<cocoa::OutlineView>(window)
                             : nullptr;
}

// What a person types into a name field: ordinary names, blanks, a long one, one in another
// script, and one with characters that need escaping.
const char* const kNames[] = {"Artwork",
                              "Lettering",
                              "",
                              "   ",
                              "Ärger ✓ 日本",
                              "A name so long that it goes on well beyond the field's width",
                              "\"quoted\" \\ slash",
                              "Artwork"};

// What the host tells its plug-ins while a dialog of theirs waits for the person.
const char* const kWhileWaiting[] = {
    "AI Document Changed Notifier",      "AI Art Selection Changed Notifier",
    "AI Document View Changed Notifier", "AI Layer Set Notifier",
    "AI Application Activated Notifier", "AI UI Brightness Changed Notifier",
};

} // namespace

// Adds each count of other to this one's; a field added to Figures needs its own line here too.
Runner::Figures& Runner::Figures::operator+=(const Figures& other)
{
    steps += other.steps;
    messages += other.messages;
    faultsArmed += other.faultsArmed;
    faultsTriggered += other.faultsTriggered;
    saves += other.saves;
    dialogs += other.dialogs;
    dialogsStalled += other.dialogsStalled;
    dialogsCut += other.dialogsCut;
    unloadsClosed += other.unloadsClosed;
    unloadsKeptOpen += other.unloadsKeptOpen;
    shareDraws += other.shareDraws;
    shareFailures += other.shareFailures;
    recordsChecked += other.recordsChecked;
    recordsOutliving += other.recordsOutliving;
    recordsExcused += other.recordsExcused;
    return *this;
}

// The constructor only stores its arguments; each session made by __beginSession is built from
// them.
Runner::Runner(const std::string& bundle, const std::string& document, bool hostReaction)
    : __bundle(bundle), __document(document), __hostReaction(hostReaction)
{
}

// The user driver is released before the session, the reverse of the order in which __beginSession
// makes them.
Runner::~Runner()
{
    __user.reset();
    __session.reset();
}

// Virtual time is turned on before the Session is built. From here on, each turn of any modal
// session calls __answerDialog. The per-session sets and __dialogs are cleared, and so is
// __scripted, so that a Dialog step left pending by an earlier run does not shape this run's first
// dialog.
void Runner::__beginSession()
{
    cocoa::RunLoop::setVirtualTime(true);
    __session.reset(new Session(__bundle, __document, __hostReaction));
    __user.reset(new cocoa::UserDriver());
    app()->setModalStepper([this](cocoa::Window* window, long session)
                           { return __answerDialog(window, session); });
    __saves = 0;
    __recordsChecked.clear();
    __recordsOutliving.clear();
    __recordsExcused.clear();
    __dialogs.clear();
    __scripted = false;
}

// Virtual time is turned off only after the session is gone.
void Runner::__endSession()
{
    __user.reset();
    __session.reset();
    cocoa::RunLoop::setVirtualTime(false);
}

// Runs ops in order and returns the problems and the figures. Problems found after a step carry
// the step's 1-based number and line. Only when no step found a problem does the end of the
// session add its own checks, prefixed "at the end: ".
Runner::Outcome Runner::run(const std::vector<Op>& ops)
{
    Outcome outcome;
    __beginSession();
    for (size_t i = 0; i < ops.size(); ++i)
    {
        // beforeStep sees each index with its step; after the loop it sees ops.size() with a
        // default Op, which marks the end.
        if (beforeStep)
            beforeStep(i, ops[i]);
        if (ops[i].kind == Op::Exit)
        {
            // As a host that returns from its main function or calls exit: the plug-in, still
            // loaded, is neither shut down nor unloaded, and nothing of the session is undone.
            __takeFigures(outcome, i + 1);
            if (beforeExit)
                beforeExit(outcome);
            std::exit(0);
        }
        // Snapshot of every document's dictionary text, keyed by document address, for comparison
        // after the step.
        const std::map<const void*, std::string> before = __dictionaries();
        const std::vector<std::string> found = __step(ops[i], outcome);
        // The application's event loop takes its pass after each thing that happens, as it does
        // after each message: the person's events and what they set going are handled before
        // the host does anything else (an unload included).
        if (ops[i].kind != Op::Unload)
            __session->driver().pumpRunLoop();
        // Each open document marks what it reaches now, so that whatever of it outlives it
        // can be told once it is closed (the host marks what a document reaches as it closes).
        host::Documents& documents = __session->host().documents();
        // noteReach runs after every step, so that a document's reach is recorded before any later
        // step can close it.
        for (size_t d = 0; d < documents.size(); ++d)
            documents.at(d)->noteReach();
        __checkAfter(ops[i], i, outcome, before, found);
        // Only the first failing step is reported; the end-of-session checks are skipped after it.
        if (!outcome.problems.empty())
            break;
    }
    if (beforeStep)
        beforeStep(ops.size(), Op());
    if (outcome.problems.empty())
    {
        // A plug-in still loaded is unloaded as the session ends.
        std::vector<std::string> problems;
        if (__session->plugin() != nullptr)
        {
            // Shutdown is sent only to a plug-in that started and is not shut down yet.
            // afterShutdown is checked either way.
            if (__session->plugin()->started && !__session->plugin()->shutDown)
                __session->driver().shutdown(*__session->plugin());
            problems = __session->check().afterShutdown(*__session->plugin());
            for (const std::string& problem : __unload(outcome))
                problems.push_back(problem);
        }
        // __unload has already run __outliving, and outliving runs again here. A problem already
        // in the list is dropped, so a record found twice is reported once.
        std::vector<std::string> atTheEnd = __session->endAndCheck();
        for (const std::string& problem : __outliving())
            atTheEnd.push_back(problem);
        for (const std::string& problem : atTheEnd)
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(problem);
        for (const std::string& problem : problems)
            outcome.problems.push_back("at the end: " + problem);
    }
    // The figures are taken before __endSession, which destroys the session they are read from.
    __takeFigures(outcome, ops.size());
    __endSession();
    return outcome;
}

// Overwrites the figures read from the host and from this runner's sets. faultsArmed,
// unloadsClosed and unloadsKeptOpen are not set here: __step and __unload add to them directly. A
// dialog both stalled and cut counts only as cut, so dialogsStalled plus dialogsCut never exceeds
// dialogs.
void Runner::__takeFigures(Outcome& outcome, size_t steps) const
{
    host::Host& host = __session->host();
    outcome.figures.steps = static_cast<int64_t>(steps);
    outcome.figures.messages = static_cast<int64_t>(host.driver().log().size());
    outcome.figures.faultsTriggered = host.faults().triggered();
    outcome.figures.saves = __saves;
    outcome.figures.dialogs = static_cast<int64_t>(__dialogs.size());
    outcome.figures.dialogsStalled = 0;
    outcome.figures.dialogsCut = 0;
    for (const auto& dialog : __dialogs)
        if (dialog.second.cut)
            ++outcome.figures.dialogsCut;
        else if (dialog.second.stalled)
            ++outcome.figures.dialogsStalled;
    outcome.figures.recordsChecked = static_cast<int64_t>(__recordsChecked.size());
    outcome.figures.recordsOutliving = static_cast<int64_t>(__recordsOutliving.size());
    outcome.figures.recordsExcused = static_cast<int64_t>(__recordsExcused.size());
    outcome.figures.shareDraws = host.faults().shareDraws();
    outcome.figures.shareFailures = host.faults().shareFailures();
}

// True when any mapped module lies inside the bundle folder, comparing canonical paths component
// by component. With folder /x/B.bundle, the module /x/B.bundle/Contents/MacOS/B matches all of
// the folder's components and returns true. The module /x/B.bundle2/B differs at the last
// component and does not match. A folder that cannot be resolved gives false.
bool Runner::__bundleMapped() const
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(__bundle, error);
    if (error)
        return false;
    for (const host::BundleCode::Mapped& module : host::BundleCode::mappedModules())
    {
        if (module.path.empty())
            continue;
        const std::filesystem::path path = std::filesystem::weakly_canonical(module.path, error);
        if (error)
            continue;
        const auto mismatch =
            std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first;
        if (mismatch == folder.end())
            return true;
    }
    return false;
}

// The id, whether the code is mapped and the count of bundles kept open are all read before
// unloadAsItIs, so they describe the state before the unload.
std::vector<std::string> Runner::__unload(Outcome& outcome)
{
    Session& session = *__session;
    host::Host& host = session.host();
    const int64_t id = session.plugin()->id();
    const bool mapped = __bundleMapped();
    const size_t kept = host.plugins().keptOpen().size();
    session.unloadAsItIs();
    std::vector<std::string> problems = session.check().afterUnload(id);
    // The host says why it keeps a bundle open (afterUnload has each reason as a problem);
    // a bundle it does not keep open has its code gone.
    if (host.plugins().keptOpen().size() > kept)
        ++outcome.figures.unloadsKeptOpen;
    else if (!__bundleMapped())
        ++outcome.figures.unloadsClosed;
    else if (mapped)
        problems.push_back("the bundle's code is still mapped after its unload, and the host "
                           "gave no reason");
    // Records that outlive the plug-in are looked for right after the unload.
    for (const std::string& problem : __outliving())
        problems.push_back(problem);
    // afterUnload, when set, may add problems of its own to the unload.
    if (afterUnload)
        for (const std::string& problem : afterUnload())
            problems.push_back(problem);
    return problems;
}

// Record ids from every call are merged into sets kept for the session, so the figures count each
// record once however many checks found it. Only this call's problems are returned.
std::vector<std::string> Runner::__outliving()
{
    HostCheck::Outliving found = __session->check().outliving();
    __recordsChecked.insert(found.checked.begin(), found.checked.end());
    __recordsOutliving.insert(found.outliving.begin(), found.outliving.end());
    __recordsExcused.insert(found.excused.begin(), found.excused.end());
    return found.problems;
}

// Empty outside a session, for example after run or survey has returned.
std::string Runner::homeFolder() const
{
    return __session != nullptr ? __session->homeFolder() : std::string();
}

// Counts calls through a short fixed cycle: start, a new document, 180 ticks, and every panel
// shown. It then ticks 30 more and sends each notifier of kWhileWaiting, and quits. When the load
// fails, only calledFunctions is filled.
Runner::Calls Runner::survey()
{
    __beginSession();
    host::Host& host = __session->host();
    host.faults().countCalls(true);
    Calls calls;
    if (__session->load())
    {
        const int64_t id = __session->plugin()->id();
        host.driver().startApplication();
        host.driver().newDocument("Survey");
        host.driver().advance(180);
        for (host::PanelRecord* panel : host.panels().panels())
            host.driver().showPanel(panel->handle(), true);
        // Counts are taken before the waiting phase. A function first called after this snapshot
        // reads 0 through operator[], so any call at all makes it count as called while waiting.
        std::map<std::pair<std::string, std::string>, int64_t> before;
        for (const auto& function : host.faults().calledFunctions())
            before[function] = host.faults().calls(function.first, function.second);
        host.driver().advance(30);
        for (const char* type : kWhileWaiting)
            host.driver().notify(type);
        for (const auto& function : host.faults().calledFunctions())
            if (host.faults().calls(function.first, function.second) > before[function])
                calls.whileWaiting.push_back(function);
        host.driver().quitApplication();
        // Each registered suite is sorted by how many times this plug-in acquired it. A suite
        // acquired once goes into both suites and acquired. A suite acquired 3 times goes into
        // acquired only. A null entry reads 0 and goes into neither.
        for (size_t i = 0; i < host.suites().size(); ++i)
        {
            const host::SuiteRegistry::Entry* entry = host.suites().at(i);
            // Suites acquired once and kept; the SDK's wrapper classes acquire theirs for each
            // call, and one refused as a wrapper gives its object back leaves that object with
            // the host whatever the plug-in does: those are faulted through their functions,
            // and refused only at their first acquisition, which never gives anything back.
            const int64_t acquired =
                entry != nullptr
                    ? host.suites().counts(id, entry->key.name, entry->key.version).acquired
                    : 0;
            if (acquired == 1)
                calls.suites.emplace_back(entry->key.name, entry->key.version);
            if (acquired >= 1)
                calls.acquired.emplace_back(entry->key.name, entry->key.version);
        }
    }
    // Collected after the quit, so it covers every call of the survey.
    calls.functions = host.faults().calledFunctions();
    __endSession();
    return calls;
}

// The window of the plug-in's first panel; null without a loaded plug-in or without a panel.
cocoa::Window* Runner::__panelWindow() const
{
    host::PluginRecord* plugin = __session->plugin();
    if (plugin == nullptr)
        return nullptr;
    for (host::PanelRecord* panel : __session->host().panels().panels())
        if (panel->plugin == plugin->ref())
            return panel->window;
    return nullptr;
}

// Carries out one step and returns the problems the step itself finds. Numbers pick among what
// exists through pick, modulo its count. A step finds nothing to act on when there is no plug-in,
// document, layer, list, panel or view for it, and then it does nothing.
std::vector<std::string> Runner::__step(const Op& op, Outcome& outcome)
{
    std::vector<std::string> problems;
    Session& session = *__session;
    host::Host& host = session.host();
    host::Driver& driver = host.driver();
    host::PluginRecord* plugin = session.plugin();
    host::Document* front = host.documents().frontmost();
    // Reseeding from the step's seed makes every dialog answer and every host action during a
    // stall depend only on that step's line. A printed cycle therefore replays the same.
    __dialogRandom.seed(op.seed);
    const auto panelRecord = [&]() -> host::PanelRecord*
    {
        for (host::PanelRecord* panel : host.panels().panels())
            if (plugin != nullptr && panel->plugin == plugin->ref())
                return panel;
        return nullptr;
    };
    // n is cast to size_t before the modulo, so a negative number also lands in range; pick(5, 3)
    // is 2. count must not be zero.
    const auto pick = [](int64_t n, size_t count) { return static_cast<size_t>(n) % count; };

    switch (op.kind)
    {
    case Op::Load:
    {
        std::string error;
        if (!session.load(&error))
            problems.push_back("the bundle cannot be loaded: " + error);
        break;
    }
    // A plug-in already shut down is not started again.
    case Op::Startup:
        if (plugin != nullptr && !plugin->shutDown)
            driver.startup(*plugin);
        break;
    case Op::PostStartup:
        driver.postStartup();
        break;
    case Op::PreShutdown:
        driver.preShutdown();
        break;
    case Op::Shutdown:
        if (plugin != nullptr && !plugin->shutDown)
        {
            driver.shutdown(*plugin);
            problems = session.check().afterShutdown(*plugin);
        }
        break;
    // run ends the process on Exit before __step is reached.
    case Op::Exit: // taken by run
        break;
    case Op::Unload:
        // As the host finds it: a plug-in not shut down is unloaded all the same.
        if (plugin != nullptr)
            problems = __unload(outcome);
        break;
    case Op::Notify:
        driver.notify(op.text);
        break;
    case Op::Tick:
        driver.advance(static_cast<uint32_t>(op.number));
        break;
    case Op::Menu:
    {
        std::vector<host::MenuItemRecord*> items;
        // Candidates are only the plug-in's own items whose options have bit 4 clear, taken from a
        // snapshot of the menu list.
        for (host::MenuItemRecord* item : host.menus().items().snapshot())
            if (plugin != nullptr && item->plugin == plugin->ref() && (item->options & 4) == 0)
                items.push_back(item);
        if (!items.empty())
            driver.chooseMenuItem(items[pick(op.number, items.size())]->handle());
        break;
    }
    case Op::UpdateMenus:
        driver.updateMenus();
        break;
    case Op::NewDocument:
        driver.newDocument("Storm");
        break;
    case Op::OpenDocument:
        if (!session.documentCopy().empty())
            driver.openDocument(session.documentCopy());
        break;
    case Op::ActivateDocument:
        if (host.documents().size() > 0)
            driver.activateDocument(host.documents().at(pick(op.number, host.documents().size())));
        break;
    case Op::CloseDocument:
        if (host.documents().size() > 0)
            driver.closeDocument(host.documents().at(pick(op.number, host.documents().size())));
        break;
    case Op::LayerOption:
        if (front != nullptr && front->layerCount() > 0)
        {
            host::LayerRecord* layer = front->layerAt(pick(op.number, front->layerCount()));
            host::LayerOptions options = layer->options;
            if (op.text == "visible")
                options.visible = !options.visible;
            else if (op.text == "locked")
                options.editable = !options.editable;
            else
                options.printed = !options.printed;
            driver.setLayerOptions(layer->handle(), options);
        }
        break;
    case Op::CurrentLayer:
        if (front != nullptr && front->layerCount() > 0)
            driver.setCurrentLayer(front->layerAt(pick(op.number, front->layerCount()))->handle());
        break;
    case Op::Save:
        if (front != nullptr)
        {
            // __saves is raised before use, so the first save writes saved-1.json. The count stays
            // raised even when the save fails.
            const std::string path =
                session.homeFolder() + "/saved-" + std::to_string(++__saves) + ".json";
            std::string error;
            if (!driver.saveDocument(front, path, &error))
                problems.push_back("the document cannot be saved: " + error);
            else if (std::unique_ptr<host::Document> read = host::loadDocumentFile(path, error))
            {
                // The file is read back and its dictionary compared as text with the live
                // document's, so an unfaithful round trip shows up at once.
                if (HostCheck::dictionaryText(*read) != HostCheck::dictionaryText(*front))
                    problems.push_back("the saved file's dictionary differs from the document's");
            }
            else
                problems.push_back("the saved file cannot be read: " + error);
        }
        break;
    case Op::Annotate:
        driver.annotate();
        break;
    case Op::Theme:
        driver.setDarkTheme(op.number != 0);
        break;
    case Op::ShowPanel:
        if (host::PanelRecord* panel = panelRecord())
            driver.showPanel(panel->handle(), op.number != 0);
        break;
    case Op::Flyout:
        if (host::PanelRecord* panel = panelRecord())
            if (host::FlyoutMenuRecord* flyout = host.panels().flyout(panel->flyout))
                if (!flyout->items.empty())
                    driver.chooseFlyoutItem(
                        panel->handle(),
                        flyout->items[pick(op.number, flyout->items.size())].number);
        break;
    case Op::Row:
    case Op::Cell:
    case Op::Expand:
    {
        // Row, Cell and Expand act on the first list of the plug-in's panel window. Expand
        // collapses a row that is already expanded.
        cocoa::OutlineView* list = listOf(__panelWindow());
        const long rows = list != nullptr ? list->numberOfRows() : 0;
        if (rows <= 0)
            break;
        const long row = static_cast<long>(pick(op.number, static_cast<size_t>(rows)));
        if (op.kind == Op::Row)
            __user->clickRow(list, row);
        else if (op.kind == Op::Cell)
            __user->clickCell(list, static_cast<long>(pick(op.second, list->tableColumns().size())),
                              row);
        else if (list->isItemExpanded(list->itemAtRow(row)))
            __user->collapseRow(list, row);
        else
            __user->expandRow(list, row);
        break;
    }
    case Op::Click:
    case Op::Hover:
    {
        const std::vector<cocoa::View*> views = clickables(__panelWindow());
        if (views.empty())
            break;
        cocoa::View* view = views[pick(op.number, views.size())];
        if (op.kind == Op::Click)
            __user->click(view);
        else if (__user->hover(view))
            __user->advance(1.25);
        break;
    }
    case Op::Resize:
        if (host::PanelRecord* panel = panelRecord())
            driver.resizePanel(panel->handle(), static_cast<double>(op.number),
                               static_cast<double>(op.second));
        break;
    case Op::Fault:
        // number is how many calls pass before the fault; Once or Always comes from op.always.
        host.faults().failFunction(op.text, op.function,
                                   op.always ? host::FaultMode::Always : host::FaultMode::Once,
                                   SPFourCharCode('F', 'a', 'l', 't'), op.number);
        ++outcome.figures.faultsArmed;
        break;
    case Op::Refuse:
        host.faults().refuseAcquire(op.text, static_cast<int32_t>(op.second),
                                    op.always ? host::FaultMode::Always : host::FaultMode::Once,
                                    op.number);
        ++outcome.figures.faultsArmed;
        break;
    case Op::Share:
        // A share of 0 ends failing by share, so it does not count as an armed fault. The function
        // given to failShare is the negation of CycleMaker::mayFailAnyTime.
        host.faults().failShare(static_cast<uint32_t>(op.number), static_cast<uint32_t>(op.second),
                                op.seed,
                                [](const std::string& suite, const std::string& function)
                                { return !CycleMaker::mayFailAnyTime(suite, function); });
        if (op.number != 0)
            ++outcome.figures.faultsArmed;
        break;
    case Op::Dialog:
        // The Dialog step acts on nothing now; it waits for the next modal session that begins. A
        // later Dialog step before any session opens replaces it.
        __scripted = true;
        __nextDialog = op;
        break;
    case Op::ClearFaults:
        host.faults().clear();
        break;
    }
    return problems;
}

std::map<const void*, std::string> Runner::__dictionaries() const
{
    // Documents that at() gives as null are left out.
    std::map<const void*, std::string> texts;
    host::Documents& documents = __session->host().documents();
    for (size_t i = 0; i < documents.size(); ++i)
        if (host::Document* document = documents.at(i))
            texts[document] = HostCheck::dictionaryText(*document);
    return texts;
}

// Every regular file under folder, at any depth, must parse whole as JSON; an empty file fails
// too. A folder that cannot be opened leaves the loop at once with an empty list. An iteration
// error ends the walk with what has been found so far.
std::vector<std::string> Runner::unreadablePreferences(const std::string& folder)
{
    std::vector<std::string> unreadable;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end;
         !error && it != end; it.increment(error))
    {
        if (!it->is_regular_file())
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!nlohmann::json::accept(text.str()))
            unreadable.push_back(it->path().string());
    }
    return unreadable;
}

void Runner::__checkAfter(const Op& op, size_t index, Outcome& outcome,
                          const std::map<const void*, std::string>& dictionaries,
                          const std::vector<std::string>& found)
{
    // Prefix such as "after step 3 (notify|AI Document Changed Notifier): ", with the step counted
    // from 1.
    const std::string where = "after step " + std::to_string(index + 1) + " (" + op.line() + "): ";
    std::vector<std::string> problems = found;
    // afterStep runs only while a plug-in is loaded; its problems are added only when the step did
    // not already report them.
    if (__session->plugin() != nullptr)
        for (const std::string& problem : __session->check().afterStep())
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(problem);
    // Only the person's clicks and menu choices may store or delete what the plug-in keeps in
    // a document; nothing else changes a dictionary, reading least of all.
    if (op.kind != Op::Click && op.kind != Op::Menu)
        for (const auto& now : __dictionaries())
        {
            // Only documents present both before and after the step are compared, so a document
            // opened or closed by the step is not a change.
            auto before = dictionaries.find(now.first);
            if (before != dictionaries.end() && before->second != now.second)
                problems.push_back("a document's dictionary changed:\n  before: " + before->second +
                                   "\n  after:  " + now.second);
        }
    // Preference files are checked after every step, whatever its kind.
    for (const std::string& file : unreadablePreferences(__session->preferencesFolder()))
        problems.push_back("a preferences file is not whole: " + file);
    for (const std::string& problem : problems)
        outcome.problems.push_back(where + problem);
}

// Makes one move of the host while a person stalls in a dialog. 6 draws in 10 let time pass by 1,
// 3, 12 or 30 ticks; the others send one of the kWhileWaiting notifications.
void Runner::__hostGoesOn()
{
    host::Driver& driver = __session->driver();
    if (__dialogRandom() % 10 < 6)
    {
        const uint32_t ticks[] = {1, 3, 12, 30};
        driver.advance(ticks[__dialogRandom() % 4]);
    }
    else
        driver.notify(
            kWhileWaiting[__dialogRandom() % (sizeof(kWhileWaiting) / sizeof(kWhileWaiting[0]))]);
}

// Called on each turn of a modal session. A session seen for the first time gets an entry, taking
// the pending Dialog step if there is one, along with the count of faults triggered so far. The
// order of the tests matters: a fault ending wins even during a stall, and a stall comes before
// "abort" and before the person's turns.
bool Runner::__answerDialog(cocoa::Window* window, long session)
{
    const host::Faults& faults = __session->host().faults();
    auto found = __dialogs.find(session);
    if (found == __dialogs.end())
    {
        Dialog dialog;
        if (__scripted)
        {
            dialog.stall = __nextDialog.number;
            dialog.ending = __nextDialog.text;
            __scripted = false;
        }
        dialog.faultsBefore = faults.triggered();
        found = __dialogs.emplace(session, dialog).first;
    }
    // A session that opens while this one waits (at a notification of the stall) is an entry
    // of its own: the map keeps this one where it is.
    Dialog& dialog = found->second;
    // For an ending that begins "fault-", any fault triggered since this session began cuts it:
    // stopModal for "fault-stop", abortModal otherwise.
    if (dialog.ending.compare(0, 6, "fault-") == 0 && faults.triggered() > dialog.faultsBefore)
    {
        dialog.cut = true;
        if (dialog.ending == "fault-stop")
            app()->stopModal();
        else
            app()->abortModal();
        return true;
    }
    if (dialog.stall > 0)
    {
        --dialog.stall;
        dialog.stalled = true;
        __hostGoesOn();
        return true;
    }
    if (dialog.ending == "abort")
    {
        app()->abortModal();
        return true;
    }
    // Turns count only once the stall is over. Turns 1 to 12 take a random action; turns 13 and 14
    // press Escape; turn 15 aborts the session.
    int& turn = dialog.turns;
    ++turn;
    // A person who got nowhere gives up: Escape, then the window's close.
    if (turn > 14)
    {
        app()->abortModal();
        return true;
    }
    if (turn > 12)
    {
        __user->keyPress(cocoa::UserDriver::Escape);
        return true;
    }
    // Of 100 draws: 0 to 24 type a name, 25 to 54 click a cell, 55 to 79 click a button, 80 to 87
    // press Return, 88 to 95 press Escape, and 96 to 99 choose a pop-up item. A draw that finds
    // nothing to act on still uses up its turn.
    const unsigned choice = __dialogRandom() % 100;
    if (choice < 25)
    {
        // Only the first editable text field is typed into, and only after a click on it
        // succeeded.
        cocoa::View* field =
            cocoa::UserDriver::findView(window,
                                        [](cocoa::View* view)
                                        {
                                            auto* text = dynamic_cast<cocoa::TextField*>(view);
                                            return text != nullptr && text->isEditable();
                                        });
        if (field != nullptr && __user->click(field))
            __user->type(kNames[__dialogRandom() % (sizeof(kNames) / sizeof(kNames[0]))]);
        return true;
    }
    if (choice < 55)
    {
        cocoa::OutlineView* list = listOf(window);
        const long rows = list != nullptr ? list->numberOfRows() : 0;
        // Both the column and the row are drawn, so both counts must be above zero.
        if (rows > 0 && !list->tableColumns().empty())
            __user->clickCell(list,
                              static_cast<long>(__dialogRandom() % list->tableColumns().size()),
                              static_cast<long>(__dialogRandom() % static_cast<unsigned>(rows)));
        return true;
    }
    if (choice < 80)
    {
        std::vector<cocoa::View*> buttons;
        cocoa::UserDriver::findView(window,
                                    [&buttons](cocoa::View* view)
                                    {
                                        if (dynamic_cast<cocoa::Button*>(view) != nullptr)
                                            buttons.push_back(view);
                                        return false;
                                    });
        if (!buttons.empty())
            __user->click(buttons[__dialogRandom() % buttons.size()]);
        return true;
    }
    if (choice < 88)
        __user->keyPress(cocoa::UserDriver::Return);
    else if (choice < 96)
        __user->keyPress(cocoa::UserDriver::Escape);
    else if (auto* popup = cocoa::UserDriver::findViewOfClass<cocoa::PopUpButton>(window))
    {
        if (popup->numberOfItems() > 0)
            __user->chooseItem(popup,
                               static_cast<long>(__dialogRandom() %
                                                 static_cast<unsigned>(popup->numberOfItems())));
    }
    return true;
}

} // namespace storm
} // namespace orv
