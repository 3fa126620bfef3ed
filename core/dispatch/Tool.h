// The public handle of a tool the plug-in adds to the host's toolbox. A placing constructor
// registers the tool (title, tip, light and dark icons, its place beside other tools, its
// options); the handle then keeps, for the tool's life, the callbacks the framework runs for
// the tool's events (selection, reselection, deselection, cursor tracking, mouse down, drag and
// up, the two diameter requests and the options request) and the cursor and mouse locations
// the tool recorded, at which it runs hit tests.
//
// All handles on one host tool share one counted record, found again through the tool
// registry of the globals record; the last handle frees the tool object (the host keeps the
// tool registered). destroy() empties every handle at once. An empty handle (no tool, or one
// the host refused) answers the neutral value of each operation.
#pragma once

#include "core/Core.h"
#include "core/values/ArtboardPoint.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class BaseTool;
}

namespace core
{

class BuiltinTool;
class Callback;
class HitData;
class ModalDialog;
class Tool;
class __IntToolData;

// What the tool's icon ids name: PNG (image) or SVG (vector) resources of the bundle.
enum IconResourceType : int32_t
{
    ImageIconResourceType = 10,
    VectorIconResourceType = 20
};

// The host-side tool object behind the handle; null for an empty handle.
orv::aip::BaseTool* __accessImpl(const Tool& tool);
// A handle sharing the record registered for the host tool handle; empty when none is.
Tool __accessCtorTool(const void* aiToolHandle);

class Tool
{
public:
    // Bits handed to the host as the tool's options; only the low nine bits are used.
    enum Options : int32_t
    {
        NoOptions = 0,
        // The tool hears the cursor move over a document (its track callback runs).
        TracksCursorOption = 0x1,
        // The tool hears the diameter requests ("[" and "]").
        DiameterKeysOption = 0x20,
        AllOptions = 0x1ff
    };

    Tool();
    // Shares the record registered for the host tool handle; empty when none is.
    explicit Tool(const void* aiToolHandle);
    Tool(const Tool& other);
    // Register a new tool in the group of the first tool (an empty one: a new group) and the
    // toolset of the second (null or empty: a toolset of its own). Icon ids of 0 become 2501,
    // the framework's default tool icon; options 0 give the host's default, tracking and
    // diameter requests. An icon type other than image or vector leaves the handle empty.
    Tool(const Tool& group, const Tool* toolset, const std::string& title, const std::string& tip,
         IconResourceType iconType, int16_t lightIconID, int16_t darkIconID, Options options);
    Tool(const BuiltinTool& group, const BuiltinTool* toolset, const std::string& title,
         const std::string& tip, IconResourceType iconType, int16_t lightIconID,
         int16_t darkIconID, Options options);
    // By host tool numbers; a negative number names no tool.
    Tool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
         IconResourceType iconType, int16_t lightIconID, int16_t darkIconID, Options options);
    virtual ~Tool();

    // Frees the tool object for every handle sharing the record; all of them become empty.
    virtual void destroy();
    virtual Tool& operator=(const Tool& other);
    // Equal on the same host tool; two empty handles are equal.
    virtual bool operator==(const Tool& other) const;
    virtual bool operator!=(const Tool& other) const;

    virtual AIToolHandle aiToolHandle() const;
    // The host's tool number; -2 for an empty handle.
    virtual int16_t number() const;
    virtual bool isEmpty() const;
    // Whether it is the host's selected tool; setSelected selects it as the user would.
    virtual bool selected() const;
    virtual void setSelected();
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual std::string tip() const;
    virtual void setTip(const std::string& tip);
    // 0 for an empty handle.
    virtual IconResourceType iconType() const;
    virtual int16_t lightIconID() const;
    // Changes one icon and keeps the other.
    virtual void setLightIconID(int16_t id);
    virtual int16_t darkIconID() const;
    virtual void setDarkIconID(int16_t id);

    // The cursor of the last tool event, in artwork coordinates; the origin for an empty
    // handle.
    virtual ArtboardPoint cursorLoc() const;
    virtual void setCursorLoc(const ArtboardPoint& location);
    // Copies of the recorded locations, oldest first.
    virtual std::vector<ArtboardPoint> mouseDownLocs() const;
    virtual std::vector<ArtboardPoint> mouseUpLocs() const;
    // A hit test over the whole document at the index-th recorded location (the tolerance in
    // view units); null for an index past the list or when the test gives nothing.
    virtual std::unique_ptr<HitData> mouseDownHitData(uint32_t index, HitRequest request,
                                                      double tolerance) const;
    virtual std::unique_ptr<HitData> mouseUpHitData(uint32_t index, HitRequest request,
                                                    double tolerance) const;
    virtual std::unique_ptr<HitData> cursorHitData(HitRequest request, double tolerance) const;

    // Each getter answers the tool's own clone (null when unset); a setter stores a clone.
    virtual Callback* selectionCallback() const;
    virtual void setSelectionCallback(const Callback& callback);
    virtual Callback* reselectionCallback() const;
    virtual void setReselectionCallback(const Callback& callback);
    virtual Callback* deselectionCallback() const;
    virtual void setDeselectionCallback(const Callback& callback);
    virtual Callback* trackCallback() const;
    virtual void setTrackCallback(const Callback& callback);
    virtual Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(const Callback& callback);
    virtual Callback* dragCallback() const;
    virtual void setDragCallback(const Callback& callback);
    virtual Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(const Callback& callback);
    virtual Callback* decreaseDiameterCallback() const;
    virtual void setDecreaseDiameterCallback(const Callback& callback);
    virtual Callback* increaseDiameterCallback() const;
    virtual void setIncreaseDiameterCallback(const Callback& callback);
    virtual Callback* editCallback() const;
    virtual void setEditCallback(const Callback& callback);

    // Empties both location lists and clears the dragged flag.
    virtual void resetCursorLocs();
    // A drag happened since the last mouse-down.
    virtual bool wasDragged() const;
    // The modifier keys of the last tool event.
    virtual bool shiftKeyDown() const;
    virtual bool commandKeyDown() const;
    virtual bool optionKeyDown() const;
    virtual bool controlKeyDown() const;

    // The dialogs the tool keeps: each getter answers the tool's own handle (null when unset);
    // a setter stores a copy sharing the dialog.
    virtual ModalDialog* inputDialog() const;
    virtual void setInputDialog(const ModalDialog& dialog);
    virtual ModalDialog* prefsDialog() const;
    virtual void setPrefsDialog(const ModalDialog& dialog);
    // Whether the options request shows the preferences dialog (true at first).
    virtual bool autoShowPrefsDialog() const;
    virtual void setAutoShowPrefsDialog(bool show);

private:
    friend orv::aip::BaseTool* __accessImpl(const Tool& tool);
    friend class __IntPluginSubclass;

    orv::aip::BaseTool* __impl() const;
    // Registers the tool at the placement numbers (-2: none).
    void __register(int16_t group, int16_t toolset, const std::string& title,
                    const std::string& tip, IconResourceType iconType, int16_t lightIconID,
                    int16_t darkIconID, Options options);

    __IntToolData* __data;
};

inline Tool::Options operator|(Tool::Options a, Tool::Options b)
{
    return static_cast<Tool::Options>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

inline Tool::Options& operator|=(Tool::Options& a, Tool::Options b)
{
    a = a | b;
    return a;
}

} // namespace core
} // namespace orv
