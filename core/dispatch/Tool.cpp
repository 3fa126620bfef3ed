/*
 * Implements the tool handle over an __IntToolData record shared through SharedRecord, keyed by
 * host tool handle in the globals tool registry. The three placing constructors turn their group
 * and toolset arguments into host tool numbers, with -2 for none. All three meet in __register,
 * which fills default icon ids, masks the options and builds an __IntToolSubclass of the chosen
 * icon kind before adopting it into the record. Each accessor checks for the record's tool object
 * and answers a neutral value without one. Location and hit getters convert host values into
 * public ones and take ownership of host hit results.
 */
#include "core/dispatch/Tool.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/dispatch/BuiltinTool.h"
#include "core/dispatch/IntToolData.h"
#include "core/dispatch/IntToolSubclass.h"
#include "core/document/HitData.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

namespace
{

using ToolRecord = SharedRecord<__IntToolData, &Globals::toolRegistry>;

// -2 is the placement number meaning "none" and is also the number() of an empty handle.
const int16_t kNoPlacement = -2;
// The framework's default tool icon, a bundle resource.
const int16_t kDefaultIconID = 2501;
// Keeps the low nine bits, the same bits as Options::AllOptions.
const int32_t kOptionsMask = 0x1ff;

const AIToolSuite* toolSuite()
{
    // The suite is acquired on first use and cached in the plug-in global; if acquisition fails it
    // stays null and every caller checks for that.
    if (__orvplugin_sAITool == nullptr)
        orv::aip::Suite::Acquire(kAIToolSuite, kAIToolSuiteVersion, __orvplugin_sAITool);
    return __orvplugin_sAITool;
}

// The host's number of one of its own tools; -2 when it has none of that name.
int16_t builtinNumber(const BuiltinTool* tool)
{
    // A null or empty tool, or a missing suite, gives -2.
    if (tool == nullptr || tool->isEmpty() || toolSuite() == nullptr)
        return kNoPlacement;
    int16_t number = kNoPlacement;
    // A host error also gives -2 rather than whatever the call left in number.
    if (toolSuite()->GetToolNumberFromName(tool->hostName().c_str(), &number) != kNoErr)
        return kNoPlacement;
    return number;
}

// Null in gives null out. Otherwise the host hit is copied into a public HitData and then deleted,
// so callers own only the returned copy.
std::unique_ptr<HitData> publicHit(orv::aip::HitData* hit)
{
    if (hit == nullptr)
        return nullptr;
    std::unique_ptr<HitData> result(new HitData(__accessCtor(*hit)));
    delete hit;
    return result;
}

// A null list gives an empty vector; otherwise the order is kept.
std::vector<ArtboardPoint> publicLocations(const utils::Vector<orv::aip::ArtboardPoint>* list)
{
    std::vector<ArtboardPoint> locations;
    if (list == nullptr)
        return locations;
    for (size_t i = 0; i < list->size(); ++i)
        locations.push_back(__accessCtor((*list)[i]));
    return locations;
}

orv::aip::HitData::HitRequest hostRequest(HitRequest request)
{
    // Converts the public request to the internal value, then casts it to the host enum.
    return static_cast<orv::aip::HitData::HitRequest>(__pubHitRequestToIntHitRequest(request));
}

} // namespace

Tool::Tool() : __data(new __IntToolData()) {}

Tool::Tool(const void* aiToolHandle) : __data(new __IntToolData())
{
    // The const_cast only adapts the public const void* to the host handle type.
    ToolRecord::join(__data, static_cast<AIToolHandle>(const_cast<void*>(aiToolHandle)));
}

Tool::Tool(const Tool& other) : __data(other.__data)
{
    // The copy shares the other handle's record, and retain counts it.
    ToolRecord::retain(__data);
}

Tool::Tool(const Tool& group, const Tool* toolset, const std::string& title,
           const std::string& tip, IconResourceType iconType, int16_t lightIconID,
           int16_t darkIconID, Options options)
    : __data(new __IntToolData())
{
    // An empty group handle starts a new group, whatever the toolset names.
    int16_t groupNumber = kNoPlacement;
    int16_t toolsetNumber = kNoPlacement;
    if (!group.isEmpty())
    {
        // The toolset is looked up only for a placed group; an empty toolset handle yields -2
        // through number().
        groupNumber = group.number();
        toolsetNumber = toolset != nullptr ? toolset->number() : kNoPlacement;
    }
    __register(groupNumber, toolsetNumber, title, tip, iconType, lightIconID, darkIconID,
               options);
}

