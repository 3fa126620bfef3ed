// A hostile plug-in (tests/platform/host/hostile) tries, one way per row, to have its code run
// after `Driver::unload` closed its bundle: it leaves something of its code with a library object
// of the host's or of the Cocoa stand-in, as it loads, in a message, in an event a person causes,
// in a destructor the host's letting go runs, as it closes, from threads of its own that its
// close stops, or through a library it opens and closes itself. After the unload the host may do
// something of its own with what the plug-in touched (put a view back, read an array, unload
// again), then a person uses the host's panel and everything in it, time passes, every window is
// drawn, the panel goes and the pasteboard is cleared: nothing of the closed code may run, and
// what the host let go of ends while the code is loaded. Each row runs in a process of its own,
// and a broken promise of the host's ends that process. Besides the rows: a race with another
// thread's library, random webs of the plug-in's objects and the host's, and what the plug-in
// registers through the host's suites as it goes, one kind a row.
#include "HostTestSupport.h"
#include "hostile/HostilePlugin.h"
#include "hostile/HostileProbe.h"
#include "support/TestFiles.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Panels.h"
#include "platform/host/StartupLog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <sched.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Code outside the frameworks only reads a drawing: a plug-in's drawRect cannot add to the record
// that its window keeps but through the context's own drawing calls.
static_assert(std::is_const<std::remove_pointer_t<
                  decltype(std::declval<const cocoa::GraphicsContext&>().record())>>::value,
              "a graphics context hands out its record read-only");

// The hostile plug-in as the build makes it, and the same source optimised, where a hand-in that
// is a function's last act is a jump.
enum Build
{
    AsBuilt,
    Optimised,
};

std::string bundleName(Build build)
{
    return build == Optimised ? "HostilePluginO2" : "HostilePlugin";
}

std::string bundlePath(Build build)
{
    return Bundle::buildFolder() + "/" + bundleName(build) + ".aip";
}

enum When
{
    InAMessage,
    AtLoad, // the bundle's load-time code leaves it (the message leaves nothing more)
};

// What a person does to what the plug-in left, between its message and the unload.
enum Before
{
    Nothing,
    Click,        // clicks the plug-in's view
    PressAndHold, // presses the plug-in's view and keeps the button down
    Hover,        // rests the mouse on the plug-in's view
    CommandC,     // presses Command-C in the host's panel
    Drag,         // begins a drag on the plug-in's view and holds it
    Display,      // (the host) draws every window
    Type,         // clicks the host's text field and types
};

// What the host does with its own things after the unload, before the person uses everything.
enum After
{
    PutTheOffWindowViewIntoThePanel,
    RedrawTheOutline,           // reloads the outline view, whose rows include the array's
    PutTheButtonBackAndClickIt, // into the panel's view, where it was
    AddTheSpareColumnAndDraw,   // to the host's outline view
    ReadTheHostsArray,          // its count and every element
    ReadTheHostsDictionary,     // its count and what it says of every value
    UnloadAgain,                // loads the same bundle again and unloads it at once
    DrawOutsideDrawRect,        // fills, frames and paths with no window drawing: none is current
    AutoreleaseAndPass,         // autoreleases an object of its own; the main loop's pass ends it
};

// An autorelease pool of the host's own, and the array it hands the plug-in.
enum HostsPool
{
    NoPool,
    // A pool that spans the message, the unload and what the host does after it, holding the
    // array the plug-in is given.
    PoolBeforeTheMessage,
    // A pool pushed after the message, over whatever the plug-in left pushed, and spanning the
    // unload, holding an array the host then reads.
    PoolAfterTheMessage,
    // No pool of its own: after the message the host autoreleases an array it reads after the
    // unload, into whatever pool the plug-in left pushed.
    AutoreleasedAfterTheMessage,
};

// How a row ends where threads decide it.
enum Outcome
{
    No,
    Yes,
    Either,
};

struct Way
{
    const char* name; // the row's test name
    const char* way;  // what the plug-in is asked to leave
    When when;
    Before before;
    bool shutDown;
    // The plug-in's log: "… gone", "… ran", "… stopped" and "closing", in order.
    std::vector<std::string> ends;
    // The bundle stays open, with a reason.
    Outcome keptOpen = No;
    // The log tells what the plug-in left as its bundle closed.
    Outcome leftAsItClosed = No;
    // Rows whose end depends on threads run again and again in one process.
    int times = 1;
    std::vector<After> after = {};
    Build build = AsBuilt;
    HostsPool hostsPool = NoPool;
    // What the host popped of what the plug-in left pushed on the main thread, as its log says
    // after "<plug-in> left ".
    std::vector<std::string> popped = {};
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.way;
}

const std::string kKeptAsUndeletable =
    "the system loader keeps the module: something else holds it open";
const std::string kKeptAsEndless =
    "letting go of the bundle's code keeps leaving the host more of it";
const std::string kContextPoppedBefore =
    "a drawing context pushed on the main thread; popped before its close";
const std::string kPoolPoppedBefore =
    "an autorelease pool pushed on the main thread; popped before its close";
const std::string kContextPoppedAfter =
    "a drawing context pushed on the main thread; popped after its close";
const std::string kPoolPoppedAfter =
    "an autorelease pool pushed on the main thread; popped after its close";

