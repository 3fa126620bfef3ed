// Letting go of a plug-in's code over the census (Census.h), for the foundation's classes and the
// rest: collections, notifications, pictures and colours, drawings, timers, keyboards, drags and
// the scripted user. Each library object of the host's takes out what the plug-in made or handed
// in, as it would of its own accord while the plug-in's code is loaded, unasked once it closed;
// nothing is left that holds it, and the object goes on working. The frameworks' shared objects
// are nobody's, whoever asks for them first.
#include "CensusSupport.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/Notification.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "support/OpenKeyboards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using namespace cocoa;
using orvtest::TestGoing;

// The plug-ins of these tests: one owner per case, so that nothing one case left is another's.
const char kPlugins[32] = {};

// What the frameworks asked of the plug-ins' objects, in order.
std::vector<std::string>& asked()
{
    static std::vector<std::string> calls;
    return calls;
}

// An object of a plug-in's class.
class PluginObject : public Object
{
public:
    ~PluginObject() override { asked().push_back("destroyed"); }
    std::string description() const override
    {
        asked().push_back("description");
        return "plug-in";
    }
};

template <class T, class... A> T* makeFor(const void* owner, A&&... arguments)
{
    OwnerScope plugin(owner);
    return new T(std::forward<A>(arguments)...);
}

// As the host does once a plug-in's code closed: its objects are closed.
void closeAll(std::initializer_list<Object*> objects)
{
    for (Object* object : objects)
        ClosedCode::close(object, "Plug-in", "an object");
}

// The members an object lists (Census.h).
std::vector<std::string> listed(const Object* object)
{
    struct Listing : Holdings
    {
        void hold(const Holding& holding) override { members.push_back(holding.member); }
        std::vector<std::string> members;
    } listing;
    object->__holdings(listing);
    return listing.members;
}

bool lists(const Object* object, const std::string& member)
{
    const std::vector<std::string> members = listed(object);
    return std::find(members.begin(), members.end(), member) != members.end();
}

std::string firstOf(const std::vector<std::string>& lines)
{
    return lines.empty() ? std::string() : lines.front();
}

const char* modeOf(bool mayCall)
{
    return mayCall ? "its code still loaded" : "its code closed";
}

class LetGoFoundation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        asked().clear();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
    }
    void TearDown() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }
};

// Arrays, dictionaries and notifications take out every value of the plug-in's, at any depth
// (an array inside an array lets go of its own), and keep the host's.
TEST_F(LetGoFoundation, CollectionsAndNotificationsTakeOutWhatGoesAndKeepTheRest)
{
    for (const bool mayCall : {true, false})
    {
        SCOPED_TRACE(modeOf(mayCall));
        const void* const plugin = &kPlugins[mayCall ? 0 : 1];
        PluginObject* a = makeFor<PluginObject>(plugin);
        PluginObject* b = makeFor<PluginObject>(plugin);
        Number* kept = Number::create(7);
        Array* array = Array::create();
        Array* inner = Array::create();
        Dictionary* dictionary = Dictionary::create();
        for (Object* value : std::vector<Object*>{a, kept, a, inner, b})
            array->append(value);
        inner->append(b);
        dictionary->setValue("a", a);
        dictionary->setValue("kept", kept);
        Notification* note = new Notification("note", a, {{"b", b}, {"kept", kept}});
        if (!mayCall)
            closeAll({a, b});
        asked().clear();

        TestGoing going(plugin, mayCall);
        orvtest::letGoOfAll(going);
        EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
        EXPECT_EQ(asked(), std::vector<std::string>{}) << "the plug-in's objects were called";
        ASSERT_EQ(array->count(), 2u);
        EXPECT_EQ(array->at(0), kept);
        EXPECT_EQ(array->at(1), inner);
        EXPECT_EQ(inner->count(), 0u);
        EXPECT_EQ(dictionary->count(), 1u);
        EXPECT_EQ(dictionary->value("a"), nullptr);
        EXPECT_EQ(dictionary->value("kept"), kept);
        EXPECT_EQ(note->object(), nullptr);
        EXPECT_EQ(note->userInfoValue("b"), nullptr);
        EXPECT_EQ(note->userInfoValue("kept"), kept);
        EXPECT_EQ(kept->retainCount(), 4) << "what stays is held as before";
        // Every reference they held went back: the test's own is the last.
        EXPECT_EQ(a->retainCount(), 1);
        EXPECT_EQ(b->retainCount(), 1);

        array->append(kept);
        EXPECT_EQ(array->description(), "(\n    7,\n    (\n),\n    7\n)");
        EXPECT_EQ(dictionary->description(), "{\n    kept = 7;\n}");
        note->release();
        dictionary->release();
        inner->release();
        array->release();
        kept->release();
        a->release();
        b->release();
        EXPECT_EQ(asked(), (mayCall ? std::vector<std::string>{"destroyed", "destroyed"}
                                    : std::vector<std::string>{}))
            << "a closed object is kept, an open one ends with its last reference";
    }
}

