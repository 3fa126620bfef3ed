// The host-side object of one tool a plug-in adds to the host's toolbox. Its constructor
// registers the tool with the host's tool suite under "<plug-in name> Tool <title>"; it keeps
// the tool's icons and records what the tool's mouse events did: the cursor location, the
// mouse-down and mouse-up locations (oldest first, until resetCursorLocs) and whether the
// mouse was dragged since the last mouse-down. It answers the modifier keys of the last tool
// event and runs hit tests at the recorded locations.
//
// The host-side plug-in base finds the selected tool in the host-side tool table by its host
// handle, stores the (snapped) cursor in it and calls the event hook; deriving classes run
// their callbacks after the hooks. Deleting the object leaves the tool registered with the
// host, which has no call to remove it.
#pragma once

#include "aip/document/HitData.h"
#include "aip/values/ArtboardPoint.h"
#include "platform/sdk/AITypes.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class BaseTool
{
public:
    // The light-interface and the dark-interface icon, as resource ids of the bundle.
    struct ImageIDs
    {
        int16_t light;
        int16_t dark;
        ImageIDs(int16_t light_ = 0, int16_t dark_ = 0) : light(light_), dark(dark_) {}
    };
    struct VectorIDs
    {
        int16_t light;
        int16_t dark;
        VectorIDs(int16_t light_ = 0, int16_t dark_ = 0) : light(light_), dark(dark_) {}
    };

    // What the tool's icons are.
    enum IconKind : int32_t
    {
        ImageIconKind = 10,
        VectorIconKind = 20
    };

    // What the event hooks answer besides 0.
    enum : int32_t
    {
        currentLayerLockedError = 1000,
        currentLayerHiddenError = 1001
    };

    // Registers the tool beside the tools of the two host tool numbers (-2: none). Options 0
    // are registered as 33 (cursor tracking and the diameter requests).
    BaseTool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
             const ImageIDs& ids, int32_t options);
    BaseTool(int16_t group, int16_t toolset, const std::string& title, const std::string& tip,
             const VectorIDs& ids, int32_t options);
    virtual ~BaseTool();

    // Null when the host refused the tool.
    virtual AIToolHandle toolHandle() const;
    // The host's number of the tool; -2 when the host cannot tell.
    virtual int16_t number() const;
    // The tool's host name, title and tip (UTF-8); empty when the host cannot tell.
    virtual std::string name() const;
    virtual int32_t options() const;
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual std::string tip() const;
    virtual void setTip(const std::string& tip);
    virtual ImageIDs imageIDs() const;
    // Only for a tool with image icons; nothing otherwise.
    virtual void setImageIDs(const ImageIDs& ids);
    virtual VectorIDs vectorIDs() const;
    // Only for a tool with vector icons; nothing otherwise.
    virtual void setVectorIDs(const VectorIDs& ids);

    // Event hooks: 1000 when the current layer is locked, 1001 when it is hidden (nothing is
    // recorded then), else 0 after recording: a mouse-down clears the dragged flag and adds
    // the cursor to the mouse-down locations, a drag sets the flag, a mouse-up adds the
    // cursor to the mouse-up locations.
    virtual int32_t mouseDown();
    virtual int32_t mouseDrag();
    virtual int32_t mouseUp();
    // The tool's own lists, oldest first.
    virtual utils::Vector<ArtboardPoint>* mouseDownLocs() const;
    virtual utils::Vector<ArtboardPoint>* mouseUpLocs() const;
    // A new hit test (the caller's) over the whole document at the index-th recorded location,
    // the tolerance in view units; null for an index past the list.
    virtual HitData* mouseDownHitData(uint32_t index, HitData::HitRequest request,
                                      double tolerance) const;
    virtual HitData* mouseUpHitData(uint32_t index, HitData::HitRequest request,
                                    double tolerance) const;
    virtual HitData* cursorHitData(HitData::HitRequest request, double tolerance) const;
    // As the mouse hooks, recording nothing.
    virtual int32_t trackCursor();
    // Nothing here; deriving classes act on them.
    virtual void increaseDiameter();
    virtual void decreaseDiameter();
    virtual void editTool();
    // Empties both location lists.
    virtual void resetCursorLocs();
    virtual ArtboardPoint cursorLoc() const;
    virtual void setCursorLoc(const ArtboardPoint& location);
    virtual bool wasDragged() const;
    // The key held in the last tool event, or, where its record does not have it, now on the
    // keyboard; false before any tool event.
    virtual bool shiftKeyDown() const;
    virtual bool commandKeyDown() const;
    virtual bool optionKeyDown() const;
    virtual bool controlKeyDown() const;

    // Hands the options to the host as they are.
    void setOptions(int32_t options);
    IconKind iconKind() const { return __iconKind; }

protected:
    void _setDragged(bool dragged) { __dragged = dragged; }

private:
    BaseTool(const BaseTool&) = delete;
    BaseTool& operator=(const BaseTool&) = delete;

    void __register(int16_t group, int16_t toolset, const std::string& title,
                    const std::string& tip, int32_t options);
    // 0 when the current layer takes the event, else the hook's error.
    int32_t __layerCheck() const;
    HitData* __hitDataAt(const utils::Vector<ArtboardPoint>* locations, uint32_t index,
                         HitData::HitRequest request, double tolerance) const;
    // Whether the event bit is set in the last tool message, else the keyboard bit now.
    bool __keyDown(uint16_t eventBit, int keyboardBit) const;
    void __setIcons(int16_t light, int16_t dark) const;

    ArtboardPoint __cursorLoc;
    utils::Vector<ArtboardPoint>* __mouseDownLocs;
    utils::Vector<ArtboardPoint>* __mouseUpLocs;
    bool __dragged;
    AIToolHandle __toolHandle;
    IconKind __iconKind;
    ImageIDs __imageIDs;
    VectorIDs __vectorIDs;
};

} // namespace aip
} // namespace orv