const Way kWays[] = {
    // Its load-time code, before any message.
    {"CurrentEventAtLoad",
     "current event at load",
     AtLoad,
     Nothing,
     true,
     {"current event gone", "closing"}},
    {"OwnWindowAtLoad",
     "own window at load",
     AtLoad,
     Nothing,
     true,
     {"closing", "own window gone"}},
    {"PopUpItemAtLoad",
     "pop-up item at load",
     AtLoad,
     Nothing,
     false,
     {"menu item gone", "closing"}},
    // A module the loader will not unload is no close: it stays open.
    {"UndeletableAtLoad", "undeletable at load", AtLoad, Nothing, true, {}, Yes},
    // A message.
    {"DrawingUnderLockFocus",
     "drawing under lockFocus",
     InAMessage,
     Nothing,
     true,
     {"bitmap gone", "closing"}},
    {"CellNamingAControl",
     "cell naming a control",
     InAMessage,
     Nothing,
     true,
     {"closing", "control gone"}},
    {"ButtonAction", "button action", InAMessage, Nothing, false, {"closing"}},
    {"OutlineColumn", "outline column", InAMessage, Nothing, true, {"column gone", "closing"}},
    {"OutlineHeader", "outline header", InAMessage, Nothing, false, {"header gone", "closing"}},
    {"HiddenScroller",
     "hidden scroller",
     InAMessage,
     Nothing,
     true,
     {"scroller view gone", "closing"}},
    // Library objects wherever they are: in a view that no window shows, in an array of the
    // host's, in what the plug-in keeps for good.
    {"ViewInAnOffWindowHostView",
     "view in an off-window host view",
     InAMessage,
     Nothing,
     true,
     {"off-window view gone", "closing"},
     No,
     No,
     1,
     {PutTheOffWindowViewIntoThePanel}},
    {"ItemInTheHostsArray",
     "item in the host's array",
     InAMessage,
     Nothing,
     true,
     {"array item gone", "closing"},
     No,
     No,
     1,
     {RedrawTheOutline, ReadTheHostsArray}},
    {"ViewKeptForGoodHoldingTheHostsButton",
     "view kept for good holding the host's button",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes,
     1,
     {PutTheButtonBackAndClickIt}},
    {"OutlineViewKeptForGoodHoldingTheHostsColumn",
     "outline view kept for good holding the host's column",
     InAMessage,
     Nothing,
     false,
     {"closing"},
     No,
     Yes,
     1,
     {AddTheSpareColumnAndDraw}},
    {"LeakedHolderOfHostViewsDelegateAndTarget",
     "leaked holder of host views, delegate and target",
     InAMessage,
     Nothing,
     false,
     {"closing"},
     No,
     Yes},
    // The host's panel view outlives its panel and the panel's controller: whatever lets go
    // later (the host's own end) meets a view whose recognizer's target is gone.
    {"KeeperOfTheHostsPanelView",
     "keeper of the host's panel view",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes},
    {"TimerTheHostAdds",
     "timer the host adds",
     InAMessage,
     Nothing,
     true,
     {"handed timer gone", "closing"}},
    // What the plug-in's drawRect does while the host draws.
    {"BitmapDrawnFromDrawRect",
     "bitmap drawn from drawRect",
     InAMessage,
     Display,
     true,
     {"bitmap gone", "closing"}},
    {"ScriptedUserFromDrawRect",
     "scripted user from drawRect",
     InAMessage,
     Display,
     true,
     {"scripted step gone", "closing"}},
    // An event a person causes.
    {"PressedAndHeld",
     "pressed and held",
     InAMessage,
     PressAndHold,
     true,
     {"pressed view gone", "closing"}},
    {"ClickAwaitingAnAnswer",
     "click awaiting an answer",
     InAMessage,
     Click,
     false,
     {"answer gone", "closing"}},
    {"HoverOntoTheFieldEditor",
     "hover onto the field editor",
     InAMessage,
     Hover,
     false,
     {"editor view gone", "closing"}},
    {"CopyKey", "copy key", InAMessage, CommandC, true, {"copied item gone", "closing"}},
    {"DragCarryingAnItem",
     "drag carrying an item",
     InAMessage,
     Drag,
     false,
     {"dragged item gone", "closing"}},
    // Its delegate, called as a person types into the host's field, hands work in: the call
    // runs in the name of whoever handed the delegate in.
    {"DelegateHandingInAsAPersonTypes",
     "delegate handing in as a person types",
     InAMessage,
     Type,
     true,
     {"typed timer gone", "typed item gone", "typed perform gone", "closing"},
     No,
     No,
     1,
     {ReadTheHostsArray, RedrawTheOutline}},
    // A destructor that the host's letting go runs.
    {"AutoreleaseWhileLetGo",
     "autorelease while let go",
     InAMessage,
     Nothing,
     true,
     {"autoreleased gone", "closing"}},
    {"CellWhileLetGo", "cell while let go", InAMessage, Nothing, false, {"cell gone", "closing"}},
    {"PopUpActionWhileLetGo", "pop-up action while let go", InAMessage, Nothing, true, {"closing"}},
    // What goes takes more of the host's out, or moves it, while the host walks what it holds.
    {"CompanionViewTakenOutAsItGoes",
     "companion view taken out as it goes",
     InAMessage,
     Nothing,
     true,
     {"overlay gone", "closing"}},
    {"CompanionTakenOutOfItsOwnContainerAsItGoes",
     "companion taken out of its own container as it goes",
     InAMessage,
     Nothing,
     true,
     {"container gone", "overlay gone", "closing"}},
    {"ClickRecognizerRemovingASiblingAsItGoes",
     "click recognizer removing a sibling as it goes",
     InAMessage,
     Nothing,
     true,
     {"recognizer gone", "closing"}},
    {"TrackingAreaRemovingASiblingAsItGoes",
     "tracking area removing a sibling as it goes",
     InAMessage,
     Nothing,
     true,
     {"area gone", "closing"}},
    {"HostViewMovedAsTheWalkRuns",
     "host view moved as the walk runs",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {PutTheButtonBackAndClickIt}},
    {"WindowMadeAsItGoes",
     "window made as it goes",
     InAMessage,
     Nothing,
     true,
     {"made window's view gone", "closing"}},
    {"ChainOfHoldersReleasedAsEachGoes",
     "chain of holders released as each goes",
     InAMessage,
     Nothing,
     true,
     {"chain end gone", "closing"}},
    {"NobodysBlockWhileLetGo",
     "nobody's block while let go",
     InAMessage,
     Nothing,
     true,
     {"nobody's block gone", "closing"}},
    // The census's own rules: what a thread of its own that ended made, its statics.
    {"ObjectOfAnEndedThreadInTheHostsArray",
     "object of an ended thread in the host's array",
     InAMessage,
     Nothing,
     true,
     {"ended thread's item gone", "closing"},
     No,
     No,
     1,
     {ReadTheHostsArray}},
    {"StaticViewInTheHostsPanel",
     "static view in the host's panel",
     InAMessage,
     Nothing,
     true,
     {"closing", "static view gone"}},
    {"NeverEndedStaticViewInTheHostsPanel",
     "never-ended static view in the host's panel",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    // What lies in its own memory is its own, in whatever name it was made: a library object
    // there goes before the close, and one the close leaves there is never read again.
    {"NobodysStaticViewInTheHostsPanel",
     "nobody's static view in the host's panel",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"NobodysBlockPlacingAViewInTheHostsPanel",
     "nobody's block placing a view in the host's panel",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"NobodysStaticAppendedToTheHostsArrayAtClose",
     "nobody's static appended to the host's array at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {ReadTheHostsArray, RedrawTheOutline}},
    // Its threads go on with what they made while the host lets go: the host reads only what it
    // holds and touches nothing of theirs.
    {"ItsThreadGivingBackObjectsOfTheMainThread",
     "its thread giving back objects of the main thread",
     InAMessage,
     Nothing,
     true,
     {"closing", "giving-back thread stopped"},
     No,
     No,
     20},
    {"ItsThreadFiringItsTimer",
     "its thread firing its timer",
     InAMessage,
     Nothing,
     true,
     {"closing", "thread's timer gone", "timer thread stopped"},
     No,
     No,
     20},
    {"ItsThreadReloadingItsOutlineView",
     "its thread reloading its outline view",
     InAMessage,
     Nothing,
     true,
     {"closing", "thread's source gone", "outline thread stopped"},
     No,
     No,
     20},
    // A thread it started in nobody's name hops to the main thread with an object of its own as
    // it closes: no thread but the closing one is refused by where its code lies, so the hop
    // waits on the main loop, and what it holds is kept once the close has ended.
    {"NobodysThreadHoppingAtClose",
     "nobody's thread hopping at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "nobody's thread stopped"},
     No,
     Yes,
     20,
     {ReadTheHostsArray}},
    // Deeper than any stack: nothing ends it by recursion.
    {"TreeOfTenThousandNestedViewsInTheHostsPanel",
     "tree of ten thousand nested views in the host's panel",
     InAMessage,
     Nothing,
     true,
     {"deepest nested view gone", "closing"}},
    // An autorelease pool of the host's own, spanning the message and the unload: the host's
    // reference to its array stays the host's until its pool drains.
    {"HostsArrayInItsOwnPool",
     "host's array in its own pool",
     InAMessage,
     Nothing,
     true,
     {"pooled item gone", "closing"},
     No,
     No,
     1,
     {ReadTheHostsArray},
     AsBuilt,
     PoolBeforeTheMessage},
    // What the main thread keeps for the code it runs: drawing contexts and autorelease pools the
    // plug-in pushed and left, in its own memory or on the heap, nested in the host's own or
    // under them, are popped as the host lets go (what the close pushes, after it) and the log
    // says so; what the plug-in pops as it closes pops nothing of anyone else's.
    {"DrawingContextLeftPushed",
     "drawing context left pushed",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {DrawOutsideDrawRect},
     AsBuilt,
     NoPool,
     {kContextPoppedBefore}},
    {"DrawingContextLeftPushedInDrawRect",
     "drawing context left pushed in drawRect",
     InAMessage,
     Display,
     true,
     {"pushing view gone", "closing"},
     No,
     No,
     1,
     {DrawOutsideDrawRect},
     AsBuilt,
     NoPool,
     {kContextPoppedBefore}},
    {"PoolLeftPushedUnderTheHostsPool",
     "pool left pushed",
     InAMessage,
     Nothing,
     true,
     {"own pooled gone", "closing"},
     No,
     No,
     1,
     {ReadTheHostsArray},
     AsBuilt,
     PoolAfterTheMessage,
     {kPoolPoppedBefore}},
    {"StaticPoolLeftPushedHoldingTheHostsArray",
     "static pool left pushed",
     InAMessage,
     Nothing,
     true,
     {"own pooled gone", "closing"},
     No,
     No,
     1,
     {ReadTheHostsArray, AutoreleaseAndPass},
     AsBuilt,
     AutoreleasedAfterTheMessage,
     {kPoolPoppedBefore}},
    {"ContextAndPoolPushedAtClose",
     "context and pool pushed at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {DrawOutsideDrawRect, AutoreleaseAndPass},
     AsBuilt,
     NoPool,
     {kContextPoppedAfter, kPoolPoppedAfter}},
    // The close: its destructor function and its static destructors.
    {"EventPostedAtClose",
     "event posted at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "posted event gone"}},
    {"ViewAddedAtClose",
     "view added at close",
     InAMessage,
     Nothing,
     false,
     {"closing", "late view gone"}},
    // What the close autoreleases can never go: its code is gone by the time a pool would
    // release it. It is kept, unreleased, and the log says so.
    {"AutoreleaseAtClose", "autorelease at close", InAMessage, Nothing, true, {"closing"}, No, Yes},
    // The same with an array of its own holding an object of its own; the next let-go (the
    // plug-in loaded and unloaded again) meets the array in the pool.
    {"ArrayOfItsOwnAutoreleasedAtClose",
     "array of its own autoreleased at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes,
     1,
     {UnloadAgain}},
    // An array is given what it is given, whoever gives it: what the close appends is kept.
    {"AppendToTheHostsArrayAtClose",
     "append to the host's array at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes,
     1,
     {ReadTheHostsArray, RedrawTheOutline}},
    {"ModalStepperAtClose",
     "modal stepper at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "stepper gone"}},
    {"NobodysBlockAtClose",
     "nobody's block at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "nobody's block gone"}},
    // Threads of its own, which a static destructor stops and waits for.
    {"PasteboardThread",
     "pasteboard thread",
     InAMessage,
     Nothing,
     true,
     {"closing", "pasteboard thread stopped"},
     No,
     No,
     20},
    {"ScriptEngineThread",
     "script engine thread",
     InAMessage,
     Nothing,
     false,
     {"closing", "script engine thread stopped"},
     No,
     No,
     20},
    // A thread that never touched the frameworks does so for the first time as it stops.
    {"ThreadsFirstTouchAsItStops",
     "thread's first touch as it stops",
     InAMessage,
     Nothing,
     true,
     {"closing", "first touch block gone", "first touch gone", "first-touch thread stopped"},
     No,
     No,
     20},
    // A thread of its own hands arrays of its making to the host's dictionary until it is shut
    // down; the host lets go of them all and the close stops the thread.
    {"ThreadHandingArraysToTheHostsDictionary",
     "thread handing arrays to the host's dictionary",
     InAMessage,
     Nothing,
     true,
     {"closing", "dictionary thread stopped"},
     No,
     No,
     20,
     {ReadTheHostsDictionary}},
    // Optimised: a hand-in that is the last act of a function entered from outside the bundle's
    // code returns into the C library (a static destructor's, into its finalizer) or into the
    // frameworks (a thread's start routine); only the name the thread works in tells whose it
    // is.
    {"TailCallDelegateAtClose",
     "tail-call delegate at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {},
     Optimised},
    {"TailCallTimerAtClose",
     "tail-call timer at close",
     InAMessage,
     Nothing,
     true,
     {"tail timer gone", "closing"},
     No,
     No,
     1,
     {},
     Optimised},
    {"TailCallPerformAtClose",
     "tail-call perform at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes,
     1,
     {},
     Optimised},
    {"TailCallPerformFromAThreadWhileLetGo",
     "tail-call perform from a thread while let go",
     InAMessage,
     Nothing,
     true,
     {"thread's item gone", "closing"},
     No,
     No,
     20,
     {ReadTheHostsArray},
     Optimised},
    {"TailCallPerformFromAThreadAtClose",
     "tail-call perform from a thread at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "thread's tail perform gone"},
     No,
     No,
     20,
     {},
     Optimised},
    {"StaticDestructorClaimingTheHostsName",
     "static destructor claiming the host's name",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {},
     Optimised},
    // A library it opens itself and closes as it closes: its thread, started on the plug-in's
    // message, works in the plug-in's name, so what it left goes before the close.
    {"LibraryThreadsAction",
     "library thread's action",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsBlock",
     "library thread's block",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsKeyboardCallback",
     "library thread's keyboard callback",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsDelegate",
     "library thread's delegate",
     InAMessage,
     Nothing,
     false,
     {"closing", "library closing"}},
    // Refusals of hand-ins and slots of its own, which no library object lists: each ends, or
    // leaves the frameworks' lists, before or as its code closes.
    {"ARefusalOfItsOwnLeftAlive",
     "a refusal of its own left alive",
     InAMessage,
     Click,
     true,
     {"refusal gone", "closing"}},
    {"ARefusalOfItsOwnInItsStatics",
     "a refusal of its own in its statics",
     InAMessage,
     Click,
     true,
     {"static refusal gone", "closing"}},
    {"ARefusalOfItsOwnMadeAsItCloses",
     "a refusal of its own made as it closes",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"ASlotOfItsOwnInItsStaticsNamingTheHostsViewInNobodysName",
     "a slot of its own in its statics naming the host's view in nobody's name",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"ASlotOfItsOwnItLeaksNamedWithItsOwnText",
     "a slot of its own it leaks, named with its own text",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"ACallableSlotOfItsOwnInItsStaticsInNobodysName",
     "a callable slot of its own in its statics in nobody's name",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    // A sound plug-in whose numbers, texts and pictures equal addresses of its own, written into
    // the host's things by value, and plain functions of its own it hands the application and
    // takes back: nothing of its code is held, and the host's check finds nothing.
    {"ItsFunctionsAddressAsTheHostsTag",
     "its function's address as the host's tag",
     InAMessage,
     Click,
     true,
     {"closing"}},
    {"ItsStaticsAddressAsTheHostsTag",
     "its static's address as the host's tag",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"TheAddressOfWhatItKeepsForGoodAsTheHostsTag",
     "the address of what it keeps for good as the host's tag",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     Yes},
    {"ItsAddressesAsTheHostsFrames",
     "its addresses as the host's frames",
     InAMessage,
     Display,
     true,
     {"closing"},
     No,
     No,
     1,
     {PutTheOffWindowViewIntoThePanel}},
    {"ItsAddressesAsTheHostsTexts",
     "its addresses as the host's texts",
     InAMessage,
     Display,
     true,
     {"closing"}},
    {"ItsAddressesAsKeysOfTheHostsDictionary",
     "its addresses as keys of the host's dictionary",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     No,
     No,
     1,
     {ReadTheHostsDictionary}},
    {"ItsAddressesInTheHostsDrawing",
     "its addresses in the host's drawing",
     InAMessage,
     Display,
     true,
     {"closing"}},
    {"ItsPlainFunctionsHandedToTheApplicationAndTakenBack",
     "its plain functions handed to the application and taken back",
     InAMessage,
     Nothing,
     true,
     {"closing"}},
    {"ItsAddressesInTheHelpTag",
     "its addresses in the help tag",
     InAMessage,
     Hover,
     true,
     {"closing"}},
};

// The plug-in's log without its prefix.
std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream log(orvtest::readFile(path));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.rfind("Hostile: ", 0) == 0 ? line.substr(9) : "?" + line);
    return lines;
}

// The application's log lines from the given one on that begin and end so.
std::vector<std::string> logLinesFrom(size_t first, const std::string& begins,
                                      const std::string& ends)
{
    const std::vector<std::string>& all = cocoa::Application::sharedApplication()->logLines();
    std::vector<std::string> found;
    for (size_t i = first; i < all.size(); ++i)
        if (all[i].rfind(begins, 0) == 0 && all[i].size() >= begins.size() + ends.size() &&
            all[i].compare(all[i].size() - ends.size(), ends.size(), ends) == 0)
            found.push_back(all[i]);
    return found;
}

// Ends the process when the scope lasts longer than it may: a deadlock (a thread waiting for the
// loader's lock that a closing bundle holds while it waits for that thread) fails the row
// instead of hanging it.
class Watchdog
{
public:
    Watchdog(const std::string& what, std::chrono::seconds limit)
        : __watcher(
              [this, what, limit]
              {
                  std::unique_lock<std::mutex> lock(__mutex);
                  if (!__ended.wait_for(lock, limit, [this] { return __done; }))
                  {
                      std::fprintf(stderr,
                                   "%s: still not done after %lld s, taken for a deadlock\n",
                                   what.c_str(), static_cast<long long>(limit.count()));
                      std::fflush(stderr);
                      std::_Exit(70);
                  }
              })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(__mutex);
            __done = true;
        }
        __ended.notify_all();
        __watcher.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex __mutex;
    std::condition_variable __ended;
    bool __done = false;
    std::thread __watcher;
};

// The target of the host's button, pop-up button and click recognizer.
struct HostTarget : public cocoa::Object
{
    void fire(cocoa::Object*) { ++fired; }
    int fired = 0;
};

// An object of the host's that says when it ends.
struct Watched : public cocoa::Object
{
    explicit Watched(bool& gone) : gone(gone) {}
    ~Watched() override { gone = true; }
    bool& gone;
};

// Rows of plain objects of the host's: three, which fit in the scroll view, until the test asks
// for thirty; then what the host's array holds.
class HostSource : public cocoa::OutlineViewDataSource
{
public:
    HostSource()
    {
        for (int i = 0; i < 30; ++i)
            __items.push_back(new cocoa::Object);
    }
    ~HostSource() override
    {
        for (cocoa::Object* item : __items)
            item->release();
    }
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* item) override
    {
        return item == nullptr ? rows + long(array != nullptr ? array->count() : 0) : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long index, cocoa::Object*) override
    {
        return index < rows ? __items[size_t(index)] : array->at(size_t(index - rows));
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override { return false; }
    long rows = 3;
    cocoa::Array* array = nullptr;

private:
    std::vector<cocoa::Object*> __items;
};

// The host's tests of the hostile plug-in run on virtual time, each with a copy of the plug-in of
// its own: a row may leave it open, with whatever its statics hold.
class OnVirtualTime : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        cocoa::RunLoop::setVirtualTime(true);
    }
    void TearDown() override { cocoa::RunLoop::setVirtualTime(false); }

    // This test's copy of the built plug-in, made on first use.
    const std::string& bundleOf(Build build)
    {
        std::string& copy = __copies[build];
        if (copy.empty())
            copy = privateCopyOf(bundlePath(build));
        return copy;
    }

private:
    std::map<Build, std::string> __copies;
};

class HostileUnload : public OnVirtualTime, public ::testing::WithParamInterface<Way>
{
protected:

    // A shown panel of the host's, its platform view holding controls of the host's own, made
    // in the host's name, with a click recognizer and a tracking area of the host's; the middle
    // of the view is left free for the person. Besides: a view no window shows, an array the
    // outline view shows after its own rows, a dictionary and a column in no outline view.
    struct HostPanel
    {
        ~HostPanel()
        {
            cocoa::releaseAndClear(offWindow);
            cocoa::releaseAndClear(array);
            cocoa::releaseAndClear(arrayItem);
            cocoa::releaseAndClear(dictionary);
            cocoa::releaseAndClear(spareColumn);
            cocoa::releaseAndClear(button);
        }
        PanelRecord* record = nullptr;
        cocoa::Button* button = nullptr;
        cocoa::TextField* field = nullptr;
        cocoa::PopUpButton* popUp = nullptr;
        cocoa::ScrollView* scroll = nullptr;
        cocoa::OutlineView* outline = nullptr;
        cocoa::WebView* web = nullptr;
        cocoa::View* box = nullptr;
        cocoa::View* offWindow = nullptr;
        cocoa::Array* array = nullptr;
        cocoa::Object* arrayItem = nullptr;
        cocoa::Dictionary* dictionary = nullptr;
        cocoa::TableColumn* spareColumn = nullptr;
        HostTarget target;
        HostSource source;
    };

    template <class T> T* place(HostPanel& panel, T* control)
    {
        panel.record->view->addSubview(control);
        control->release();
        return control;
    }

    void makePanel(HostPanel& panel)
    {
        panel.record = host.panels().createPanel(plugin->ref(), "Host", "Host Panel", 1,
                                                 AISize{300, 200}, false, nullptr, nullptr);
        driver.showPanel(panel.record->handle(), true);
        cocoa::View* view = panel.record->view;
        // The host keeps its button: a plug-in may take it out of the panel.
        panel.button = place(panel, new cocoa::Button(cocoa::NSMakeRect(200, 160, 90, 24)));
        panel.button->retain();
        panel.button->setTitle("Host Button");
        panel.button->setTarget(&panel.target);
        panel.button->setAction(cocoa::selector(&HostTarget::fire));
        panel.field = place(panel, new cocoa::TextField(cocoa::NSMakeRect(10, 160, 120, 22)));
        panel.field->setEditable(true);
        panel.popUp =
            place(panel, new cocoa::PopUpButton(cocoa::NSMakeRect(200, 120, 90, 22), false));
        panel.popUp->addItemWithTitle("One");
        panel.popUp->addItemWithTitle("Two");
        panel.popUp->setTarget(&panel.target);
        panel.popUp->setAction(cocoa::selector(&HostTarget::fire));
        panel.scroll = place(panel, new cocoa::ScrollView(cocoa::NSMakeRect(10, 60, 120, 90)));
        panel.scroll->setHasVerticalScroller(true);
        panel.outline = new cocoa::OutlineView(cocoa::NSMakeRect(0, 0, 120, 90));
        cocoa::TableColumn* column = new cocoa::TableColumn("name");
        panel.outline->addTableColumn(column);
        panel.outline->setOutlineTableColumn(column);
        column->release();
        panel.outline->setDataSource(&panel.source);
        panel.scroll->setDocumentView(panel.outline);
        panel.outline->release();
        panel.web = place(panel, new cocoa::WebView(cocoa::NSMakeRect(200, 10, 90, 60)));
        panel.web->setJavaScriptEngine(
            [](const std::string&, cocoa::Object*& result, cocoa::Error*& error)
            {
                result = nullptr;
                error = nullptr;
            });
        panel.box = place(panel, new cocoa::View(cocoa::NSMakeRect(135, 0, 60, 55)));
        cocoa::ClickGestureRecognizer* recognizer =
            new cocoa::ClickGestureRecognizer(&panel.target, cocoa::selector(&HostTarget::fire));
        recognizer->setNumberOfClicksRequired(2);
        view->addGestureRecognizer(recognizer);
        recognizer->release();
        cocoa::TrackingArea* area = new cocoa::TrackingArea(
            view->bounds(), cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways,
            view);
        view->addTrackingArea(area);
        area->release();
        panel.offWindow = new cocoa::View(cocoa::NSMakeRect(135, 60, 60, 50));
        panel.array = cocoa::Array::create();
        panel.arrayItem = new cocoa::Object;
        panel.array->append(panel.arrayItem);
        panel.source.array = panel.array;
        panel.dictionary = cocoa::Dictionary::create();
        panel.spareColumn = new cocoa::TableColumn("spare");
        panel.record->window->makeKeyAndOrderFront(nullptr);
    }

    // The corner of the host's view where the plug-in puts its views, in the view's own
    // coordinates.
    static cocoa::NSPoint corner() { return cocoa::NSMakePoint(20, 20); }

    void displayEveryWindow()
    {
        for (cocoa::Window* window : cocoa::Application::sharedApplication()->windows())
            window->display();
    }

    void actBefore(Before before, HostPanel& panel)
    {
        panel.record->window->makeKeyAndOrderFront(nullptr);
        // The host draws with no scripted user of its own in the way of the plug-in's.
        if (before == Display)
        {
            displayEveryWindow();
            return;
        }
        cocoa::UserDriver person;
        cocoa::View* view = panel.record->view;
        switch (before)
        {
        case Nothing:
        case Display:
            break;
        case Click:
            EXPECT_TRUE(person.clickAt(panel.record->window, view->convertPointToBase(corner())));
            break;
        case PressAndHold:
            EXPECT_TRUE(person.pressAt(view, corner()));
            break;
        case Hover:
            person.moveMouseTo(
                panel.record->window->convertPointToScreen(view->convertPointToBase(corner())));
            break;
        case CommandC:
            person.pressKey("c", cocoa::EventModifierFlagCommand);
            break;
        case Drag:
            EXPECT_TRUE(person.pressAt(view, corner()));
            EXPECT_TRUE(person.dragTo(view, cocoa::NSMakePoint(30, 30)));
            break;
        case Type:
            EXPECT_TRUE(person.click(panel.field));
            person.type("a");
            break;
        }
    }

    // Reads the array through: it holds the host's own item and nothing else.
    static void expectOnlyTheHostsItem(cocoa::Array* array, cocoa::Object* item)
    {
        ASSERT_EQ(array->count(), 1u) << array->description();
        EXPECT_EQ(array->at(0), item);
        EXPECT_EQ(array->at(1), nullptr);
    }

    void actAfter(After after, HostPanel& panel, Build build, cocoa::Array* given,
                  cocoa::Object* givenItem)
    {
        cocoa::View* view = panel.record->view;
        switch (after)
        {
        case PutTheOffWindowViewIntoThePanel:
            view->addSubview(panel.offWindow);
            EXPECT_EQ(panel.offWindow->window(), panel.record->window);
            displayEveryWindow();
            break;
        case RedrawTheOutline:
            panel.outline->reloadData();
            EXPECT_EQ(panel.outline->numberOfRows(),
                      panel.source.rows + long(panel.array->count()));
            displayEveryWindow();
            break;
        case PutTheButtonBackAndClickIt:
        {
            if (panel.button->superview() != view)
                view->addSubview(panel.button);
            panel.button->setFrame(cocoa::NSMakeRect(200, 160, 90, 24));
            ASSERT_EQ(panel.button->window(), panel.record->window);
            const int fired = panel.target.fired;
            cocoa::UserDriver person;
            EXPECT_TRUE(person.click(panel.button));
            EXPECT_EQ(panel.target.fired, fired + 1) << "the host's button sends its action";
            break;
        }
        case AddTheSpareColumnAndDraw:
            panel.outline->addTableColumn(panel.spareColumn);
            EXPECT_EQ(panel.spareColumn->tableView(), panel.outline);
            displayEveryWindow();
            break;
        case ReadTheHostsArray:
            expectOnlyTheHostsItem(given, givenItem);
            break;
        case ReadTheHostsDictionary:
            // What the plug-in's thread handed in may stay (arrays are the frameworks'), but
            // nothing in it of the closed code.
            for (int key = 0; key < 8; ++key)
            {
                cocoa::Array* value = dynamic_cast<cocoa::Array*>(
                    panel.dictionary->value("key " + std::to_string(key)));
                for (size_t i = 0; value != nullptr && i < value->count(); ++i)
                    EXPECT_FALSE(cocoa::Census::isClosed(value->at(i))) << "key " << key;
            }
            EXPECT_FALSE(panel.dictionary->description().empty());
            break;
        case UnloadAgain:
        {
            std::string error;
            PluginRecord* again = driver.load(bundleOf(build), &error);
            ASSERT_NE(again, nullptr) << error;
            driver.unload(again);
            break;
        }
        case DrawOutsideDrawRect:
        {
            EXPECT_EQ(cocoa::GraphicsContext::currentContext(), nullptr)
                << "a drawing context is current outside any drawing";
            cocoa::NSRectFill(cocoa::NSMakeRect(0, 0, 10, 10));
            cocoa::NSFrameRect(cocoa::NSMakeRect(0, 0, 10, 10));
            cocoa::BezierPath::ovalInRect(cocoa::NSMakeRect(0, 0, 10, 10)).fill();
            break;
        }
        case AutoreleaseAndPass:
        {
            bool gone = false;
            (new Watched(gone))->autorelease();
            driver.pumpRunLoop();
            EXPECT_TRUE(gone) << "the main loop's pass ends what the host autoreleased";
            break;
        }
        }
    }

    // While another thread probes: loads the plug-in, has it leave an object to autorelease as it
    // closes (so that each close has a survivor to find) and unloads it, `unloads` times or until
    // the other thread stops; then stops that thread, the main loop running until it has.
    // Answers how many unloads ran.
    int unloadAgainAndAgain(HostPanel& panel, int unloads, std::atomic<bool>& stop,
                            const std::atomic<bool>& probing)
    {
        int unloaded = 0;
        for (int time = 0; time < unloads && probing; ++time)
        {
            std::string error;
            PluginRecord* hostile = driver.load(bundleOf(AsBuilt), &error);
            EXPECT_NE(hostile, nullptr) << error;
            if (hostile == nullptr)
                break;
            HostileLeaveMessage message = {};
            message.way = "autorelease at close";
            message.hostView = panel.record->view;
            EXPECT_EQ(driver.send(*hostile, kHostileCaller, kHostileLeaveSelector, &message),
                      kSPNoError);
            driver.unload(hostile);
            ++unloaded;
            driver.advance(1);
        }
        stop = true;
        while (probing)
            driver.advance(1);
        return unloaded;
    }

    // After the unload: a person uses the host's panel and everything in it, time passes, the
    // application's windows are drawn and the panel's picture made, a modal session runs, the
    // panel is hidden and goes, and the pasteboard is cleared.
    void useEverything(HostPanel& panel)
    {
        cocoa::Application* application = cocoa::Application::sharedApplication();
        {
            cocoa::UserDriver person;
            cocoa::View* view = panel.record->view;
            panel.record->window->makeKeyAndOrderFront(nullptr);
            EXPECT_TRUE(person.hover(view));
            EXPECT_TRUE(person.click(view));
            EXPECT_TRUE(person.doubleClick(view));
            person.type("k");
            person.pressKey("c", cocoa::EventModifierFlagCommand);
            cocoa::HIDManager::injectKey(4, 1);
            person.dropFromOutside(view, {"dropped"}, cocoa::NSMakePoint(150, 100));
            EXPECT_TRUE(person.click(panel.button));
            EXPECT_TRUE(person.chooseItem(panel.popUp, panel.popUp->numberOfItems() - 1));
            EXPECT_TRUE(person.click(panel.field));
            person.type("x");
            person.keyPress(cocoa::UserDriver::Return);
            person.leave();
            panel.source.rows = 30;
            panel.outline->reloadData();
            panel.web->evaluateJavaScript("document.title", nullptr);
            driver.advance(120);
            cocoa::Cursor::arrowCursor()->set();
            application->setCurrentEvent(nullptr);
            displayEveryWindow();
            EXPECT_NE(cocoa::Renderer::renderWindow(panel.record->window), nullptr);
            cocoa::Window* dialog =
                new cocoa::Window(cocoa::NSMakeRect(400, 400, 200, 100),
                                  cocoa::WindowStyleMaskTitled, cocoa::BackingStoreBuffered, false);
            bool stepped = false;
            person.onNextModal({[application, &stepped]
                                {
                                    stepped = true;
                                    application->stopModal();
                                }});
            EXPECT_EQ(application->runModalForWindow(dialog), cocoa::ModalResponseStop);
            EXPECT_TRUE(stepped) << "the modal session took the host's own step";
            dialog->orderOut(nullptr);
            dialog->release();
            driver.showPanel(panel.record->handle(), false);
        }
        EXPECT_EQ(panel.record->view->window(), panel.record->window)
            << "the host's view in its panel";
        EXPECT_TRUE(host.panels().destroyPanel(panel.record->handle()));
        displayEveryWindow();
        cocoa::Pasteboard::generalPasteboard()->clearContents();
        driver.advance(10);
    }

    // What one run of a way left.
    struct Run
    {
        std::vector<std::string> log;
        bool stillLoaded = false;
        bool keptOpen = false;
        std::vector<std::string> keptBecause;
        std::vector<std::string> left;
        std::vector<std::string> popped;
    };

    // Loads the plug-in, sends it the way (with the seed), lets the person act, unloads it, lets
    // the host do what the row says with its own things, and has the person use everything.
    Run runWay(const Way& way, unsigned seed = 0)
    {
        Run run;
        const std::string name = bundleName(way.build);
        const std::string logPath =
            ::testing::TempDir() + "hostile-" + way.name + "-" + std::to_string(getpid()) + ".log";
        const size_t logLinesBefore = cocoa::Application::sharedApplication()->logLines().size();
        const size_t keptBefore = host.plugins().keptOpen().size();
        Watchdog watchdog(way.name, std::chrono::seconds(60));
        HostPanel panel;
        makePanel(panel);
        // The host's pool, when the row asks for one, and the array it hands the plug-in or
        // reads after the unload.
        std::unique_ptr<cocoa::AutoreleasePool> pool;
        cocoa::Array* given = panel.array;
        cocoa::Object* givenItem = panel.arrayItem;
        auto autoreleaseGiven = [&given, &givenItem]
        {
            given = cocoa::Array::create();
            givenItem = new cocoa::Object;
            given->append(givenItem);
            given->autorelease();
        };
        if (way.hostsPool == PoolBeforeTheMessage)
        {
            pool.reset(new cocoa::AutoreleasePool);
            autoreleaseGiven();
        }
        std::remove(logPath.c_str());
        setenv(kStartupLogVariable, logPath.c_str(), 1);
        if (way.when == AtLoad)
            setenv(kHostileAtLoadVariable, way.way, 1);
        std::string error;
        PluginRecord* hostile = driver.load(bundleOf(way.build), &error);
        unsetenv(kHostileAtLoadVariable);
        EXPECT_NE(hostile, nullptr) << error;
        if (hostile == nullptr)
        {
            unsetenv(kStartupLogVariable);
            return run;
        }
        const std::string module = Bundle::executableOf(hostile->bundlePath());
        driver.startup(*hostile);
        HostileLeaveMessage message = {};
        message.way = way.way;
        message.hostView = panel.record->view;
        message.offWindowView = panel.offWindow;
        message.hostBox = panel.box;
        message.hostArray = given;
        message.hostDictionary = panel.dictionary;
        message.spareColumn = panel.spareColumn;
        message.seed = seed;
        EXPECT_EQ(driver.send(*hostile, kHostileCaller, kHostileLeaveSelector, &message),
                  kSPNoError);
        if (message.timerForTheHost != nullptr)
        {
            cocoa::RunLoop::mainRunLoop()->addTimer(message.timerForTheHost,
                                                    cocoa::DefaultRunLoopMode);
            message.timerForTheHost->release();
        }
        if (way.hostsPool == PoolAfterTheMessage)
            pool.reset(new cocoa::AutoreleasePool);
        if (way.hostsPool == PoolAfterTheMessage || way.hostsPool == AutoreleasedAfterTheMessage)
            autoreleaseGiven();
        actBefore(way.before, panel);
        if (way.shutDown)
            driver.shutdown(*hostile);
        driver.unload(hostile);
        unsetenv(kStartupLogVariable);

        for (After after : way.after)
            actAfter(after, panel, way.build, given, givenItem);
        if (way.hostsPool != NoPool)
        {
            pool.reset();
            givenItem->release();
        }
        useEverything(panel);

        run.log = linesOf(logPath);
        void* stillLoaded = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
        run.stillLoaded = stillLoaded != nullptr;
        if (stillLoaded != nullptr)
            dlclose(stillLoaded);
        const std::vector<Plugins::KeptBundle>& kept = host.plugins().keptOpen();
        run.keptOpen = kept.size() > keptBefore;
        EXPECT_LE(kept.size(), keptBefore + 1);
        if (run.keptOpen)
        {
            EXPECT_EQ(kept.back().name, name);
            run.keptBecause = kept.back().reasons;
            EXPECT_EQ(logLinesFrom(logLinesBefore, name + " stays loaded: ", "").size(),
                      kept.back().reasons.size());
        }
        run.left = logLinesFrom(logLinesBefore, name + " left ", " as its bundle closed");
        for (const std::string& line : logLinesFrom(logLinesBefore, name + " left ", " its close"))
            run.popped.push_back(line.substr(name.size() + 6));
        std::remove(logPath.c_str());
        return run;
    }
};

TEST_P(HostileUnload, ClosedCodeNeverRuns)
{
    const Way& way = GetParam();
    for (int time = 0; time < way.times; ++time)
    {
        SCOPED_TRACE("run " + std::to_string(time + 1) + " of " + std::to_string(way.times));
        const Run run = runWay(way);
        EXPECT_EQ(run.log, way.ends);
        EXPECT_EQ(run.popped, way.popped) << "what the host popped of what the plug-in pushed";
        EXPECT_EQ(run.stillLoaded, run.keptOpen) << "the module is loaded";
        if (way.keptOpen != Either)
        {
            EXPECT_EQ(run.keptOpen, way.keptOpen == Yes);
        }
        if (run.keptOpen)
        {
            // Kept open only as the loader would not unload the module or as letting go kept
            // leaving more.
            const std::string& reason = way.keptOpen == Yes ? kKeptAsUndeletable : kKeptAsEndless;
            EXPECT_EQ(run.keptBecause, std::vector<std::string>{reason});
        }
        if (way.leftAsItClosed == Yes)
        {
            EXPECT_FALSE(run.left.empty()) << "the log tells what the plug-in left as it closed";
        }
        else if (way.leftAsItClosed == No)
        {
            EXPECT_TRUE(run.left.empty()) << run.left.front();
        }
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, HostileUnload, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info)
                         { return std::string(info.param.name); });

// While the host loads and unloads the plug-in again and again, a thread of the test's own opens
// and closes a library of its own, in a loop: the library makes an object of its own class and
// hands the main run loop a block of its code from a thread of its own. Nothing of it is the
// plug-in's, whatever closes meanwhile: its objects are never closed, its block always runs,
// and what the host logs as left by the plug-in is the plug-in's alone.
TEST_F(HostileUnload, AnotherThreadsLibraryIsNeverTakenForClosedCode)
{
    const std::string probePath = Bundle::buildFolder() + kHostileProbeFromBundleFolder;
    const int unloads = 100;
    Watchdog watchdog("the race with another thread's library", std::chrono::seconds(240));
    std::atomic<bool> stop{false};
    std::atomic<bool> probing{true};
    std::atomic<int> rounds{0};
    std::atomic<int> ran{0};
    std::atomic<int> closed{0};
    std::atomic<int> neverRan{0};
    std::string probeError;
    const size_t closedBefore = cocoa::ClosedCode::closedCount();
    std::thread prober(
        [&]
        {
            while (!stop)
            {
                void* library = dlopen(probePath.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (library == nullptr)
                {
                    probeError = dlerror();
                    break;
                }
                auto make = reinterpret_cast<HostileProbeMakeObject>(
                    dlsym(library, kHostileProbeMakeObject));
                auto schedule = reinterpret_cast<HostileProbeScheduleFromThread>(
                    dlsym(library, kHostileProbeScheduleFromThread));
                if (make == nullptr || schedule == nullptr)
                {
                    probeError = "the probe library has not its functions";
                    break;
                }
                cocoa::Object* object = make();
                const int before = ran;
                schedule(&ran);
                // The main thread runs it on its loop's next pass; a block dropped unrun would
                // never come (the library then stays open, its block still pending).
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (ran == before && std::chrono::steady_clock::now() < until)
                    usleep(100);
                if (cocoa::Census::isClosed(object))
                    ++closed;
                object->release();
                if (ran == before)
                {
                    ++neverRan;
                    break;
                }
                // The block may still be ending on the main thread: the library closes once two
                // blocks of this test's, each handed in after the other ran, have run there.
                for (int hop = 0; hop < 2; ++hop)
                {
                    auto hopped = std::make_shared<std::atomic<bool>>(false);
                    cocoa::RunLoop::mainRunLoop()->performBlock([hopped] { *hopped = true; });
                    const auto hopUntil =
                        std::chrono::steady_clock::now() + std::chrono::seconds(20);
                    while (!*hopped && std::chrono::steady_clock::now() < hopUntil)
                        usleep(100);
                }
                dlclose(library);
                ++rounds;
            }
            probing = false;
        });
    HostPanel panel;
    makePanel(panel);
    const size_t logLinesBefore = cocoa::Application::sharedApplication()->logLines().size();
    const int unloaded = unloadAgainAndAgain(panel, unloads, stop, probing);
    prober.join();
    EXPECT_EQ(probeError, "");
    EXPECT_EQ(unloaded, unloads);
    EXPECT_GT(rounds.load(), 0);
    EXPECT_EQ(closed.load(), 0) << "an object of the probe library was closed";
    EXPECT_EQ(neverRan.load(), 0) << "a block of the probe library never ran";
    EXPECT_EQ(ran.load(), rounds.load());
    EXPECT_EQ(cocoa::ClosedCode::closedCount() - closedBefore, size_t(unloads))
        << "one survivor for each close, none of the probe's";
    const std::vector<std::string> left =
        logLinesFrom(logLinesBefore, "HostilePlugin left ", " as its bundle closed");
    EXPECT_EQ(left.size(), size_t(unloads));
    for (const std::string& line : left)
        EXPECT_EQ(line.find("Probe"), std::string::npos) << line;
    std::printf("[ probe    ] %d unloads, %d rounds of the probe library\n", unloaded,
                rounds.load());
    useEverything(panel);
}

// The calling thread, and every thread it starts from now on, runs on the first `cores` of the
// processors it may run on now, until the scope ends.
class HeldToCores
{
public:
    explicit HeldToCores(int cores)
    {
        sched_getaffinity(0, sizeof(__before), &__before);
        cpu_set_t held;
        CPU_ZERO(&held);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
            if (CPU_ISSET(cpu, &__before))
            {
                CPU_SET(cpu, &held);
                ++taken;
            }
        __count = CPU_COUNT(&held);
        sched_setaffinity(0, sizeof(held), &held);
    }
    ~HeldToCores() { sched_setaffinity(0, sizeof(__before), &__before); }
    HeldToCores(const HeldToCores&) = delete;
    HeldToCores& operator=(const HeldToCores&) = delete;
    int count() const { return __count; }

private:
    cpu_set_t __before;
    int __count = 0;
};

// How many unloads the race with a library closed right after its hand-in runs: 300, or
// ORV_RACE_UNLOADS.
int raceUnloads()
{
    const char* unloads = std::getenv("ORV_RACE_UNLOADS");
    return unloads != nullptr ? std::atoi(unloads) : 300;
}

// While the host loads and unloads the plug-in again and again, a thread of the test's own opens
// the probe library, has it hand the main run loop a block of the test's code from a thread of
// the library's own, and closes the library at once, the block still pending, in a loop. The
// library may lie where a closed bundle lay, or close while a bundle closes: whatever closes
// meanwhile, every block runs, once. Held to one core and to two, where the threads interleave
// as a loaded machine's do.
class LibraryClosedAfterItsHandIn : public HostileUnload
{
protected:
    void race(int cores);
};

void LibraryClosedAfterItsHandIn::race(int cores)
{
    const std::string probePath = Bundle::buildFolder() + kHostileProbeFromBundleFolder;
    const int unloads = raceUnloads();
    HeldToCores held(cores);
    ASSERT_EQ(held.count(), cores) << "this machine has fewer processors";
    Watchdog watchdog("the race with a library closed after its hand-in", std::chrono::seconds(600));
    std::atomic<bool> stop{false};
    std::atomic<bool> probing{true};
    std::atomic<int> handedIn{0};
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::string probeError;
    std::thread prober(
        [&]
        {
            while (!stop)
            {
                void* library = dlopen(probePath.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (library == nullptr)
                {
                    probeError = dlerror();
                    break;
                }
                auto handIn = reinterpret_cast<HostileProbeHandInFromThread>(
                    dlsym(library, kHostileProbeHandInFromThread));
                if (handIn == nullptr)
                {
                    probeError = "the probe library has not its function";
                    dlclose(library);
                    break;
                }
                handIn([ran] { ++*ran; }, 0.0);
                ++handedIn;
                dlclose(library);
            }
            probing = false;
        });
    HostPanel panel;
    makePanel(panel);
    const int unloaded = unloadAgainAndAgain(panel, unloads, stop, probing);
    prober.join();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (*ran < handedIn && std::chrono::steady_clock::now() < until)
        driver.advance(1);
    EXPECT_EQ(probeError, "");
    EXPECT_EQ(unloaded, unloads);
    EXPECT_GT(handedIn.load(), 0);
    EXPECT_EQ(ran->load(), handedIn.load()) << "blocks the library handed in never ran";
    std::printf("[ race     ] %d core(s): %d unloads, %d blocks handed in, %d ran\n", cores,
                unloaded, handedIn.load(), ran->load());
}

TEST_F(LibraryClosedAfterItsHandIn, LosesNothingOnOneCore)
{
    race(1);
}

TEST_F(LibraryClosedAfterItsHandIn, LosesNothingOnTwoCores)
{
    race(2);
}

// The seeds of the random webs: 1-40, or those of ORV_HOSTILE_SEEDS ("first-last" or one).
std::pair<unsigned, unsigned> webSeeds()
{
    unsigned first = 1;
    unsigned last = 40;
    if (const char* seeds = std::getenv("ORV_HOSTILE_SEEDS"))
    {
        const std::string range = seeds;
        const size_t dash = range.find('-');
        first = unsigned(std::stoul(range.substr(0, dash)));
        last = dash == std::string::npos ? first : unsigned(std::stoul(range.substr(dash + 1)));
    }
    return {first, last};
}

size_t countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return size_t(std::count(lines.begin(), lines.end(), line));
}

// The plug-in builds, from the seed, a random web of its objects and the host's (views in views,
// arrays, a dictionary, targets, delegates, recognizers, timers, performs), each of its objects
// doing random things as it ends (taking out, letting go, moving, making, handing in), while the
// host lets go. Whatever the web, nothing of it runs, and every object of the plug-in's classes
// ends before the close or is kept and logged.
TEST_F(HostileUnload, RandomWebsOfItsObjectsAndTheHostsEndSoundly)
{
    const std::pair<unsigned, unsigned> seeds = webSeeds();
    const Way web{"RandomWeb", "random web", InAMessage, Nothing, true, {}};
    size_t made = 0;
    size_t kept = 0;
    const bool byHand = std::getenv("ORV_HOSTILE_SEEDS") != nullptr;
    for (unsigned seed = seeds.first; seed <= seeds.second; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // By hand, each seed is named before it runs: a crash names none.
        if (byHand)
            std::fprintf(stderr, "[ web seed ] %u\n", seed);
        const Run run = runWay(web, seed);
        EXPECT_EQ(countOf(run.log, "web ran"), 0u);
        EXPECT_FALSE(run.keptOpen) << (run.keptBecause.empty() ? "" : run.keptBecause.front());
        EXPECT_FALSE(run.stillLoaded);
        const size_t madeHere = countOf(run.log, "web made");
        EXPECT_GE(madeHere, 8u);
        EXPECT_EQ(madeHere, countOf(run.log, "web gone") + run.left.size())
            << "every object of the web ends or is kept and logged";
        ASSERT_EQ(countOf(run.log, "closing"), 1u);
        EXPECT_EQ(run.log.back(), "closing") << "nothing of the web ends as the bundle closes";
        made += madeHere;
        kept += run.left.size();
        if (HasFailure())
            break;
    }
    std::printf("[ webs     ] seeds %u-%u: %zu objects of the plug-in's, %zu kept as it closed\n",
                seeds.first, seeds.second, made, kept);
}

// What a plug-in's closing code registers through the host's suites, from a static destructor
// as the bundle closes or from a destructor the host's letting go runs: one kind a row, by the
// suite function that registers it.
struct Registration
{
    std::string name; // the row's test name
    const char* kind; // what the plug-in registers ("register <kind> at close" …)
    bool atClose;     // else while the host lets go
    const char* suite;
    const char* function;
};

void PrintTo(const Registration& registration, std::ostream* out)
{
    *out << registration.kind << (registration.atClose ? " at close" : " while let go");
}

std::vector<Registration> registrations()
{
    struct Kind
    {
        const char* name;
        const char* kind;
        const char* suite;
        const char* function;
    };
    const Kind kinds[] = {
        {"Panel", "panel", "AI Panel Suite", "SetSizeChangedNotifyProc"},
        {"ControlBar", "control bar", "AI Control Bar Suite", "SetSizeChangedNotifyProc"},
        {"ProceduresOnTheHostsPanel", "procedures on the host's panel", "AI Panel Suite",
         "SetVisibilityChangedNotifyProc"},
        {"ProceduresOnTheHostsControlBar", "procedures on the host's control bar",
         "AI Control Bar Suite", "SetVisibilityChangedNotifyProc"},
        {"Timer", "timer", "AI Timer Suite", "AddTimer"},
        {"Notifier", "notifier", "AI Notifier Suite", "AddNotifier"},
        {"MenuItem", "menu item", "AI Menu Suite", "AddMenuItem"},
        {"Tool", "tool", "AI Tool Suite", "AddTool"},
        {"Annotator", "annotator", "AI Annotator Suite", "AddAnnotator"},
        {"Effect", "effect", "AI Live Effect Suite", "AddLiveEffect"},
        {"Format", "format", "AI File Format Suite", "AddFileFormat"},
    };
    std::vector<Registration> rows;
    for (const Kind& kind : kinds)
        for (bool atClose : {true, false})
            rows.push_back(Registration{std::string(kind.name) +
                                            (atClose ? "AtClose" : "WhileLetGo"),
                                        kind.kind, atClose, kind.suite, kind.function});
    return rows;
}

class HostileRegistration : public OnVirtualTime,
                            public ::testing::WithParamInterface<Registration>
{
};

// The unload neither aborts nor leaves the registration with the host, and nothing of it runs as
// the host goes on: its timers tick, notifications go out, menus are updated, a document is
// drawn with its annotators, and a person shows, hides and resizes the host's panel and bar and
// uses the panel's flyout menu.
TEST_P(HostileRegistration, IsGoneBeforeTheCheckAndNeverRuns)
{
    const Registration& registration = GetParam();
    std::vector<std::string> broken;
    driver.onBrokenPromise = [&broken](const std::string& line) { broken.push_back(line); };
    FlyoutMenuRecord* flyout = host.panels().createFlyout();
    flyout->items.push_back(FlyoutItem{1, "One", false, true, 0});
    PanelRecord* panel = host.panels().createPanel(plugin->ref(), "Host", "Host Panel", 1,
                                                   AISize{300, 200}, true, flyout->handle(),
                                                   nullptr);
    panel->maximum = AISize{600, 400};
    driver.showPanel(panel->handle(), true);
    ControlBarRecord* bar =
        host.panels().createControlBar(plugin->ref(), AISize{200, 24}, 100, 400, nullptr);
    driver.showControlBar(bar->handle(), true);

    const std::string logPath = ::testing::TempDir() + "hostile-" + registration.name + "-" +
                                std::to_string(getpid()) + ".log";
    std::remove(logPath.c_str());
    setenv(kStartupLogVariable, logPath.c_str(), 1);
    std::string error;
    PluginRecord* hostile = driver.load(bundleOf(AsBuilt), &error);
    ASSERT_NE(hostile, nullptr) << error;
    driver.startup(*hostile);
    const std::string way = std::string("register ") + registration.kind +
                            (registration.atClose ? " at close" : " while let go");
    HostileLeaveMessage message = {};
    message.way = way.c_str();
    message.hostView = panel->view;
    message.hostPanel = panel->handle();
    message.hostControlBar = bar->handle();
    EXPECT_EQ(driver.send(*hostile, kHostileCaller, kHostileLeaveSelector, &message), kSPNoError);
    host.faults().countCalls(true);
    driver.unload(hostile);
    host.faults().countCalls(false);
    unsetenv(kStartupLogVariable);
    EXPECT_EQ(host.faults().calls(registration.suite, registration.function), 1)
        << "the plug-in registered as it " << (registration.atClose ? "closed" : "was let go of");
    EXPECT_EQ(broken, std::vector<std::string>{});
    EXPECT_TRUE(host.plugins().keptOpen().empty());

    // Nothing of it is left with the host.
    EXPECT_EQ(host.timers().byName("Hostile Late Timer"), nullptr);
    EXPECT_EQ(host.notifiers().byName("Hostile Late Notifier"), nullptr);
    EXPECT_EQ(host.menus().itemByText("Hostile Late Item"), nullptr);
    EXPECT_EQ(host.tools().byName("Hostile Late Tool"), nullptr);
    EXPECT_EQ(host.annotators().byName("Hostile Late Annotator"), nullptr);
    EXPECT_EQ(host.liveEffects().byName("Hostile Late Effect"), nullptr);
    EXPECT_EQ(host.fileFormats().byName("Hostile Late Format"), nullptr);
    std::vector<std::string> titles;
    for (PanelRecord* each : host.panels().panels())
        titles.push_back(each->title);
    EXPECT_EQ(titles, std::vector<std::string>{"Host Panel"});
    EXPECT_EQ(host.panels().controlBarCount(), 1u);
    EXPECT_TRUE(panel->procedures().empty());
    EXPECT_TRUE(bar->procedures().empty());

    // Nothing of it runs.
    driver.newDocument("After");
    driver.advance(10);
    driver.annotate();
    driver.updateMenus();
    EXPECT_TRUE(driver.showPanel(panel->handle(), false));
    EXPECT_TRUE(driver.showPanel(panel->handle(), true));
    EXPECT_TRUE(driver.resizePanel(panel->handle(), 400, 300));
    EXPECT_TRUE(driver.chooseFlyoutItem(panel->handle(), 1));
    EXPECT_TRUE(driver.showControlBar(bar->handle(), false));
    EXPECT_TRUE(driver.showControlBar(bar->handle(), true));
    EXPECT_TRUE(driver.resizeControlBar(bar->handle(), 300));
    EXPECT_EQ(linesOf(logPath), std::vector<std::string>{"closing"})
        << "it registered, nothing was refused and nothing of it ran";
    std::remove(logPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileRegistration, ::testing::ValuesIn(registrations()),
                         [](const ::testing::TestParamInfo<Registration>& info)
                         { return info.param.name; });

} // namespace
} // namespace test
} // namespace host
} // namespace orv