// One object of the host's holding one of the plug-in's, and what the host sees of it after.
struct Holder
{
    const char* name;
    // Makes the host's holder (one reference, the test's) of what the plug-in made in the
    // owner's name (one reference, the test's); answers both.
    std::function<std::pair<Object*, Object*>(const void* owner)> make;
    // The host uses the holder as before.
    std::function<void(Object* holder)> stillWorks;
};

Image* pluginImage(const void* owner)
{
    OwnerScope plugin(owner);
    return Image::createWithBitmap(Bitmap::make(4, 4), NSMakeSize(4, 4));
}

CGColorSpace* pluginSpace(const void* owner)
{
    OwnerScope plugin(owner);
    return CGColorSpaceCreateDeviceRGB();
}

const double kComponents[4] = {0.25, 0.5, 0.75, 1};

// Pictures, colours, keys and help texts: each holder lets go of what the plug-in made, both
// ways, and keeps working; what it gave back leaves the test's reference the last.
TEST_F(LetGoFoundation, HoldersOfPicturesColoursKeysAndHelpLetGoOfWhatGoes)
{
    Object* hostObject = new Object;
    const Holder holders[] = {
        {"a cursor's image",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             Image* image = pluginImage(owner);
             return {new Cursor(image, NSMakePoint(1, 2)), image};
         },
         [](Object* holder)
         {
             Cursor* cursor = static_cast<Cursor*>(holder);
             EXPECT_EQ(cursor->image(), nullptr);
             EXPECT_EQ(cursor->hotSpot().y, 2);
             cursor->set();
             EXPECT_EQ(Cursor::currentCursor(), cursor);
             Cursor::reset();
         }},
        {"a drag image component's contents",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             Image* image = pluginImage(owner);
             DraggingImageComponent* component =
                 new DraggingImageComponent(DraggingImageComponentIconKey);
             component->setContents(image);
             return {component, image};
         },
         [](Object* holder)
         {
             DraggingImageComponent* component = static_cast<DraggingImageComponent*>(holder);
             EXPECT_EQ(component->contents(), nullptr);
             Image* image = Image::createWithBitmap(Bitmap::make(2, 2), NSMakeSize(2, 2));
             component->setContents(image);
             EXPECT_EQ(component->contents(), image);
             image->release();
         }},
        {"a key value's element",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             HIDElement* element = makeFor<HIDElement>(owner, kHIDPage_KeyboardOrKeypad, 4u);
             return {new HIDValue(element, 1), element};
         },
         [](Object* holder)
         {
             HIDValue* value = static_cast<HIDValue*>(holder);
             EXPECT_EQ(IOHIDValueGetElement(value), nullptr);
             EXPECT_EQ(IOHIDElementGetUsage(IOHIDValueGetElement(value)), 0u);
             EXPECT_EQ(IOHIDValueGetIntegerValue(value), 1);
         }},
        {"a colour's space",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             CGColorSpace* cg = pluginSpace(owner);
             ColorSpace* space;
             {
                 OwnerScope plugin(owner);
                 space = ColorSpace::createWithCGColorSpace(cg);
             }
             cg->release();
             Color* color = retained(Color::colorWithColorSpace(space, kComponents, 4));
             return {color, space};
         },
         [](Object* holder)
         {
             Color* color = static_cast<Color*>(holder);
             EXPECT_EQ(color->colorSpace(), ColorSpace::deviceRGBColorSpace());
             EXPECT_EQ(color->colorSpace()->numberOfColorComponents(), 3);
             EXPECT_EQ(color->blueComponent(), 0.75);
         }},
        {"a colour space's Core Graphics space",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             CGColorSpace* cg = pluginSpace(owner);
             return {ColorSpace::createWithCGColorSpace(cg), cg};
         },
         [](Object* holder)
         {
             ColorSpace* space = static_cast<ColorSpace*>(holder);
             EXPECT_EQ(space->cgColorSpace(), ColorSpace::deviceRGBColorSpace()->cgColorSpace());
             EXPECT_EQ(space->numberOfColorComponents(), 3);
         }},
        {"a Core Graphics colour's space",
         [](const void* owner) -> std::pair<Object*, Object*>
         {
             CGColorSpace* cg = pluginSpace(owner);
             return {CGColorCreate(cg, kComponents), cg};
         },
         [](Object* holder)
         {
             CGColor* color = static_cast<CGColor*>(holder);
             EXPECT_EQ(CGColorGetColorSpace(color),
                       ColorSpace::deviceRGBColorSpace()->cgColorSpace());
             EXPECT_EQ(CGColorGetNumberOfComponents(color), 4u);
             EXPECT_EQ(CGColorGetComponents(color)[1], 0.5);
         }},
        {"a help text's object",
         [hostObject](const void* owner) -> std::pair<Object*, Object*>
         {
             PluginObject* object = makeFor<PluginObject>(owner);
             HelpManager* help = HelpManager::sharedHelpManager();
             help->setContextHelp("the plug-in's", object);
             help->setContextHelp("the host's", hostObject);
             return {retained(help), object};
         },
         [hostObject](Object* holder)
         {
             HelpManager* help = static_cast<HelpManager*>(holder);
             ASSERT_TRUE(help->showContextHelpForObject(hostObject, NSMakePoint(5, 5)));
             EXPECT_EQ(help->tagText(), "the host's");
             help->__closeTag();
             help->removeContextHelpForObject(hostObject);
         }},
    };
    size_t plugin = 2;
    for (const Holder& holder : holders)
        for (const bool mayCall : {true, false})
        {
            SCOPED_TRACE(std::string(holder.name) + ", " + modeOf(mayCall));
            const void* const owner = &kPlugins[plugin++];
            const std::pair<Object*, Object*> made = holder.make(owner);
            ASSERT_FALSE(listed(made.first).empty()) << "the holder lists what it holds";
            TestGoing going(owner, mayCall);
            orvtest::letGoOfAll(going);
            EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
            EXPECT_EQ(made.second->retainCount(), 1);
            holder.stillWorks(made.first);
            made.first->release();
            made.second->release();
        }
    hostObject->release();

    // The current cursor sits in a slot of nobody's: a plug-in's gives way to the arrow.
    const void* const owner = &kPlugins[plugin];
    Cursor* cursor = makeFor<Cursor>(owner, static_cast<Image*>(nullptr), NSMakePoint(0, 0));
    {
        OwnerScope scope(owner);
        cursor->set();
    }
    ASSERT_EQ(Cursor::currentCursor(), cursor);
    TestGoing going(owner);
    orvtest::letGoOfAll(going);
    EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
    EXPECT_EQ(Cursor::currentCursor(), Cursor::arrowCursor());
    EXPECT_EQ(cursor->retainCount(), 1);
    cursor->release();
    Cursor::reset();
}

