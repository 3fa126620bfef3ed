// What a closing bundle's code left with the host, the application and the Cocoa stand-in, and
// the host letting go of it: before the close, while that code is still loaded, what the host
// holds goes (retained things are released, their destructors running from the loaded code;
// what is only named is forgotten), so that nothing kept or removed afterwards runs the closed
// code; and once more after the close, by address alone, for what the close itself left (what
// lies in closed code is forgotten unrun and kept for good: cocoa::ClosedCode). What is the
// bundle's is told by BundleCode: objects of its classes or made in its name, and whatever its
// code handed in. What is looked at (platform/host/README.md, The driver, Unloading):
// - every window the application lists, whoever made it: a window of the bundle's leaves the
//   application's lists; in any other its first responder and responder chain, and every view
//   at every depth (the views a view keeps besides its subviews, the field editor and a
//   panel's platform view, wherever it is, included): their subviews, click recognizers,
//   tracking areas and responder chains; the procedures of the panels and bars;
// - every slot of a library object, wherever it is: delegates, data sources, targets with
//   their actions, owners, cells, columns, headers, menu and pasteboard items, drag sources
//   and items, the current and the queued events, the current cursor, callables;
// - the views the closing plug-in put into its own panels and bars, whatever their code;
// - the application's event monitors, the keyboards' input callbacks, the performs, timers and
//   sources pending on the main run loop, what the main thread's autorelease pools hold, and
//   what the code handed in meanwhile, refused.
// Before the close all of it is looked at again and again until a whole pass lets go of
// nothing, since what goes may leave more as it goes. Every walk of a tree or chain is safe from
// loops. What the host cannot let go of is answered as a reason for the bundle to stay open.
#pragma once

#include "platform/host/BundleCode.h"
#include "platform/sdk/SPMessageData.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cocoa
{
class Responder;
class View;
class Window;
} // namespace cocoa

namespace orv
{
namespace host
{

class Panels;

class BundleLeftovers
{
public:
    // The code that goes (none: the plug-in's views still leave its panels), the host's panels
    // and bars, and the refusal of what the code hands in meanwhile, which holds what it
    // refused for the host to let go of with the rest.
    BundleLeftovers(const BundleCode& code, Panels& panels, cocoa::HandInRefusal& refused);

    // Before the close: lets go of what the plug-in's bundle left; answers why it must stay
    // open (nothing: it may close).
    std::vector<std::string> letGo(SPPluginRef plugin);

    // After the close: everything looked at before, and what the close could have left there,
    // judged only by the addresses of closed code (cocoa::ClosedCode): what lies there is
    // forgotten without being called or read and kept for good, each thing logged as
    // "<plug-in> left <what> as its bundle closed". Answers how many things were kept.
    static size_t keepWhatClosedCodeLeft(Panels& panels);

private:
    // Lets go once of all that is looked at; answers how many things went.
    size_t __onePass();
    // Every window the application lists, with the platform view a panel or bar of the host
    // keeps in it (null for other windows), in a fixed order: the panels', the bars', then the
    // application's. A window of the bundle's leaves the lists.
    std::vector<std::pair<cocoa::Window*, cocoa::View*>> __windows();
    // What only names an object (a responder, an area's owner, a recognizer's target) is looked
    // at while every object the plug-in made is still alive.
    void __forgetNames();
    void __forgetNamesIn(cocoa::Window* window, cocoa::View* platformView);
    void __forgetNamesIn(cocoa::View* view);
    // Takes the responders that go out of the chain that starts at `from`, wherever they are in
    // it; a chain that then leads only round them goes on at the fallback.
    void __spliceOutOfChain(cocoa::Responder* from, cocoa::Responder* fallback);
    // Whether the responder goes: the code's, or in a window of the plug-in's own panels and
    // bars, which the host destroys once the bundle has closed.
    bool __goes(const cocoa::Responder* responder) const;
    // Views of the code leave the window at every depth, a content view of the code (or none,
    // for a panel's or bar's window) gives way to one of the host's, a platform view is back
    // in the window.
    void __takeViewsOutOf(cocoa::Window* window, cocoa::View* platformView);
    void __takeViewsOutOf(cocoa::View* view);
    // A first responder of the code is asked to resign; one that will not keeps the bundle
    // open (the window then takes the status back from it as its slot is forgotten).
    void __keepsFirstResponder(cocoa::Window* window);
    void __letGoWithApplication();

    const BundleCode& __code;
    Panels& __panels;
    cocoa::HandInRefusal& __refused;
    std::vector<std::string> __inUse;
    std::set<const cocoa::Window*> __goingWindows;
    // Windows whose first responder of the code would not resign.
    std::set<const cocoa::Window*> __stubborn;
    // What the pass under way let go of.
    size_t __letGoOf = 0;
};

} // namespace host
} // namespace orv
