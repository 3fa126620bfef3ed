// What a library object's memory holds, by its members' types (Layout.h): every class of the
// library declares every member it adds, so that its layout covers all of it but padding; and a
// walk of a layout is shown links only, never a number, a text, an identity or what an emptied
// slot held.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Box.h"
#include "platform/cocoa/Bundle.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/ComboBox.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Data.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/IndexPath.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Notification.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/Responder.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/Slider.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"
#include "platform/cocoa/Task.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's own interface (its header is not shipped with this compiler).
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace
{

// A walk that keeps what it was shown: the object's size as its classes declare it, the words
// no member covers (in the object and in every value with a layout of its own), and the links.
class Recorder : public cocoa::Layout
{
public:
    struct Link
    {
        const void* to;
        Kind kind;
    };

    // Records each reported link, whatever object it came from, in the order the walk reports
    // them. Only the target and kind are kept, so linksTo can ask only whether any link reached an
    // address.
    void link(const void*, const void* to, Kind kind) override { links.push_back(Link{to, kind}); }
    // Answers true for every pointer the walk asks about; what the walk does with that answer lies
    // in Layout, not here.
    bool mayCall(const void*) const override { return true; }
    // Each class in an object's hierarchy may report a size. Keeping the largest makes the frame's
    // size the most any class declared, whatever order they arrive in: a base reporting 16 and a
    // derived class reporting 48 leave 48.
    void __class(const void*, size_t size, const char*, const char*) override
    {
        __frames.back().size = std::max(__frames.back().size, size);
    }
    // Marks the half-open byte range [at, at + size) as covered in the innermost frame. For
    // example, an 8-byte member at 0x1000 adds (0x1000, 0x1008).
    void __member(const void* at, size_t size, int) override
    {
        const uintptr_t first = reinterpret_cast<uintptr_t>(at);
        __frames.back().covered.emplace_back(first, first + size);
    }
    // Opens a nested frame for a value with a layout of its own. Its size is given here, and
    // members reported until the matching __leave count toward this frame, not the enclosing one.
    void __enter(const void* at, size_t size) override
    {
        __frames.push_back(Frame{reinterpret_cast<uintptr_t>(at), size, {}});
    }
    // The uncovered words must be collected before the pop, because popping destroys the frame and
    // its covered ranges.
    void __leave() override
    {
        __uncovered(__frames.back());
        __frames.pop_back();
    }

    // Walks the object's layout.
    void walk(const cocoa::Object* object)
    {
        // The root frame starts with size 0, so its size is only what the __class calls report. If
        // no class reports one, size stays 0 and the object is checked against a zero-length span.
        __frames.push_back(Frame{reinterpret_cast<uintptr_t>(object), 0, {}});
        object->__layout(*this);
        // The size is read before the frames are cleared. Links and uncovered are not cleared
        // here, so a second walk on the same recorder adds to the first one's results.
        size = __frames.back().size;
        __uncovered(__frames.back());
        __frames.clear();
    }

    // A linear scan over every recorded link, matching on address alone; the link's kind plays no
    // part.
    bool linksTo(const void* to) const
    {
        for (const Link& link : links)
            if (link.to == to)
                return true;
        return false;
    }

    // The root object's size after walk. Tests that drive __enter and __leave by hand never set
    // it, so it stays 0 there.
    size_t size = 0;
    // Each uncovered word, by its offset in the value that holds it.
    std::vector<size_t> uncovered;
    // Every link the walk reported, duplicates included, in the order they arrived.
    std::vector<Link> links;

private:
    // One value being walked: where it starts, how many bytes it spans, and the half-open address
    // ranges its members reported.
    struct Frame
    {
        uintptr_t start;
        size_t size;
        std::vector<std::pair<uintptr_t, uintptr_t>> covered;
    };
    // Offsets are taken from the frame's own start. A word 16 bytes into a nested value is
    // therefore reported as 16, not as its offset in the root object.
    void __uncovered(const Frame& frame)
    {
        for (uintptr_t word : Layout::uncoveredWords(frame.start, frame.size, frame.covered))
            uncovered.push_back(word - frame.start);
    }
    // A stack of frames. back() is always the value whose members are being reported at that
    // moment.
    std::vector<Frame> __frames;
};

// One class of the library: how to make an object of it, its size (0 for a class the test cannot
// name: the size of the heap block it lies in), and what to undo once it went, if anything.
struct ClassRow
{
    // Shown in SCOPED_TRACE, so a failure names the class it came from.
    const char* name;
    // Returns an object the test holds one reference to; the test releases it after the walk.
    std::function<cocoa::Object*()> make;
    // 0 means the class cannot be named here. The test then falls back to the sanitizer's block
    // size, or skips the size check.
    size_t size;
    // Runs after the object is released, to undo what make set up outside the object.
    std::function<void()> after = nullptr;
};

// sizeof(T) is taken from the type named at the call site, so the expected size is that of the
// class the row names. static_cast requires T to derive from cocoa::Object.
template <class T>
ClassRow row(const char* name, std::function<T*()> make, std::function<void()> after = nullptr)
{
    return ClassRow{name, [make] { return static_cast<cocoa::Object*>(make()); }, sizeof(T),
                    std::move(after)};
}

// A class private to the library's source, made through what uses it.
ClassRow unnamedRow(const char* name, std::function<cocoa::Object*()> make)
{
    // With size 0, the size check uses __sanitizer_get_allocated_size in sanitizer builds and is
    // skipped otherwise.
    return ClassRow{name, std::move(make), 0};
}

// The object, with one more reference for the row's walk.
template <class T> T* kept(T* object)
{
    // The added reference is the one the test later releases, so whatever owns the object keeps
    // its own reference.
    object->retain();
    return object;
}

// The 40 by 20 frame at the origin that every view, control and window in these tests is made
// with.
const cocoa::NSRect kFrame = cocoa::NSMakeRect(0, 0, 40, 20);

// An object the frameworks hand out autoreleased, kept: the test's reference.
template <class T> T* keptOutOfItsPool(const std::function<T*()>& make)
{
    // The pool drains when this function returns. The retained reference is taken while the pool
    // is still alive, so the object outlives the drain.
    cocoa::AutoreleasePool pool;
    return cocoa::retained(make());
}

// One top-level row of one item, so that an outline view holds a row.
class OneRow : public cocoa::OutlineViewDataSource
{
public:
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* item) override
    {
        // Only the root (a null item) has a child, exactly one; the item itself has none. So the
        // view holds exactly one row.
        return item == nullptr ? 1 : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long, cocoa::Object*) override
    {
        // Returns the same item for any index, which is enough because the root reports only one
        // child.
        return item;
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override { return false; }
    cocoa::Object* item = nullptr;
};

cocoa::OutlineView* outlineViewWithARowAndAColumn()
{
    // Static so that the data source outlives this function, because setDataSource is given only a
    // raw pointer to it.
    static OneRow source;
    cocoa::OutlineView* view = new cocoa::OutlineView(kFrame);
    cocoa::TableColumn* column = new cocoa::TableColumn("name");
    // After addTableColumn the view holds the column, so the test's own reference is dropped at
    // once.
    view->addTableColumn(column);
    column->release();
    // A fresh item on each call, so the row always has a live object to show.
    source.item = new cocoa::Object;
    view->setDataSource(&source);
    // Asking for the row count makes the view query the data source now, before the test's
    // reference to the item is released below.
    view->numberOfRows();
    // The view retains the items it knows.
    source.item->release();
    return view;
}

// Pending work and a source on the main run loop, for the walk to enter what the loop owns.
int loopSource[2] = {-1, -1};
cocoa::RunLoop* busyMainLoop()
{
    cocoa::RunLoop* loop = cocoa::RunLoop::mainRunLoop();
    // Queues an empty block, so the loop has pending work for the walk to enter.
    loop->performBlock([] {}, 60);
    // If pipe fails, no descriptor is added and the row still runs with only the queued block.
    if (pipe(loopSource) == 0)
        loop->addFileDescriptor(loopSource[0], [] {});
    // The main loop is shared, so the test's reference comes from kept, and its later release
    // leaves the loop's other owners intact.
    return kept(loop);
}
void idleMainLoop()
{
    // Runs only after the walked object has been released. If pipe had failed, close is called on
    // -1 and simply returns an error.
    cocoa::RunLoop::mainRunLoop()->reset();
    close(loopSource[0]);
    close(loopSource[1]);
}

// A window that drew once, so that its last drawing holds something.
cocoa::Window* displayedWindow()
{
    cocoa::Window* window = new cocoa::Window(kFrame, cocoa::WindowStyleMaskTitled, 2, false);
    // The window is then freed only when its references go, so the test's release is what frees
    // it.
    window->setReleasedWhenClosed(false);
    window->display();
    return window;
}

std::vector<ClassRow> libraryClasses()
{
    // Each make runs only when the test calls it, inside that row's own autorelease pool.
    return {
        row<cocoa::Object>("Object", [] { return new cocoa::Object; }),
        row<cocoa::Responder>("Responder", [] { return new cocoa::Responder; }),
        row<cocoa::View>("View", [] { return new cocoa::View(kFrame); }),
        row<cocoa::TrackingArea>("TrackingArea",
                                 [] { return new cocoa::TrackingArea(kFrame, 0, nullptr); }),
        row<cocoa::Control>("Control", [] { return new cocoa::Control(kFrame); }),
        row<cocoa::Cell>("Cell", [] { return new cocoa::Cell; }),

        // Controls, lists, text and drawing.
        row<cocoa::BitmapImageRep>(
            "BitmapImageRep",
            [] { return new cocoa::BitmapImageRep(2, 2, cocoa::NSMakeSize(2, 2)); }),
        row<cocoa::Image>("Image",
                          [] {
                              // A 2 by 2 bitmap, so the image has pixel storage for the walk to
                              // cover.
                              return cocoa::Image::createWithBitmap(cocoa::Bitmap::make(2, 2),
                                                                    cocoa::NSMakeSize(2, 2));
                          }),
        row<cocoa::AffineTransform>(
            "AffineTransform",
            [] { return keptOutOfItsPool<cocoa::AffineTransform>(&cocoa::AffineTransform::transform); }),
        row<cocoa::Font>(
            "Font",
            [] { return keptOutOfItsPool<cocoa::Font>([] { return cocoa::Font::systemFontOfSize(12); }); }),
        row<cocoa::FontDescriptor>(
            "FontDescriptor",
            []
            {
                return keptOutOfItsPool<cocoa::FontDescriptor>(
                    [] { return cocoa::Font::systemFontOfSize(12)->fontDescriptor(); });
            }),
        row<cocoa::FontManager>(
            "FontManager", [] { return cocoa::retained(cocoa::FontManager::sharedFontManager()); }),
        row<cocoa::CGColorSpace>("CGColorSpace",
                                 [] { return cocoa::CGColorSpaceCreateDeviceRGB(); }),
        row<cocoa::CGColor>("CGColor",
                            []
                            {
                                // The test drops its reference to the colour space once the colour
                                // is made, so the color row's only object is the colour itself.
                                cocoa::CGColorSpace* space = cocoa::CGColorSpaceCreateDeviceRGB();
                                const double components[] = {0.1, 0.2, 0.3, 1};
                                cocoa::CGColor* color = cocoa::CGColorCreate(space, components);
                                space->release();
                                return color;
                            }),
        row<cocoa::ColorSpace>("ColorSpace",
                               []
                               {
                                   cocoa::CGColorSpace* space =
                                       cocoa::CGColorSpaceCreateDeviceRGB();
                                   cocoa::ColorSpace* color =
                                       cocoa::ColorSpace::createWithCGColorSpace(space);
                                   space->release();
                                   return color;
                               }),
        row<cocoa::Color>("Color",
                          [] {
                              return keptOutOfItsPool<cocoa::Color>(
                                  []
                                  { return cocoa::Color::colorWithDeviceRed(0.1, 0.2, 0.3, 1); });
                          }),
        row<cocoa::Number>("Number", [] { return cocoa::Number::create(7); }),
        row<cocoa::Null>("Null", [] { return cocoa::retained(cocoa::Null::null()); }),
        row<cocoa::Dictionary>("Dictionary",
                               []
                               {
                                   // One entry, so the dictionary's storage is not empty. The
                                   // test's reference to the value is dropped after setValue.
                                   cocoa::Dictionary* dictionary = cocoa::Dictionary::create();
                                   cocoa::Number* value = cocoa::Number::create(1);
                                   dictionary->setValue("key", value);
                                   value->release();
                                   return dictionary;
                               }),
        row<cocoa::Array>("Array",
                          []
                          {
                              // One element, so the array's storage is not empty; the appended
                              // value's test reference is dropped straight away.
                              cocoa::Array* array = cocoa::Array::create();
                              cocoa::Number* value = cocoa::Number::create(1);
                              array->append(value);
                              value->release();
                              return array;
                          }),
        row<cocoa::String>("String",
                           []
                           {
                               // The string comes autoreleased and is kept past its pool.
                               cocoa::String* string = keptOutOfItsPool<cocoa::String>(
                                   [] { return cocoa::String::stringWithUTF8String("text"); });
                               // Keeps its bytes in UTF-8 from now on.
                               string->UTF8String();
                               return string;
                           }),
        row<cocoa::Data>(
            "Data",
            [] { return keptOutOfItsPool<cocoa::Data>([] { return cocoa::Data::dataWithBytes("abc", 3); }); }),
        row<cocoa::IndexPath>("IndexPath",
                              [] { return new cocoa::IndexPath(std::vector<long>{1, 2}); }),
        row<cocoa::OutlineView>("OutlineView", &outlineViewWithARowAndAColumn),
        row<cocoa::TableColumn>("TableColumn", [] { return new cocoa::TableColumn("name"); }),
        row<cocoa::TableHeaderCell>("TableHeaderCell", [] { return new cocoa::TableHeaderCell; }),
        row<cocoa::TableDataCell>("TableDataCell", [] { return new cocoa::TableDataCell; }),
        row<cocoa::TableHeaderView>("TableHeaderView",
                                    [] { return new cocoa::TableHeaderView(kFrame); }),
        row<cocoa::Scroller>("Scroller", [] { return new cocoa::Scroller(kFrame); }),
        row<cocoa::ClipView>("ClipView", [] { return new cocoa::ClipView(kFrame); }),
        row<cocoa::ScrollView>("ScrollView", [] { return new cocoa::ScrollView(kFrame); }),
        row<cocoa::TextFieldCell>("TextFieldCell", [] { return new cocoa::TextFieldCell; }),
        row<cocoa::TextField>("TextField", [] { return new cocoa::TextField(kFrame); }),
        row<cocoa::TextView>("TextView", [] { return new cocoa::TextView(kFrame); }),
        row<cocoa::ComboBoxCell>("ComboBoxCell", [] { return new cocoa::ComboBoxCell; }),
        row<cocoa::ComboBox>("ComboBox",
                             []
                             {
                                 // One item, so the combo box's item list holds something for the
                                 // walk.
                                 cocoa::ComboBox* box = new cocoa::ComboBox(kFrame);
                                 box->addItemWithObjectValue("item");
                                 return box;
                             }),
        row<cocoa::MenuItem>("MenuItem", [] { return new cocoa::MenuItem("item"); }),
        row<cocoa::PopUpButtonCell>("PopUpButtonCell", [] { return new cocoa::PopUpButtonCell; }),
        row<cocoa::PopUpButton>("PopUpButton",
                                []
                                {
                                    cocoa::PopUpButton* button =
                                        new cocoa::PopUpButton(kFrame, false);
                                    // One item, so the pop-up's menu is not empty.
                                    button->addItemWithTitle("item");
                                    return button;
                                }),
        row<cocoa::ButtonCell>("ButtonCell", [] { return new cocoa::ButtonCell; }),
        row<cocoa::Button>("Button", [] { return new cocoa::Button(kFrame); }),
        row<cocoa::BoxTitleCell>("BoxTitleCell", [] { return new cocoa::BoxTitleCell; }),
        row<cocoa::Box>("Box", [] { return new cocoa::Box(kFrame); }),
        row<cocoa::SliderCell>("SliderCell", [] { return new cocoa::SliderCell; }),
        row<cocoa::Slider>("Slider", [] { return new cocoa::Slider(kFrame); }),
        row<cocoa::ImageView>("ImageView", [] { return new cocoa::ImageView(kFrame); }),
        row<cocoa::GestureRecognizer>("GestureRecognizer", []
                                      { return new cocoa::GestureRecognizer(nullptr, nullptr); }),
        row<cocoa::ClickGestureRecognizer>(
            "ClickGestureRecognizer",
            [] { return new cocoa::ClickGestureRecognizer(nullptr, nullptr); }),

        // The application, windows, the run loop and events.
        row<cocoa::Application>("Application",
                                [] { return kept(cocoa::Application::sharedApplication()); }),
        unnamedRow("Application::Monitor",
                   []
                   {
                       // The monitor is kept before it is removed. The walked object is therefore
                       // one that is no longer registered but still alive through the test's
                       // reference.
                       cocoa::Application* application = cocoa::Application::sharedApplication();
                       cocoa::Object* monitor =
                           kept(application->addLocalMonitorForEventsMatchingMask(
                               cocoa::EventMaskKeyDown, [](cocoa::Event* event) { return event; }));
                       application->removeMonitor(monitor);
                       return monitor;
                   }),
        row<cocoa::Window>("Window", [] { return displayedWindow(); }),
        unnamedRow("a window's content view",
                   []
                   {
                       // The content view is kept before the window is released, so it stays alive
                       // even if the window goes.
                       cocoa::Window* window = displayedWindow();
                       cocoa::View* content = kept(window->contentView());
                       window->release();
                       return content;
                   }),
        row<cocoa::RunLoop>(
            "RunLoop", [] { return busyMainLoop(); }, [] { idleMainLoop(); }),
        row<cocoa::Timer>(
            "Timer", []
            { return kept(cocoa::Timer::timerWithTimeInterval(1, true, [](cocoa::Timer*) {})); }),
        row<cocoa::Event>("Event", [] { return new cocoa::Event(cocoa::EventTypeKeyDown); }),
        row<cocoa::Task>(
            "Task", [] { return kept(cocoa::Task::launchedTaskWithLaunchPath("/bin/true", {})); }),
        row<cocoa::Bundle>("Bundle", [] { return kept(cocoa::Bundle::bundleWithPath("/")); }),
        row<cocoa::Notification>("Notification",
                                 [] { return new cocoa::Notification("a name", nullptr, {}); }),
        row<cocoa::Screen>("Screen", [] { return kept(cocoa::Screen::mainScreen()); }),
        row<cocoa::Cursor>("Cursor",
                           [] { return new cocoa::Cursor(nullptr, cocoa::NSMakePoint(1, 1)); }),
        row<cocoa::CGEvent>("CGEvent", [] { return cocoa::CGEventCreate(nullptr); }),
        row<cocoa::HelpManager>("HelpManager",
                                [] { return kept(cocoa::HelpManager::sharedHelpManager()); }),
        row<cocoa::HIDElement>("HIDElement", [] { return new cocoa::HIDElement(7, 4); }),
        row<cocoa::HIDValue>("HIDValue",
                             []
                             {
                                 // The value is made from an element, and the test's reference to
                                 // the element is dropped once the value exists.
                                 cocoa::HIDElement* element = new cocoa::HIDElement(7, 4);
                                 cocoa::HIDValue* value = new cocoa::HIDValue(element, 1);
                                 element->release();
                                 return value;
                             }),
        row<cocoa::HIDManager>("HIDManager", [] { return cocoa::IOHIDManagerCreate(nullptr, 0); }),
        row<cocoa::InputSource>("InputSource", []
                                { return cocoa::InputSource::copyCurrentKeyboardInputSource(); }),
        row<cocoa::PasteboardItem>("PasteboardItem", [] { return new cocoa::PasteboardItem; }),
        row<cocoa::Pasteboard>("Pasteboard",
                               [] { return kept(cocoa::Pasteboard::pasteboardWithUniqueName()); }),
        row<cocoa::DraggingImageComponent>("DraggingImageComponent", []
                                           { return new cocoa::DraggingImageComponent("a key"); }),
        row<cocoa::DraggingItem>("DraggingItem", [] { return new cocoa::DraggingItem(nullptr); }),
        row<cocoa::DraggingSession>("DraggingSession",
                                    []
                                    {
                                        // Dropped before the walk, so the layout checked is that
                                        // of a session after its drop.
                                        cocoa::DraggingSession* session = kept(
                                            cocoa::DraggingSession::beginFromOutside({"carried"}));
                                        session->drop();
                                        return session;
                                    }),
        row<cocoa::WebView>("WebView", [] { return new cocoa::WebView(kFrame); }),
        row<cocoa::URL>("URL",
                        [] { return kept(cocoa::URL::URLWithString("https://example.org/")); }),
        row<cocoa::URLRequest>("URLRequest",
                               []
                               {
                                   // Only the request is kept; the URL stays autoreleased in the
                                   // row's pool.
                                   return kept(cocoa::URLRequest::requestWithURL(
                                       cocoa::URL::URLWithString("https://example.org/")));
                               }),
        row<cocoa::Error>("Error",
                          [] {
                              // An error with a domain, a code and one user-info entry, so each of
                              // them has storage to cover.
                              return new cocoa::Error("a domain", 1, {{"a key", 2}});
                          }),
    };
}

// For every row: make the object in its own pool, walk it, compare the reported size with the
// expected one, demand that no word is left uncovered, then release the object and run the row's
// after step.
TEST(LayoutTest, EveryClassDeclaresAllItIs)
{
    for (const ClassRow& each : libraryClasses())
    {
        SCOPED_TRACE(each.name);
        // One pool per row, so autoreleased objects from one row drain before the next row starts.
        cocoa::AutoreleasePool pool;
        cocoa::Object* object = each.make();
        ASSERT_NE(object, nullptr);
        Recorder recorder;
        recorder.walk(object);
        size_t size = each.size;
#if defined(__SANITIZE_ADDRESS__)
        if (size == 0)
            size = __sanitizer_get_allocated_size(object);
#endif
        // Outside the sanitizer build, the size of a class the test cannot name is not known.
        if (size != 0)
        {
            // Because __class keeps the largest size reported, this fails when the most-derived
            // class reports less than sizeof, for example when only a base class's size arrives.
            EXPECT_EQ(recorder.size, size) << "the layout is that of a base class";
        }
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty vector.
        EXPECT_TRUE(recorder.uncovered.empty())
            << "no member covers the word at +" << recorder.uncovered.front();
        // The release comes before the after step, so the object is gone before its surroundings
        // are undone.
        object->release();
        if (each.after)
            each.after();
    }
}

// Gives the tests a member function to turn into a selector.
struct Target : public cocoa::Object
{
    // Does nothing; only its selector and code address matter to the tests.
    void fire(cocoa::Object*) {}
};

// A free function whose address the tests look for among the links.
void plainFunction() {}

TEST(LayoutTest, AWalkIsShownLinksNeverNumbers)
{
    // On the stack. The control is given only a pointer to it through setTarget.
    Target target;
    cocoa::Control* control = new cocoa::Control(kFrame);
    cocoa::View* subview = new cocoa::View(kFrame);
    control->addSubview(subview);
    subview->release();
    control->setTarget(&target);
    // The action's code should appear as a link, which the check on selectorCode below looks for.
    control->setAction(cocoa::selector(&Target::fire));
    // A number that equals an address is a number.
    cocoa::Object* numbered = new cocoa::Object;
    // numbered stays alive until after the walk, so the tag holds the address of a live object.
    control->setTag(static_cast<long>(reinterpret_cast<uintptr_t>(numbered)));

    // The control has a subview, a target, an action and a tag. Only the tag must not show up as a
    // link.
    Recorder recorder;
    recorder.walk(control);
    EXPECT_TRUE(recorder.linksTo(subview)) << "a subview";
    EXPECT_TRUE(recorder.linksTo(&target)) << "the target a slot names";
    EXPECT_TRUE(recorder.linksTo(cocoa::selectorCode(cocoa::selector(&Target::fire))))
        << "the action's code";
    EXPECT_FALSE(recorder.linksTo(numbered)) << "the tag";
    control->release();
    numbered->release();
}

TEST(LayoutTest, AWalkFindsWhatARunLoopOwns)
{
    // A target and an argument held by a queued perform, and a pipe whose read end is a source on
    // the loop.
    cocoa::Object* target = new cocoa::Object;
    cocoa::Object* argument = new cocoa::Object;
    int source[2];
    ASSERT_EQ(pipe(source), 0);
    cocoa::RunLoop* loop = cocoa::RunLoop::mainRunLoop();
    // Queues a perform of Target::fire on target with argument. The walk must reach all three
    // through the loop.
    loop->performSelector(target, cocoa::selector(&Target::fire), argument, 60);
    // plainFunction is the handler, so its address should appear as a link.
    loop->addFileDescriptor(source[0], &plainFunction);

    Recorder recorder;
    recorder.walk(loop);
    EXPECT_TRUE(recorder.linksTo(target)) << "a perform's target";
    EXPECT_TRUE(recorder.linksTo(argument)) << "its argument";
    EXPECT_TRUE(recorder.linksTo(cocoa::selectorCode(cocoa::selector(&Target::fire))))
        << "its selector's code";
    EXPECT_TRUE(recorder.linksTo(reinterpret_cast<const void*>(&plainFunction)))
        << "a source's handler";
    // The loop is reset before the pipe is closed and before target and argument are released, so
    // it no longer holds the released objects or watches the closed descriptor.
    loop->reset();
    close(source[0]);
    close(source[1]);
    target->release();
    argument->release();
}

TEST(LayoutTest, ACallableShowsItsCodeAndAnEmptiedOneNothing)
{
    // The slot is tied to a view as its holder and given plainFunction with an empty Provenance.
    cocoa::View* holder = new cocoa::View(kFrame);
    cocoa::CallableSlot<void()> slot(holder, "a test's callable");
    slot.set(&plainFunction, cocoa::Provenance{});
    Recorder filled;
    // A slot is not an Object, so the test opens and closes its frame by hand, using sizeof slot
    // as its extent.
    filled.__enter(&slot, sizeof slot);
    slot.__layout(filled);
    filled.__leave();
    EXPECT_TRUE(filled.linksTo(reinterpret_cast<const void*>(&plainFunction)));
    EXPECT_TRUE(filled.uncovered.empty());

    // Emptied, what its storage held before is no link.
    const std::function<void()> taken = slot.take();
    Recorder emptied;
    // A fresh recorder, so no link from the first walk can satisfy the check below.
    emptied.__enter(&slot, sizeof slot);
    slot.__layout(emptied);
    emptied.__leave();
    EXPECT_FALSE(emptied.linksTo(reinterpret_cast<const void*>(&plainFunction)));
    holder->release();
}

// What a user keeps in a library object by value, made to equal the address of a live object.
struct UserDataRow
{
    // Names the row in SCOPED_TRACE.
    const char* what;
    // Builds an object that keeps the given address as plain data, returning one reference for the
    // test to release.
    std::function<cocoa::Object*(uintptr_t address)> make;
};

// The raw bytes of the address in host order, sizeof(uintptr_t) of them. The string may contain
// zero bytes.
std::string bytesOf(uintptr_t address)
{
    return std::string(reinterpret_cast<const char*>(&address), sizeof address);
}

// Copies sizeof(double) bytes of the address into a double, so the double's bit pattern is the
// address's.
double doubleOf(uintptr_t address)
{
    double value;
    std::memcpy(&value, &address, sizeof value);
    return value;
}

TEST(LayoutTest, UserDataThatEqualsAnAddressIsNoLink)
{
    const std::vector<UserDataRow> rows = {
        {"a number's integer", [](uintptr_t a) { return cocoa::Number::create(int64_t(a)); }},
        {"a number's double",
         [](uintptr_t a) {
             // A double whose bits are the address, kept past its pool.
             return keptOutOfItsPool<cocoa::Number>([a]
                                        { return cocoa::Number::numberWithDouble(doubleOf(a)); });
         }},
        {"a colour's components",
         [](uintptr_t a)
         {
             // All four components share the same bits, so any of them could be mistaken for a
             // pointer.
             const double d = doubleOf(a);
             return keptOutOfItsPool<cocoa::Color>([d]
                                       { return cocoa::Color::colorWithDeviceRed(d, d, d, d); });
         }},
        {"a data's bytes", [](uintptr_t a)
         { return keptOutOfItsPool<cocoa::Data>([a] { return cocoa::Data::dataWithBytes(&a, sizeof a); }); }},
        {"a string's characters",
         [](uintptr_t a)
         {
             // As many characters as fill the address's bytes, so the string's storage holds the
             // address bit for bit.
             return keptOutOfItsPool<cocoa::String>(
                 [a]
                 {
                     return cocoa::String::stringWithCharacters(
                         reinterpret_cast<const cocoa::unichar*>(&a),
                         sizeof a / sizeof(cocoa::unichar));
                 });
         }},
        {"an index path's index", [](uintptr_t a) { return new cocoa::IndexPath({long(a)}); }},
        {"a dictionary's key",
         [](uintptr_t a)
         {
             cocoa::Dictionary* dictionary = cocoa::Dictionary::create();
             cocoa::Number* value = cocoa::Number::create(1);
             // The address's bytes become the key, not the value.
             dictionary->setValue(bytesOf(a), value);
             value->release();
             return dictionary;
         }},
        {"a combo box's items",
         [](uintptr_t a)
         {
             cocoa::ComboBox* box = new cocoa::ComboBox(kFrame);
             box->addItemWithObjectValue(bytesOf(a));
             return box;
         }},
        {"an event's location, time, flags, window and characters",
         [](uintptr_t a)
         {
             // The location, timestamp, flags, window number and both character strings all carry
             // the address's bits.
             const double real = doubleOf(a);
             return kept(cocoa::Event::keyEvent(cocoa::EventTypeKeyDown,
                                                cocoa::NSMakePoint(real, real), a, real, long(a),
                                                bytesOf(a), bytesOf(a), 0));
         }},
        {"a Core Graphics event's location and flags",
         [](uintptr_t a)
         {
             cocoa::CGEvent* event = cocoa::CGEventCreateMouseEvent(
                 nullptr, cocoa::kCGEventLeftMouseDown,
                 cocoa::NSMakePoint(doubleOf(a), doubleOf(a)), cocoa::kCGMouseButtonLeft);
             // The flags take the address as an integer, beside a location made of its bits as
             // doubles.
             cocoa::CGEventSetFlags(event, a);
             return event;
         }},
        {"a keyboard's value",
         [](uintptr_t a)
         {
             cocoa::HIDElement* element = new cocoa::HIDElement(7, 4);
             // The element's value is the address as a long.
             cocoa::HIDValue* value = new cocoa::HIDValue(element, long(a));
             element->release();
             return value;
         }},
        {"a pasteboard item's bytes and type",
         [](uintptr_t a)
         {
             cocoa::PasteboardItem* item = new cocoa::PasteboardItem;
             // The same bytes serve as both the data and its type.
             item->setDataForType(bytesOf(a), bytesOf(a));
             return item;
         }},
        {"an error's domain, code and user info",
         [](uintptr_t a) { return new cocoa::Error(bytesOf(a), long(a), {{bytesOf(a), long(a)}}); }},
        {"a notification's name",
         [](uintptr_t a) { return new cocoa::Notification(bytesOf(a), nullptr, {}); }},
        {"a window's title",
         [](uintptr_t a)
         {
             cocoa::Window* window =
                 new cocoa::Window(kFrame, cocoa::WindowStyleMaskTitled, 2, false);
             window->setReleasedWhenClosed(false);
             // Only the title carries the address; the window is otherwise as in displayedWindow.
             window->setTitle(bytesOf(a));
             return window;
         }},
        {"a web view's page and scripts",
         [](uintptr_t a)
         {
             cocoa::WebView* view = new cocoa::WebView(kFrame);
             view->loadHTMLString(bytesOf(a), bytesOf(a));
             view->evaluateJavaScript(bytesOf(a), [](cocoa::Object*, cocoa::Error*) {});
             return view;
         }},
        {"an image's pixels",
         [](uintptr_t a)
         {
             std::shared_ptr<cocoa::Bitmap> bitmap = cocoa::Bitmap::make(2, 1);
             // The first sizeof a bytes of the pixel buffer take the address's bytes.
             std::memcpy(bitmap->bytes().data(), &a, sizeof a);
             return cocoa::Image::createWithBitmap(bitmap, cocoa::NSMakeSize(2, 1));
         }},
    };
    // One live object whose address every row hides in its data. It is released only after all
    // rows, so the address stays that of a live object throughout.
    cocoa::Object* addressed = new cocoa::Object;
    const uintptr_t address = reinterpret_cast<uintptr_t>(addressed);
    for (const UserDataRow& each : rows)
    {
        SCOPED_TRACE(each.what);
        // One pool per row, so each row's autoreleased objects drain before the next row.
        cocoa::AutoreleasePool pool;
        cocoa::Object* object = each.make(address);
        Recorder recorder;
        recorder.walk(object);
        // Only the hidden address is checked. Other links the object shows are allowed.
        EXPECT_FALSE(recorder.linksTo(addressed));
        object->release();
    }
    // What the web view left to do.
    cocoa::RunLoop::mainRunLoop()->reset();
    addressed->release();
}

TEST(LayoutTest, ADrawingShowsItsPicturesAndNothingItDrew)
{
    // The address is hidden below in a drawer's name, a rectangle's x and a drawn text, none of
    // which may show up as a link.
    cocoa::Object* addressed = new cocoa::Object;
    const uintptr_t address = reinterpret_cast<uintptr_t>(addressed);
    // The record outlives the context, which is scoped to the block below.
    cocoa::DrawingRecord record;
    {
        cocoa::GraphicsContext context(&record);
        // The context is pushed so the path's stroke, which is given no context, lands in this
        // record. It is popped before the block ends.
        cocoa::GraphicsContext::pushContext(&context);
        context.setDrawer(bytesOf(address));
        context.fillRect(cocoa::NSMakeRect(doubleOf(address), 0, 4, 4));
        cocoa::BezierPath path = cocoa::BezierPath::rect(cocoa::NSMakeRect(0, 0, 4, 4));
        path.stroke();
        // Drains the autoreleased system font when the block ends.
        cocoa::AutoreleasePool pool;
        context.drawText(bytesOf(address), cocoa::NSMakeRect(0, 0, 40, 20),
                         cocoa::Font::systemFontOfSize(12), cocoa::RGBA{}, 0, false);
        context.drawImage(cocoa::Bitmap::make(1, 1), cocoa::NSMakeRect(0, 0, 1, 1));
        cocoa::GraphicsContext::popContext(&context);
    }
    // These asserts guarantee that front() further down has an element to return.
    ASSERT_EQ(record.ofKind(cocoa::DrawOp::DrawImage).size(), 1u);
    ASSERT_EQ(record.texts().size(), 1u);

    Recorder recorder;
    // A DrawingRecord is walked by hand with its own frame, as a value rather than as an Object.
    recorder.__enter(&record, sizeof record);
    record.__layout(recorder);
    recorder.__leave();
    EXPECT_TRUE(recorder.uncovered.empty())
        << "no member covers the word at +" << recorder.uncovered.front();
    // The drawn bitmap must appear as a link.
    EXPECT_TRUE(recorder.linksTo(record.ofKind(cocoa::DrawOp::DrawImage).front()->image.get()))
        << "the picture drawn";
    EXPECT_FALSE(recorder.linksTo(addressed)) << "a drawer's name, a text or a rectangle";
    addressed->release();
}

} // namespace