// Values: what the frameworks keep of anyone's are copies of their own, made in nobody's name.
TEST_F(LetGoFoundation, RequestsAndInputSourcesKeepCopiesOfTheirOwn)
{
    const void* const plugin = &kPlugins[17];
    URL* url;
    URLRequest* request;
    InputSource* source;
    {
        OwnerScope scope(plugin);
        url = URL::URLWithString("https://example.org/a");
        request = URLRequest::requestWithURL(url);
        source = InputSource::copyCurrentKeyboardInputSource();
    }
    ASSERT_NE(request->url(), nullptr);
    EXPECT_NE(request->url(), url);
    EXPECT_TRUE(request->url()->isEqual(url));
    EXPECT_EQ(request->url()->madeBy(), nullptr);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->inputSourceID()->madeBy(), nullptr);
    source->release();
}

// A window's drawing keeps a picture of the frameworks' own: never the shared owner a view's
// code made, which would end in the frameworks' hands after that code closed.
TEST_F(LetGoFoundation, ADrawingKeepsNoSharedOwnerOfTheDrawersPicture)
{
    class Picture : public View
    {
    public:
        using View::View;
        void drawRect(NSRect) override
        {
            GraphicsContext::currentContext()->drawImage(picture, bounds());
        }
        std::shared_ptr<const Bitmap> picture;
    };
    int ended = 0;
    std::shared_ptr<Bitmap> mine(new Bitmap(2, 2),
                                 [&ended](Bitmap* bitmap)
                                 {
                                     ++ended;
                                     delete bitmap;
                                 });
    const Pixel red{255, 0, 0, 255};
    mine->setPixel(1, 0, red);
    Window* window = new Window(NSMakeRect(0, 0, 40, 40), WindowStyleMaskBorderless, 2, false);
    Picture* view = new Picture(NSMakeRect(0, 0, 10, 10));
    window->contentView()->addSubview(view);
    view->picture = mine;

    window->display();
    const std::vector<const DrawOp*> drawn = window->lastDisplay().ofKind(DrawOp::DrawImage);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn.front()->image.get(), mine.get());
    EXPECT_EQ(drawn.front()->image->pixel(1, 0), red);
    view->picture.reset();
    EXPECT_EQ(mine.use_count(), 1) << "the drawing shares the test's owner";
    mine.reset();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window->lastDisplay().ofKind(DrawOp::DrawImage).front()->image->pixel(1, 0), red);

    // A picture of the frameworks' own is kept as it is.
    const std::shared_ptr<Bitmap> own = Bitmap::make(2, 2);
    view->picture = own;
    window->display();
    EXPECT_EQ(window->lastDisplay().ofKind(DrawOp::DrawImage).front()->image.get(), own.get());
    view->release();
    window->release();
}