Tool::Tool(const BuiltinTool& group, const BuiltinTool* toolset, const std::string& title,
           const std::string& tip, IconResourceType iconType, int16_t lightIconID,
           int16_t darkIconID, Options options)
    : __data(new __IntToolData())
{
    // Without globals the handle stays empty and no suite lookup happens.
    if (globals() == nullptr)
        return;
    int16_t groupNumber = builtinNumber(&group);
    int16_t toolsetNumber = kNoPlacement;
    // If the group is not found, the toolset is ignored and both stay -2, so the tool starts its
    // own group.
    if (groupNumber != kNoPlacement)
        toolsetNumber = builtinNumber(toolset);
    __register(groupNumber, toolsetNumber, title, tip, iconType, lightIconID, darkIconID,
               options);
}

Tool::Tool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
           IconResourceType iconType, int16_t lightIconID, int16_t darkIconID, Options options)
    : __data(new __IntToolData())
{
    // A negative group clears both numbers, and a toolset is kept only with a placed group. For
    // example, (5, -1) gives 5 and -2, while (-1, 3) gives -2 and -2.
    const bool placed = group >= 0;
    __register(placed ? group : kNoPlacement, placed && toolset >= 0 ? toolset : kNoPlacement,
               title, tip, iconType, lightIconID, darkIconID, options);
}

void Tool::__register(int16_t group, int16_t toolset, const std::string& title,
                      const std::string& tip, IconResourceType iconType, int16_t lightIconID,
                      int16_t darkIconID, Options options)
{
    if (globals() == nullptr)
        return;
    // An id of 0 becomes the default 2501, separately for each icon.
    const int16_t light = lightIconID == 0 ? kDefaultIconID : lightIconID;
    const int16_t dark = darkIconID == 0 ? kDefaultIconID : darkIconID;
    // For example, options 0x201 reach the host as 0x001.
    const int32_t hostOptions = static_cast<int32_t>(options) & kOptionsMask;
    __IntToolSubclass* tool = nullptr;
    // Any other icon type returns before anything is built, so the handle stays empty.
    if (iconType == ImageIconResourceType)
        tool = new __IntToolSubclass(group, toolset, title, tip,
                                     orv::aip::BaseTool::ImageIDs(light, dark), hostOptions);
    else if (iconType == VectorIconResourceType)
        tool = new __IntToolSubclass(group, toolset, title, tip,
                                     orv::aip::BaseTool::VectorIDs(light, dark), hostOptions);
    else
        return;
    // A tool the host refused is deleted and the handle stays empty.
    ToolRecord::adopt(__data, tool, tool->toolHandle());
}

Tool::~Tool()
{
    // The record is dropped through SharedRecord, which also handles the count.
    ToolRecord::drop(__data);
}

void Tool::destroy()
{
    Globals* g = globals();
    if (g == nullptr || __data == nullptr || __data->impl == nullptr)
        return;
    // The registry entry is erased while the handle is still set, because it is the key. Nulling
    // impl and handle inside the shared record empties every handle on it at once, while the
    // record itself lives until its last handle drops it.
    g->toolRegistry.erase(__data->handle);
    delete __data->impl;
    __data->impl = nullptr;
    __data->handle = nullptr;
}

Tool& Tool::operator=(const Tool& other)
{
    // Assignment goes through SharedRecord, so counting and record replacement happen there.
    ToolRecord::assign(__data, other.__data);
    return *this;
}

bool Tool::operator==(const Tool& other) const
{
    return ToolRecord::equal(__data, other.__data);
}

bool Tool::operator!=(const Tool& other) const
{
    return !(*this == other);
}

orv::aip::BaseTool* Tool::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

orv::aip::BaseTool* __accessImpl(const Tool& tool)
{
    return tool.__impl();
}

Tool __accessCtorTool(const void* aiToolHandle)
{
    // A wrapper so code outside the class can build a handle from a raw host tool handle.
    return Tool(aiToolHandle);
}

AIToolHandle Tool::aiToolHandle() const
{
    return __impl() != nullptr ? __impl()->toolHandle() : nullptr;
}

int16_t Tool::number() const
{
    // An empty handle answers -2.
    return __impl() != nullptr ? __impl()->number() : kNoPlacement;
}

bool Tool::isEmpty() const
{
    return __impl() == nullptr;
}

