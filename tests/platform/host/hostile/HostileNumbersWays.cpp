// Ways of a sound plug-in, not a hostile one, whose numbers, texts and pictures happen to equal
// addresses of its own (a function's, a static's, an object's it keeps for good): it writes them
// into the host's things by value (a control's tag, a frame, a title, a key, a drawing, the
// help tag) and hands the application plain functions of its own that it takes
// back itself. Nothing of its code is held once it has gone: the host's check after the close
// must find nothing. Each logs "closing" as its bundle closes, and what it keeps for good logs
// nothing, being kept.
#include "HostileNumbersWays.h"
#include "HostileSupport.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

using hostile::inside;

// A static of the bundle's, and functions of its code.
long gStatic = 0;

void aFunction() {}

bool aStepper(cocoa::Window*, long)
{
    return false;
}

void anEngine(const std::string&, cocoa::Object*& result, cocoa::Error*& error)
{
    result = nullptr;
    error = nullptr;
}

// The addresses of the bundle's own that its numbers equal.
std::vector<uintptr_t> itsAddresses()
{
    return {reinterpret_cast<uintptr_t>(&aFunction), reinterpret_cast<uintptr_t>(&gStatic)};
}

std::string bytesOf(uintptr_t address)
{
    return std::string(reinterpret_cast<const char*>(&address), sizeof address);
}

double doubleOf(uintptr_t address)
{
    double value;
    std::memcpy(&value, &address, sizeof value);
    return value;
}

// Every address's bytes one after another: a text, a key, a picture.
std::string allBytes()
{
    std::string bytes;
    for (uintptr_t address : itsAddresses())
        bytes += bytesOf(address);
    return bytes;
}

// A view of its own that draws its addresses into the host's window: rectangles at them, texts
// and a picture of their bytes. The window keeps its last drawing after the view has gone.
class AddressDrawer : public cocoa::View
{
public:
    AddressDrawer() : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)) {}
    void drawRect(cocoa::NSRect) override
    {
        cocoa::GraphicsContext* context = cocoa::GraphicsContext::currentContext();
        if (context == nullptr)
            return;
        for (uintptr_t address : itsAddresses())
        {
            const double at = doubleOf(address);
            context->fillRect(cocoa::NSMakeRect(at, at, at, at));
            context->drawText(bytesOf(address), cocoa::NSMakeRect(0, 0, 40, 20),
                              cocoa::Font::systemFontOfSize(12), cocoa::RGBA{}, 0, false);
        }
        const std::string bytes = allBytes();
        std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::make(int(bytes.size() / 4), 1);
        std::memcpy(picture->bytes().data(), bytes.data(), bytes.size());
        context->drawImage(picture, cocoa::NSMakeRect(0, 0, 4, 1));
    }
};

} // namespace

bool leaveNumbersWay(HostileLeaveMessage* message, const std::string& way)
{
    cocoa::View* host = message->hostView;
    if (host == nullptr)
        return false;
    const std::vector<uintptr_t> addresses = itsAddresses();
    if (way == "its function's address as the host's tag")
        inside<cocoa::Button>(host)->setTag(long(addresses[0]));
    else if (way == "its static's address as the host's tag")
        inside<cocoa::TextField>(host)->setTag(long(addresses[1]));
    else if (way == "the address of what it keeps for good as the host's tag")
    {
        // Never given back: it survives the close, kept, and the tag names it.
        cocoa::Object* keptForGood = new hostile::Ended("kept for good");
        inside<cocoa::Button>(host)->setTag(long(reinterpret_cast<uintptr_t>(keptForGood)));
    }
    else if (way == "its addresses as the host's frames")
    {
        if (message->offWindowView == nullptr || message->hostBox == nullptr)
            return false;
        const double a = doubleOf(addresses[0]);
        const double b = doubleOf(addresses[1]);
        message->offWindowView->setFrame(cocoa::NSMakeRect(a, b, a, b));
        message->hostBox->setFrameOrigin(cocoa::NSMakePoint(b, a));
    }
    else if (way == "its addresses as the host's texts")
    {
        const std::string bytes = allBytes();
        inside<cocoa::TextField>(host)->setStringValue(bytes);
        inside<cocoa::Button>(host)->setTitle(bytes);
        host->setToolTip(bytes);
        host->setIdentifier(bytes);
        if (host->window() != nullptr)
            host->window()->setTitle(bytes);
    }
    else if (way == "its addresses as keys of the host's dictionary")
    {
        if (message->hostDictionary == nullptr || message->hostArray == nullptr)
            return false;
        // The values are the host's own: they stay.
        for (uintptr_t address : addresses)
            message->hostDictionary->setValue(bytesOf(address), message->hostArray);
    }
    else if (way == "its addresses in the host's drawing")
    {
        cocoa::View* drawer = new AddressDrawer;
        host->addSubview(drawer);
        drawer->release();
    }
    else if (way == "its plain functions handed to the application and taken back")
    {
        cocoa::Application* application = cocoa::Application::sharedApplication();
        application->setModalStepper(&aStepper);
        application->setModalStepper(nullptr);
        // The host's script engine is replaced by one of its own, which the host's letting go
        // takes back.
        if (cocoa::WebView* web = inside<cocoa::WebView>(host))
            web->setJavaScriptEngine(&anEngine);
    }
    else if (way == "its addresses in the help tag")
    {
        cocoa::Button* button = inside<cocoa::Button>(host);
        cocoa::HelpManager* help = cocoa::HelpManager::sharedHelpManager();
        help->setContextHelp(allBytes(), button);
        help->showContextHelpForObject(
            button, cocoa::NSMakePoint(doubleOf(addresses[0]), doubleOf(addresses[1])));
    }
    else
        return false;
    return true;
}