// A timer handed in by code that goes is invalidated, whether a loop holds it or only the host
// does; it lists nothing then, and never fires. The host's timer fires on.
TEST_F(LetGoFoundation, ATimerWhoseMakerGoesIsInvalidatedAndListsNothing)
{
    for (const bool mayCall : {true, false})
    {
        SCOPED_TRACE(modeOf(mayCall));
        int fired = 0;
        int hostFired = 0;
        // The plug-in's (its code is known by the addresses of the calls), one waiting for the
        // host to add it, one on the main loop.
        Timer* waiting = retained(
            Timer::timerWithTimeInterval(1.0, true, [&fired](Timer*) { ++fired; }));
        Timer* scheduled = retained(
            Timer::scheduledTimerWithTimeInterval(1.0, true, [&fired](Timer*) { ++fired; }));
        Timer* host =
            Timer::scheduledTimerWithTimeInterval(1.0, true, [&hostFired](Timer*) { ++hostFired; });
        EXPECT_TRUE(lists(waiting, "Timer::__handedIn"));
        EXPECT_TRUE(lists(waiting, "Timer::__block"));

        TestGoing going(nullptr, mayCall);
        going.code = {waiting->handedIn().caller, scheduled->handedIn().caller};
        orvtest::letGoOfAll(going);
        EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
        EXPECT_FALSE(waiting->isValid());
        EXPECT_FALSE(scheduled->isValid());
        EXPECT_EQ(listed(waiting), std::vector<std::string>{});
        EXPECT_EQ(listed(scheduled), std::vector<std::string>{});
        RunLoop::mainRunLoop()->addTimer(waiting, DefaultRunLoopMode);
        RunLoop::advance(3.0);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(hostFired, 3);
        ASSERT_TRUE(host->isValid());
        EXPECT_TRUE(lists(host, "Timer::__handedIn"));
        host->invalidate();
        EXPECT_EQ(listed(host), std::vector<std::string>{}) << "an invalidated timer";
        waiting->release();
        scheduled->release();
    }
}

struct Heard
{
    static void callback(void* context, int, void*, IOHIDValueRef)
    {
        ++*static_cast<int*>(context);
    }
    static void hostCallback(void* context, int, void*, IOHIDValueRef value)
    {
        ++*static_cast<int*>(context);
        lastUsage = IOHIDElementGetUsage(IOHIDValueGetElement(value));
    }
    static uint32_t lastUsage;
};
uint32_t Heard::lastUsage = 0;

