// What a closing bundle's code left in the host, and the host letting go of it while that code
// is still loaded: what the host retained goes now, its destructor running from the loaded
// code, and what the host only named is forgotten, so that nothing the host keeps or removes
// afterwards runs the closed code. What is the bundle's is told by BundleCode: objects of its
// classes or made in its name, and whatever its code handed in. What is looked at
// (platform/host/README.md, The driver, Unloading):
// - every panel's and control bar's window, whoever made the panel: its first responder and
//   responder chain, and every view in it at every depth (the platform view too, wherever it
//   is): their subviews, click recognizers, tracking areas and responder chains; the
//   procedures of the panels and bars;
// - every slot of a library object (a delegate, data source, target, owner, drag source or
//   callable), wherever it is;
// - the views the closing plug-in put into its own panels and bars, whatever their code;
// - the application's event monitors and current cursor, the keyboards' input callbacks, and
//   the performs, timers and sources pending on the main run loop, and what the code handed
//   in meanwhile, refused.
// All of it is looked at again and again until a whole pass lets go of nothing, since what goes
// may leave more as it goes. Every walk of a tree or chain is safe from loops. What the host
// cannot let go of is answered as a reason for the bundle to stay open.
#pragma once

#include "platform/host/BundleCode.h"
#include "platform/sdk/SPMessageData.h"

#include <set>
#include <string>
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

    // Lets go of what the plug-in's bundle left; answers why it must stay open (nothing: it
    // may close).
    std::vector<std::string> letGo(SPPluginRef plugin);

private:
    // Lets go once of all that is looked at; answers how many things went.
    size_t __onePass();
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
    // Views of the code leave the window at every depth, a content view of the code (or none)
    // gives way to one of the host's, the platform view is back in the window, and a first
    // responder of the code is asked to give up its status.
    void __takeViewsOutOf(cocoa::Window* window, cocoa::View* platformView);
    void __takeViewsOutOf(cocoa::View* view);
    // A first responder of the code that would not resign keeps the bundle open.
    void __keepsFirstResponder(cocoa::Window* window, const std::string& name);
    void __letGoWithApplication();

    const BundleCode& __code;
    Panels& __panels;
    cocoa::HandInRefusal& __refused;
    std::vector<std::string> __inUse;
    std::set<const cocoa::Window*> __goingWindows;
    // What the pass under way let go of.
    size_t __letGoOf = 0;
};

} // namespace host
} // namespace orv
