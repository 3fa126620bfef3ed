// Drag and drop of the stand-in, moved by the driver: a view begins a drag that carries
// strings, the destination under the mouse is asked to enter, update and take the drop, the
// source says what it allows within and outside the application, and a drag from another
// application allows everything.
#include "platform/cocoa/Data.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

// Begins a drag of its text on the first mouse drag; allows a copy within the application.
class Source : public View
{
public:
    Source(NSRect frame, std::string text) : View(frame), text(std::move(text)) {}
    void mouseDown(Event*) override {}
    void mouseDragged(Event* event) override
    {
        DraggingItem* item = new DraggingItem(String::stringWithUTF8String(text.c_str()));
        item->setDraggingFrame(bounds());
        View* self = this;
        item->setImageComponentsProvider(
            [self]
            {
                DraggingImageComponent* component =
                    new DraggingImageComponent(DraggingImageComponentIconKey);
                Data* pdf = self->dataWithPDFInsideRect(self->bounds());
                Image* image =
                    pdf != nullptr ? Image::createWithData(pdf->bytes(), pdf->length()) : nullptr;
                component->setContents(image);
                if (image != nullptr)
                    image->release();
                return std::vector<DraggingImageComponent*>{component};
            });
        session = beginDraggingSession({item}, event, this);
        item->release();
    }
    unsigned long draggingSessionSourceOperationMask(DraggingSession*, long context) override
    {
        contexts.push_back(context);
        return context == DraggingContextWithinApplication ? DragOperationCopy : DragOperationNone;
    }
    void draggingSessionEnded(DraggingSession*, NSPoint, unsigned long operation) override
    {
        ended.push_back(operation);
    }

    std::string text;
    DraggingSession* session = nullptr;
    std::vector<long> contexts;
    std::vector<unsigned long> ended;
};

// Takes strings; notes every step with what it saw.
class Target : public View
{
public:
    explicit Target(NSRect frame) : View(frame) { registerForDraggedTypes({PasteboardTypeString}); }
    unsigned long draggingEntered(DraggingInfo* info) override
    {
        steps.push_back("entered");
        return info->draggingSource() == this ? DragOperationNone : DragOperationCopy;
    }
    void draggingExited(DraggingInfo*) override { steps.push_back("exited"); }
    bool prepareForDragOperation(DraggingInfo*) override
    {
        steps.push_back("prepare");
        return true;
    }
    bool performDragOperation(DraggingInfo* info) override
    {
        const std::vector<String*> strings = info->draggingPasteboard()->readStrings();
        dropped = strings.empty() ? "" : strings.front()->UTF8String();
        at = convertPointFromBase(info->draggingLocation());
        steps.push_back("perform");
        return true;
    }
    void concludeDragOperation(DraggingInfo*) override { steps.push_back("conclude"); }

    std::vector<std::string> steps;
    std::string dropped;
    NSPoint at{};
};

class CocoaDragAndDrop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->makeKeyAndOrderFront(nullptr);
        source = new Source(NSMakeRect(10, 10, 80, 30), "Carried");
        target = new Target(NSMakeRect(150, 10, 100, 60));
        window->contentView()->addSubview(source);
        window->contentView()->addSubview(target);
    }
    void TearDown() override
    {
        source->release();
        target->release();
        window->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }

    UserDriver user;
    Window* window = nullptr;
    Source* source = nullptr;
    Target* target = nullptr;
};

TEST_F(CocoaDragAndDrop, AStringGoesFromSourceToTargetWithinTheApplication)
{
    const UserDriver::DragResult result = user.dragAndDrop(source, target, NSMakePoint(20, 15));
    EXPECT_TRUE(result.began);
    EXPECT_EQ(result.carried, "Carried");
    EXPECT_EQ(result.operation, DragOperationCopy);
    EXPECT_EQ(result.performed, DragOperationCopy);
    EXPECT_EQ(target->steps,
              std::vector<std::string>({"entered", "prepare", "perform", "conclude"}));
    EXPECT_EQ(target->dropped, "Carried");
    EXPECT_EQ(target->at.x, 20);
    EXPECT_EQ(target->at.y, 15);
    // Asked on entering and again while the drag rests over the target.
    EXPECT_EQ(source->contexts, std::vector<long>(2, DraggingContextWithinApplication));
    EXPECT_EQ(source->ended, std::vector<unsigned long>({DragOperationCopy}));
    EXPECT_EQ(DraggingSession::current(), nullptr);

    // The drag image is the source's own picture.
    ASSERT_NE(source->session, nullptr);
    const std::vector<DraggingImageComponent*> components =
        source->session->items().front()->imageComponents();
    ASSERT_EQ(components.size(), 1u);
    ASSERT_NE(components[0]->contents(), nullptr);
    EXPECT_EQ(components[0]->contents()->size().width, 80);
    components[0]->release();
}

TEST_F(CocoaDragAndDrop, ViewsThatTakeNoStringsOrRefuseAndPlacesOutsideGetNothing)
{
    // Onto itself: the target is the only taker under the mouse and refuses its own drag.
    target->unregisterDraggedTypes();
    UserDriver::DragResult result = user.dragAndDrop(source, target);
    EXPECT_TRUE(result.began);
    EXPECT_EQ(result.performed, DragOperationNone);
    EXPECT_TRUE(target->steps.empty());

    // Outside the application the source allows nothing.
    result = user.dragOutside(source);
    EXPECT_EQ(result.operation, DragOperationNone);
    EXPECT_EQ(result.performed, DragOperationNone);
    EXPECT_EQ(source->contexts.back(), DraggingContextOutsideApplication);
    EXPECT_EQ(source->ended.back(), DragOperationNone);
}

TEST_F(CocoaDragAndDrop, ADragFromAnotherApplicationAllowsEverything)
{
    const UserDriver::DragResult result =
        user.dropFromOutside(target, {"From afar", "second"}, NSMakePoint(5, 6));
    EXPECT_EQ(result.operation, DragOperationCopy);
    EXPECT_EQ(result.performed, DragOperationCopy);
    EXPECT_EQ(target->dropped, "From afar");
    EXPECT_EQ(target->at.x, 5);
}

} // namespace