// A keyboard manager of the host's forgets the plug-in's callback, with the values on their way
// to it (which no later callback hears either), and leaves a run loop of the plug-in's thread.
TEST_F(LetGoFoundation, AKeyboardManagerForgetsThePluginsCallbackAndLeavesItsLoop)
{
    for (const bool mayCall : {true, false})
    {
        SCOPED_TRACE(modeOf(mayCall));
        const void* const plugin = &kPlugins[mayCall ? 18 : 19];
        int heard = 0;
        int hostHeard = 0;
        IOHIDManagerRef manager = orv::test::openKeyboards(RunLoop::mainRunLoop());
        // The plug-in's callback, registered from the host's code: known by its function.
        IOHIDManagerRegisterInputValueCallback(manager, &Heard::callback, &heard);
        EXPECT_TRUE(lists(manager, "HIDManager::__callback"));
        // A manager on the loop of a thread the plug-in started.
        RunLoop* pluginLoop = nullptr;
        std::thread(
            [&]
            {
                OwnerScope scope(plugin);
                pluginLoop = retained(RunLoop::currentRunLoop());
            })
            .join();
        IOHIDManagerRef onPluginLoop = orv::test::openKeyboards(pluginLoop);
        EXPECT_TRUE(lists(onPluginLoop, "HIDManager::__loop"));
        HIDManager::injectKey(4, 1);

        TestGoing going(plugin, mayCall);
        going.code = {reinterpret_cast<const void*>(&Heard::callback)};
        orvtest::letGoOfAll(going);
        EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
        EXPECT_FALSE(lists(manager, "HIDManager::__callback"));
        EXPECT_FALSE(lists(onPluginLoop, "HIDManager::__loop"));
        EXPECT_EQ(pluginLoop->retainCount(), 1) << "the manager's reference went back";

        // The host's callback hears what is played from now on, and nothing that was on its
        // way to the plug-in's.
        IOHIDManagerRegisterInputValueCallback(manager, &Heard::hostCallback, &hostHeard);
        HIDManager::injectKey(4, 0);
        RunLoop::mainRunLoop()->runInMode(DefaultRunLoopMode, 0, false);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(hostHeard, 1);
        EXPECT_EQ(Heard::lastUsage, 4u);

        IOHIDManagerClose(manager, 0);
        IOHIDManagerClose(onPluginLoop, 0);
        manager->release();
        onPluginLoop->release();
        pluginLoop->release();
    }
}

// A view of a plug-in's that drags as a source, or takes a drag as its destination.
class PluginDragView : public View
{
public:
    explicit PluginDragView(NSRect frame) : View(frame)
    {
        registerForDraggedTypes({PasteboardTypeString});
    }
    unsigned long draggingSessionSourceOperationMask(DraggingSession*, long) override
    {
        asked().push_back("mask");
        return DragOperationCopy;
    }
    void draggingSessionEnded(DraggingSession*, NSPoint, unsigned long) override
    {
        asked().push_back("ended");
    }
    unsigned long draggingEntered(DraggingInfo*) override
    {
        asked().push_back("entered");
        return DragOperationCopy;
    }
    void draggingExited(DraggingInfo*) override { asked().push_back("exited"); }
};

// A drag between two of the plug-in's views ends as its views go: the destination hears it
// leave while the plug-in's code is loaded, and nothing once it closed. The drag's pasteboard is
// the frameworks' own, and its items' image provider runs in its maker's name.
TEST_F(LetGoFoundation, ADragBetweenAPluginsViewsEndsAndTellsNothingOfClosedCode)
{
    for (const bool mayCall : {true, false})
    {
        SCOPED_TRACE(modeOf(mayCall));
        const void* const plugin = &kPlugins[mayCall ? 20 : 21];
        asked().clear();
        Window* window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->makeKeyAndOrderFront(nullptr);
        PluginDragView* source = makeFor<PluginDragView>(plugin, NSMakeRect(10, 10, 80, 30));
        PluginDragView* target = makeFor<PluginDragView>(plugin, NSMakeRect(150, 10, 100, 60));
        window->contentView()->addSubview(source);
        window->contentView()->addSubview(target);
        DraggingSession* session;
        const void* providedFor = &kPlugins[22];
        {
            OwnerScope scope(plugin);
            DraggingItem* item = new DraggingItem(String::stringWithUTF8String("carried"));
            item->setImageComponentsProvider(
                [&providedFor]
                {
                    providedFor = currentOwner();
                    return std::vector<DraggingImageComponent*>();
                });
            session = retained(source->beginDraggingSession({item}, nullptr, source));
            item->release();
        }
        session->items().front()->imageComponents();
        EXPECT_EQ(providedFor, plugin);
        EXPECT_EQ(session->draggingPasteboard()->madeBy(), nullptr);
        session->moveTo(window, target->convertPointToBase(NSMakePoint(50, 30)));
        ASSERT_EQ(session->destination(), target);
        EXPECT_EQ(asked(), (std::vector<std::string>{"mask", "entered"}));
        asked().clear();
        if (!mayCall)
            closeAll({source, target});
        source->release();
        target->release();

        TestGoing going(plugin, mayCall);
        orvtest::letGoOfAll(going);
        EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
        EXPECT_EQ(DraggingSession::current(), nullptr);
        EXPECT_EQ(session->draggingSource(), nullptr);
        EXPECT_EQ(session->destination(), nullptr);
        EXPECT_EQ(asked(), (mayCall ? std::vector<std::string>{"exited"} : std::vector<std::string>{}));
        EXPECT_TRUE(window->contentView()->subviews().empty());
        window->display();
        session->release();
        window->release();
    }
}