bool Tool::selected() const
{
    if (__impl() == nullptr || toolSuite() == nullptr)
        return false;
    AIToolHandle selected = nullptr;
    // True only when the call succeeds, the selected tool is non-null and it is this tool.
    return toolSuite()->GetSelectedTool(&selected) == kNoErr && selected != nullptr &&
           selected == __impl()->toolHandle();
}

void Tool::setSelected()
{
    // Does nothing on an empty handle or when the suite is missing.
    if (__impl() != nullptr && toolSuite() != nullptr)
        toolSuite()->SetSelectedTool(__impl()->toolHandle());
}

Tool::Options Tool::options() const
{
    // The host value is masked again, so bits above the low nine never reach the public enum.
    return static_cast<Options>(__impl() != nullptr ? __impl()->options() & kOptionsMask : 0);
}

void Tool::setOptions(Options options)
{
    if (__impl() != nullptr)
        __impl()->setOptions(static_cast<int32_t>(options) & kOptionsMask);
}

std::string Tool::title() const
{
    return __impl() != nullptr ? __impl()->title() : std::string();
}

void Tool::setTitle(const std::string& title)
{
    if (__impl() != nullptr)
        __impl()->setTitle(title);
}

std::string Tool::tip() const
{
    return __impl() != nullptr ? __impl()->tip() : std::string();
}

void Tool::setTip(const std::string& tip)
{
    if (__impl() != nullptr)
        __impl()->setTip(tip);
}

IconResourceType Tool::iconType() const
{
    // Read from the tool object's field; 0 for an empty handle.
    return static_cast<IconResourceType>(__data != nullptr && __data->impl != nullptr
                                             ? __data->impl->iconType
                                             : 0);
}

int16_t Tool::lightIconID() const
{
    if (__impl() == nullptr)
        return 0;
    // Any type other than vector reads the image ids; __register only builds image or vector
    // tools.
    return iconType() == VectorIconResourceType ? __impl()->vectorIDs().light
                                                : __impl()->imageIDs().light;
}

int16_t Tool::darkIconID() const
{
    if (__impl() == nullptr)
        return 0;
    return iconType() == VectorIconResourceType ? __impl()->vectorIDs().dark
                                                : __impl()->imageIDs().dark;
}

void Tool::setLightIconID(int16_t id)
{
    if (__impl() == nullptr)
        return;
    // The current dark id is reread so that only the light icon changes.
    if (iconType() == VectorIconResourceType)
        __impl()->setVectorIDs(orv::aip::BaseTool::VectorIDs(id, __impl()->vectorIDs().dark));
    else
        __impl()->setImageIDs(orv::aip::BaseTool::ImageIDs(id, __impl()->imageIDs().dark));
}

void Tool::setDarkIconID(int16_t id)
{
    if (__impl() == nullptr)
        return;
    if (iconType() == VectorIconResourceType)
        __impl()->setVectorIDs(orv::aip::BaseTool::VectorIDs(__impl()->vectorIDs().light, id));
    else
        __impl()->setImageIDs(orv::aip::BaseTool::ImageIDs(__impl()->imageIDs().light, id));
}

ArtboardPoint Tool::cursorLoc() const
{
    // An empty handle answers a default-constructed point.
    return __impl() != nullptr ? __accessCtor(__impl()->cursorLoc()) : ArtboardPoint();
}

void Tool::setCursorLoc(const ArtboardPoint& location)
{
    // The public point is converted to the host point before it is stored.
    if (__impl() != nullptr)
        __impl()->setCursorLoc(*__accessImpl(location));
}

std::vector<ArtboardPoint> Tool::mouseDownLocs() const
{
    // An empty handle passes a null list, so the result is an empty vector.
    return publicLocations(__impl() != nullptr ? __impl()->mouseDownLocs() : nullptr);
}

std::vector<ArtboardPoint> Tool::mouseUpLocs() const
{
    return publicLocations(__impl() != nullptr ? __impl()->mouseUpLocs() : nullptr);
}

std::unique_ptr<HitData> Tool::mouseDownHitData(uint32_t index, HitRequest request,
                                                double tolerance) const
{
    if (__impl() == nullptr)
        return nullptr;
    // The host's result goes to publicHit, which frees it after copying.
    return publicHit(__impl()->mouseDownHitData(index, hostRequest(request), tolerance));
}

