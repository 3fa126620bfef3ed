/*
 * Implements the tool object. Each constructor records its icon kind and ids, then __register gets
 * the tool suite if needed, converts the texts to the host's platform encoding, calls AddTool and
 * enters the object in the plug-in's tool table under the returned handle. Getters and setters
 * pass that handle to the tool suite and convert text with fromHost and toHost; a missing suite or
 * a host error makes them answer an empty string, 0 or -2, or do nothing. The mouse hooks first
 * ask __layerCheck about the front document's current layer and record the stored cursor, which
 * callers set through setCursorLoc, only when the layer accepts the event. The modifier queries
 * read the dispatcher's last tool message and fall back to the live keyboard state.
 */
#include "aip/dispatch/BaseTool.h"

#include "aip/dispatch/Dispatcher.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/Runtime.h"
#include "platform/sdk/AIEvent.h"
#include "utils/Strings.h"

namespace orv
{
namespace aip
{

namespace
{

// Options 0 would give the host a tool that neither tracks the cursor nor hears the diameter
// keys; the framework's tools take both.
const int32_t kDefaultOptions = kToolWantsToTrackCursorOption | kToolWantsDiameterKeysOption;
// number() answers this when the host cannot tell, matching the header's -2 for "no placement".
const int16_t kNoPlacement = -2;

// A text the host keeps in its platform encoding, as UTF-8.
std::string fromHost(const char* text)
{
    // A null host text gives an empty string instead of being handed to UnicodeString.
    return text != nullptr ? uStringToStdString(ai::UnicodeString(text, kAIPlatformCharacterEncoding))
                           : std::string();
}

std::string toHost(const std::string& text)
{
    return stdStringToUString(text).getInStdString(kAIPlatformCharacterEncoding);
}

} // namespace

BaseTool::BaseTool(int16_t group, int16_t toolset, const std::string& title,
                   const std::string& tip, const ImageIDs& ids, int32_t options)
    : __cursorLoc(0, 0), __mouseDownLocs(new utils::Vector<ArtboardPoint>()),
      __mouseUpLocs(new utils::Vector<ArtboardPoint>()), __dragged(false), __toolHandle(nullptr),
      __iconKind(ImageIconKind), __imageIDs(ids), __vectorIDs()
{
    // Registration runs in the body, after every member is initialised, because it reads
    // __iconKind and the icon ids.
    __register(group, toolset, title, tip, options);
}

BaseTool::BaseTool(int16_t group, int16_t toolset, const std::string& title,
                   const std::string& tip, const VectorIDs& ids, int32_t options)
    : __cursorLoc(0, 0), __mouseDownLocs(new utils::Vector<ArtboardPoint>()),
      __mouseUpLocs(new utils::Vector<ArtboardPoint>()), __dragged(false), __toolHandle(nullptr),
      __iconKind(VectorIconKind), __imageIDs(), __vectorIDs(ids)
{
    __register(group, toolset, title, tip, options);
}

void BaseTool::__register(int16_t group, int16_t toolset, const std::string& title,
                          const std::string& tip, int32_t options)
{
    // The suite is acquired once, by the first tool, and later tools reuse it.
    if (__orvplugin_sAITool == nullptr)
        Suite::Acquire(kAIToolSuite, kAIToolSuiteVersion, __orvplugin_sAITool);
    BasePlugin* base = BasePlugin::instance();
    if (__orvplugin_sAITool != nullptr && base != nullptr)
    {
        // For example, a plug-in named "Shapes" adding a tool titled "Star" registers it as
        // "Shapes Tool Star", converted to host encoding.
        const std::string name = toHost(base->pluginName() + " Tool " + title);
        const std::string hostTitle = toHost(title);
        const std::string hostTip = toHost(tip);
        // Zero-initialised, so any field not set below reaches the host as 0.
        AIAddToolData data = {};
        // These pointers point into the local strings, which outlive the AddTool call below.
        data.title = hostTitle.c_str();
        data.tooltip = hostTip.c_str();
        data.reserved = 0;
        const bool images = __iconKind == ImageIconKind;
        data.normalIconResID = images ? __imageIDs.light : __vectorIDs.light;
        data.darkIconResID = images ? __imageIDs.dark : __vectorIDs.dark;
        data.sameGroupAs = group;
        data.sameToolsetAs = toolset;
        data.iconType = images ? kAIToolPNGIconType : kAIToolSVGIconType;
        // An options value of 0 is replaced by the default pair; any other value is passed on as
        // it is.
        __orvplugin_sAITool->AddTool(base->pluginRef(), name.c_str(), &data,
                                     options == 0 ? kDefaultOptions : options, &__toolHandle);
    }
    // Entered even when the host refused it (under a null handle), as every tool made is.
    if (base != nullptr && base->globals() != nullptr)
        base->globals()->refMaps.tools.insert(__toolHandle, this);
}

BaseTool::~BaseTool()
{
    BasePlugin* base = BasePlugin::instance();
    if (base != nullptr)
        base->toolDeleted(this);
    if (base != nullptr && base->globals() != nullptr)
    {
        BaseTool* registered = nullptr;
        // The entry is erased only when it points to this object, so another tool entered later
        // under the same handle, for example a second refused tool under null, keeps its entry.
        if (base->globals()->refMaps.tools.find(__toolHandle, registered) && registered == this)
            base->globals()->refMaps.tools.erase(__toolHandle);
    }
    __mouseDownLocs->clear();
    __mouseUpLocs->clear();
    delete __mouseDownLocs;
    delete __mouseUpLocs;
}

AIToolHandle BaseTool::toolHandle() const
{
    return __toolHandle;
}

int16_t BaseTool::number() const
{
    int16_t number = kNoPlacement;
    // Starts at -2 and comes back as -2 on a missing suite or a host error.
    if (__orvplugin_sAITool == nullptr ||
        __orvplugin_sAITool->GetToolNumberFromHandle(__toolHandle, &number) != kNoErr)
        return kNoPlacement;
    return number;
}

std::string BaseTool::name() const
{
    const char* name = nullptr;
    if (__orvplugin_sAITool == nullptr ||
        __orvplugin_sAITool->GetToolName(__toolHandle, &name) != kNoErr)
        return std::string();
    return fromHost(name);
}

int32_t BaseTool::options() const
{
    int32_t options = 0;
    if (__orvplugin_sAITool == nullptr ||
        __orvplugin_sAITool->GetToolOptions(__toolHandle, &options) != kNoErr)
        return 0;
    return options;
}

void BaseTool::setOptions(int32_t options)
{
    if (__orvplugin_sAITool != nullptr)
        __orvplugin_sAITool->SetToolOptions(__toolHandle, options);
}

std::string BaseTool::title() const
{
    const char* title = nullptr;
    if (__orvplugin_sAITool == nullptr ||
        __orvplugin_sAITool->GetToolTitle(__toolHandle, &title) != kNoErr)
        return std::string();
    return fromHost(title);
}

void BaseTool::setTitle(const std::string& title)
{
    char* copy = nullptr;
    // The converted string is a temporary that lives until the end of this condition, long enough
    // for unconstCString to copy it into a buffer this method later deletes.
    if (__orvplugin_sAITool == nullptr || !utils::unconstCString(toHost(title).c_str(), copy))
        return;
    // The setter takes a mutable string, which is why the copy is needed; it is released with
    // delete[] right after.
    __orvplugin_sAITool->SetToolTitle(__toolHandle, copy);
    delete[] copy;
}

std::string BaseTool::tip() const
{
    const char* tip = nullptr;
    if (__orvplugin_sAITool == nullptr ||
        __orvplugin_sAITool->GetTooltip(__toolHandle, &tip) != kNoErr)
        return std::string();
    return fromHost(tip);
}

void BaseTool::setTip(const std::string& tip)
{
    char* copy = nullptr;
    if (__orvplugin_sAITool == nullptr || !utils::unconstCString(toHost(tip).c_str(), copy))
        return;
    __orvplugin_sAITool->SetTooltip(__toolHandle, copy);
    delete[] copy;
}

BaseTool::ImageIDs BaseTool::imageIDs() const
{
    return __imageIDs;
}

void BaseTool::setImageIDs(const ImageIDs& ids)
{
    // The host icon type is fixed at registration, so ids of the other kind are ignored and the
    // stored ids stay as they are.
    if (__iconKind != ImageIconKind)
        return;
    __imageIDs = ids;
    __setIcons(ids.light, ids.dark);
}

BaseTool::VectorIDs BaseTool::vectorIDs() const
{
    return __vectorIDs;
}

void BaseTool::setVectorIDs(const VectorIDs& ids)
{
    if (__iconKind != VectorIconKind)
        return;
    __vectorIDs = ids;
    __setIcons(ids.light, ids.dark);
}

void BaseTool::__setIcons(int16_t light, int16_t dark) const
{
    if (__orvplugin_sAITool != nullptr)
        __orvplugin_sAITool->SetToolIcons(__toolHandle, utils::itoa(light).c_str(),
                                          utils::itoa(dark).c_str());
}

int32_t BaseTool::__layerCheck() const
{
    Illustrator* illustrator = Illustrator::instance();
    CurrentDocument* document = illustrator != nullptr ? illustrator->currentDocument() : nullptr;
    Layer* layer = document != nullptr ? document->currentLayer() : nullptr;
    // Without a current layer there is nothing to protect.
    if (layer == nullptr)
        return 0;
    // The locked check comes first, so a layer that is both locked and hidden gives 1000.
    if (!layer->editable())
        return currentLayerLockedError;
    if (!layer->visible())
        return currentLayerHiddenError;
    return 0;
}

int32_t BaseTool::mouseDown()
{
    const int32_t refused = __layerCheck();
    if (refused != 0)
        return refused;
    // Each new press clears the flag, so wasDragged tells only whether a drag came after the
    // latest mouse-down.
    __dragged = false;
    __mouseDownLocs->push_back(__cursorLoc);
    return 0;
}

int32_t BaseTool::mouseDrag()
{
    const int32_t refused = __layerCheck();
    if (refused != 0)
        return refused;
    __dragged = true;
    return 0;
}

int32_t BaseTool::mouseUp()
{
    const int32_t refused = __layerCheck();
    if (refused != 0)
        return refused;
    __mouseUpLocs->push_back(__cursorLoc);
    return 0;
}

int32_t BaseTool::trackCursor()
{
    return __layerCheck();
}

utils::Vector<ArtboardPoint>* BaseTool::mouseDownLocs() const
{
    return __mouseDownLocs;
}

utils::Vector<ArtboardPoint>* BaseTool::mouseUpLocs() const
{
    return __mouseUpLocs;
}

HitData* BaseTool::__hitDataAt(const utils::Vector<ArtboardPoint>* locations, uint32_t index,
                               HitData::HitRequest request, double tolerance) const
{
    // An index equal to or past the size gives null, so index 0 on an empty list gives null.
    if (index >= locations->size())
        return nullptr;
    // The caller owns and deletes the returned object.
    return new HitData(nullptr, (*locations)[index], request, tolerance, true);
}

HitData* BaseTool::mouseDownHitData(uint32_t index, HitData::HitRequest request,
                                    double tolerance) const
{
    return __hitDataAt(__mouseDownLocs, index, request, tolerance);
}

HitData* BaseTool::mouseUpHitData(uint32_t index, HitData::HitRequest request,
                                  double tolerance) const
{
    return __hitDataAt(__mouseUpLocs, index, request, tolerance);
}

HitData* BaseTool::cursorHitData(HitData::HitRequest request, double tolerance) const
{
    return new HitData(nullptr, __cursorLoc, request, tolerance, true);
}

// These three hooks do nothing here; they exist for deriving classes to override.
void BaseTool::increaseDiameter() {}

void BaseTool::decreaseDiameter() {}

void BaseTool::editTool() {}

// Nothing clears the lists except this call and the destructor, so they keep growing across clicks
// until it is called.
void BaseTool::resetCursorLocs()
{
    __mouseDownLocs->clear();
    __mouseUpLocs->clear();
}

ArtboardPoint BaseTool::cursorLoc() const
{
    return __cursorLoc;
}

void BaseTool::setCursorLoc(const ArtboardPoint& location)
{
    __cursorLoc = location;
}

bool BaseTool::wasDragged() const
{
    return __dragged;
}

bool BaseTool::__keyDown(uint16_t eventBit, int keyboardBit) const
{
    BasePlugin* base = BasePlugin::instance();
    Dispatcher* dispatcher = base != nullptr ? base->dispatcher() : nullptr;
    // The dispatcher's record is zeroed at construction, so before any tool message its tool is
    // null and every query answers false.
    const AIToolMessage* message = dispatcher != nullptr ? dispatcher->lastToolMessage() : nullptr;
    // The dispatcher's record names no tool until the first tool message.
    if (message == nullptr || message->tool == nullptr)
        return false;
    // The bit in the event's modifiers wins; the keyboard is asked only when there is no event,
    // for example after a diameter message, or when the event lacks the bit.
    if (message->event != nullptr && (message->event->modifiers & eventBit) != 0)
        return true;
    return (plat::modifierKeysPressed() & keyboardBit) != 0;
}

bool BaseTool::shiftKeyDown() const
{
    // Each query pairs the event's modifier bit with the bit of the platform keyboard mask for the
    // same key.
    return __keyDown(kAIEventShiftKey, 1);
}

bool BaseTool::commandKeyDown() const
{
    return __keyDown(kAIEventCommandKey, 8);
}

bool BaseTool::optionKeyDown() const
{
    return __keyDown(kAIEventOptionKey, 2);
}

bool BaseTool::controlKeyDown() const
{
    return __keyDown(kAIEventControlKey, 4);
}

} // namespace aip
} // namespace orv