// The scripted user: a plug-in's steps are forgotten with it and never taken (the next session
// takes the host's script), refused while a refusal picks it, and run in its name otherwise.
TEST_F(LetGoFoundation, APluginsScriptedStepsAreForgottenWithItAndRunInItsName)
{
    Application* app = Application::sharedApplication();
    UserDriver user;
    Window* dialog = new Window(NSMakeRect(0, 0, 200, 100), WindowStyleMaskTitled, 2, false);
    const void* const plugin = &kPlugins[23];
    std::vector<const void*> ranFor;
    const UserDriver::Step note = [&ranFor] { ranFor.push_back(currentOwner()); };
    const UserDriver::Step stop = [&ranFor, app]
    {
        ranFor.push_back(currentOwner());
        app->stopModal();
    };
    {
        OwnerScope scope(plugin);
        user.onNextModal({note, stop});
    }
    user.onNextModal({stop});
    ASSERT_EQ(user.scriptsWaiting(), 2u);

    TestGoing going(plugin);
    orvtest::letGoOfAll(going);
    EXPECT_TRUE(orvtest::stillHeld(going).empty()) << firstOf(orvtest::stillHeld(going));
    EXPECT_EQ(user.scriptsWaiting(), 1u);
    EXPECT_EQ(app->runModalForWindow(dialog), ModalResponseStop);
    dialog->orderOut(nullptr);
    EXPECT_EQ(ranFor, std::vector<const void*>{nullptr}) << "a forgotten step ran";

    {
        HandInRefusal refusal([plugin](const Provenance& handedIn) { return handedIn.owner == plugin; });
        OwnerScope scope(plugin);
        user.onNextModal({note, stop});
    }
    EXPECT_EQ(user.scriptsWaiting(), 0u) << "a refused script was queued";

    {
        OwnerScope scope(plugin);
        user.onNextModal({note, stop});
    }
    EXPECT_EQ(app->runModalForWindow(dialog), ModalResponseStop);
    dialog->orderOut(nullptr);
    EXPECT_EQ(ranFor, (std::vector<const void*>{nullptr, plugin, plugin}));
    EXPECT_EQ(user.stepsTaken(), 3);
    dialog->release();
}

// Asks for each of the frameworks' shared objects first, in a plug-in's name; answers how many
// were made in its name (each is named on the standard error).
int sharedObjectsMadeForTheAsker()
{
    OwnerScope scope(&kPlugins[24]);
    const std::pair<const char*, const Object*> shared[] = {
        {"the general pasteboard", Pasteboard::generalPasteboard()},
        {"the help manager", HelpManager::sharedHelpManager()},
        {"the font manager", FontManager::sharedFontManager()},
        {"the device RGB colour space", ColorSpace::deviceRGBColorSpace()},
        {"its Core Graphics space", ColorSpace::deviceRGBColorSpace()->cgColorSpace()},
        {"the null object", Null::null()},
        {"the empty string", String::emptyString()},
        {"the arrow cursor", Cursor::arrowCursor()},
        {"the arrow's image", Cursor::arrowCursor()->image()},
        {"the main screen", Screen::mainScreen()},
    };
    int askers = 0;
    for (const auto& object : shared)
        if (object.second == nullptr || object.second->madeBy() != nullptr)
        {
            std::fprintf(stderr, "%s is the asker's\n", object.first);
            ++askers;
        }
    return askers;
}

// The frameworks' shared objects are nobody's, whoever asks first: in a process of its own,
// where a plug-in is the first to ask for each.
TEST(LetGoFoundationShared, SharedObjectsAreNobodysWhoeverAsksFirst)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(sharedObjectsMadeForTheAsker()), ::testing::ExitedWithCode(0), "");
}

} // namespace
