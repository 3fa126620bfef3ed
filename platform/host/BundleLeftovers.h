// What a closing bundle's code left with the host, the application and the Cocoa stand-in, and
// the host letting go of it before the close, while that code is still loaded: every live
// library object that is not the bundle's own lets go of what it holds of the bundle (the
// census: cocoa/Census.h), retained things going at once, their destructors running from the
// loaded code, and named ones forgotten; so that nothing kept or removed afterwards runs the
// closed code. What is the bundle's is told by BundleCode: objects of its classes or made in its
// name, and whatever its code handed in. Besides the census, the host lets go of what it holds
// itself (platform/host/README.md, The driver, Unloading):
// - the procedures of panels and control bars that are the bundle's functions;
// - the views the closing plug-in put into its own panels and bars, whatever their code, and
//   every name that a library object of another window keeps of a responder in those panels
//   and bars (they go with the plug-in once the bundle has closed);
// - what the plug-in's code autoreleased on the main thread, and what it handed in meanwhile,
//   refused;
// - the drawing contexts and autorelease pools its code pushed on the main thread and left
//   there, popped (what others autoreleased into such a pool goes to the pool under it).
// All of it is let go of again and again until a whole pass lets go of nothing, since what goes
// may leave more as it goes. What the host cannot let go of is answered as a reason for the
// bundle to stay open.
#pragma once

#include "platform/cocoa/Census.h"
#include "platform/host/BundleCode.h"
#include "platform/sdk/SPMessageData.h"

#include <set>
#include <string>
#include <vector>

namespace cocoa
{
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

    // What of the code a library object still held as letGo ended, one line each ("<holder
    // class> <member>: <what>"), though it let go of nothing more: what the holder's own list
    // shows and its let-go does not give up. Nothing when the promise holds.
    const std::vector<std::string>& stillHeld() const { return __stillHeld; }

    // What goes: the bundle's objects and code.
    const cocoa::Going& going() const { return __going; }

    // What the bundle's code left pushed on the main thread and letGo popped, one each: "a
    // drawing context", "an autorelease pool".
    const std::vector<std::string>& popped() const { return __popped; }

private:
    // The bundle's objects and code, as the census asks.
    class Going : public cocoa::Going
    {
    public:
        explicit Going(const BundleCode& code) : __code(code) {}
        bool object(const cocoa::Object* object) const override;
        bool other(const cocoa::Holding& holding) const override;
        bool mayCall() const override { return true; }
        void cannotLetGo(const cocoa::Object* holder, const cocoa::Object* held,
                         const std::string& why) const override;
        // What would not let go, each holder with the class of what it held, in order.
        mutable std::vector<std::pair<const cocoa::Object*, std::string>> stubborn;

    private:
        const BundleCode& __code;
    };

    // Lets go once of all that is looked at; answers how many things went.
    size_t __onePass();
    // What of the code a library object holds, as the census asks. Loaded code only.
    std::vector<std::string> __held() const;
    // What a library object of another window names of a responder in the plug-in's own panels
    // and bars is forgotten; answers how many names.
    size_t __forgetNamesOfGoingWindows();
    // The host's platform view of each panel and bar is back in its window's content.
    size_t __putPlatformViewsBack();
    // What the bundle's code pushed on the main thread and left there is popped; answers how
    // many.
    size_t __popWhatItPushed();
    // The window's name for a person: the panel's title, "a control bar", or its title.
    std::string __nameOf(const cocoa::Window* window) const;

    const BundleCode& __code;
    Panels& __panels;
    cocoa::HandInRefusal& __refused;
    Going __going;
    std::vector<std::string> __inUse;
    std::vector<std::string> __stillHeld;
    std::vector<std::string> __popped;
    std::set<const cocoa::Window*> __goingWindows;
    std::set<const cocoa::Object*> __reported;
};

} // namespace host
} // namespace orv