std::unique_ptr<HitData> Tool::mouseUpHitData(uint32_t index, HitRequest request,
                                              double tolerance) const
{
    if (__impl() == nullptr)
        return nullptr;
    return publicHit(__impl()->mouseUpHitData(index, hostRequest(request), tolerance));
}

std::unique_ptr<HitData> Tool::cursorHitData(HitRequest request, double tolerance) const
{
    if (__impl() == nullptr)
        return nullptr;
    return publicHit(__impl()->cursorHitData(hostRequest(request), tolerance));
}

// Generates one getter and setter per callback field. The getter returns the stored pointer, which
// the tool keeps. The setter hands the field and the new callback to
// __IntToolSubclass::setCallback, and both are no-ops on an empty handle.
#define ORV_TOOL_CALLBACK(Getter, Setter, Member)                                                  \
    Callback* Tool::Getter() const                                                                 \
    {                                                                                              \
        return __data != nullptr && __data->impl != nullptr ? __data->impl->Member : nullptr;      \
    }                                                                                              \
    void Tool::Setter(const Callback& callback)                                                    \
    {                                                                                              \
        if (__data != nullptr && __data->impl != nullptr)                                          \
            __IntToolSubclass::setCallback(__data->impl->Member, callback);                        \
    }

// Ten getter and setter pairs are generated, one for each callback field.
ORV_TOOL_CALLBACK(selectionCallback, setSelectionCallback, selectionCB)
ORV_TOOL_CALLBACK(reselectionCallback, setReselectionCallback, reselectionCB)
ORV_TOOL_CALLBACK(deselectionCallback, setDeselectionCallback, deselectionCB)
ORV_TOOL_CALLBACK(trackCallback, setTrackCallback, trackCB)
ORV_TOOL_CALLBACK(mouseDownCallback, setMouseDownCallback, mouseDownCB)
ORV_TOOL_CALLBACK(dragCallback, setDragCallback, dragCB)
ORV_TOOL_CALLBACK(mouseUpCallback, setMouseUpCallback, mouseUpCB)
ORV_TOOL_CALLBACK(decreaseDiameterCallback, setDecreaseDiameterCallback, decreaseDiameterCB)
ORV_TOOL_CALLBACK(increaseDiameterCallback, setIncreaseDiameterCallback, increaseDiameterCB)
ORV_TOOL_CALLBACK(editCallback, setEditCallback, editCB)

#undef ORV_TOOL_CALLBACK

void Tool::resetCursorLocs()
{
    // Ignored on an empty handle.
    if (__impl() != nullptr)
        __impl()->resetCursorLocs();
}

bool Tool::wasDragged() const
{
    // This and the four key getters below answer false for an empty handle.
    return __impl() != nullptr && __impl()->wasDragged();
}

bool Tool::shiftKeyDown() const
{
    return __impl() != nullptr && __impl()->shiftKeyDown();
}

bool Tool::commandKeyDown() const
{
    return __impl() != nullptr && __impl()->commandKeyDown();
}

bool Tool::optionKeyDown() const
{
    return __impl() != nullptr && __impl()->optionKeyDown();
}

bool Tool::controlKeyDown() const
{
    return __impl() != nullptr && __impl()->controlKeyDown();
}

ModalDialog* Tool::inputDialog() const
{
    // Returns the tool's own dialog pointer, or null when none is set.
    return __data != nullptr && __data->impl != nullptr ? __data->impl->inputDialog : nullptr;
}

void Tool::setInputDialog(const ModalDialog& dialog)
{
    // Storing goes through __IntToolSubclass::setDialog; nothing happens on an empty handle.
    if (__data != nullptr && __data->impl != nullptr)
        __IntToolSubclass::setDialog(__data->impl->inputDialog, dialog);
}

ModalDialog* Tool::prefsDialog() const
{
    return __data != nullptr && __data->impl != nullptr ? __data->impl->prefsDialog : nullptr;
}

void Tool::setPrefsDialog(const ModalDialog& dialog)
{
    if (__data != nullptr && __data->impl != nullptr)
        __IntToolSubclass::setDialog(__data->impl->prefsDialog, dialog);
}

bool Tool::autoShowPrefsDialog() const
{
    // False for an empty handle.
    return __data != nullptr && __data->impl != nullptr && __data->impl->autoShowPrefsDialog;
}

void Tool::setAutoShowPrefsDialog(bool show)
{
    // Ignored on an empty handle.
    if (__data != nullptr && __data->impl != nullptr)
        __data->impl->autoShowPrefsDialog = show;
}

} // namespace core
} // namespace orv
