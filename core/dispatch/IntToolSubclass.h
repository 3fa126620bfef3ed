// The tool object a public Tool makes: the host-side tool (which registers it with the host
// and records its events) plus what the public handle keeps for the tool's life: ten
// callbacks, the input and preferences dialogs, whether the options request shows the
// preferences dialog, and the kind of its icons. After each event hook of the host-side tool
// it runs the matching callback, whatever the hook answered.
//
// The selection, reselection and deselection callbacks are kept here but run by the
// intermediate plug-in object, around the product's own tool callbacks.
#pragma once

#include "aip/dispatch/BaseTool.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class Callback;
class ModalDialog;

class __IntToolSubclass : public orv::aip::BaseTool
{
public:
    // iconType: 10 for image ids, 20 for vector ids.
    __IntToolSubclass(int16_t group, int16_t toolset, const std::string& title,
                      const std::string& tip, const ImageIDs& ids, int32_t options);
    __IntToolSubclass(int16_t group, int16_t toolset, const std::string& title,
                      const std::string& tip, const VectorIDs& ids, int32_t options);
    ~__IntToolSubclass() override;

    int32_t mouseDown() override;
    int32_t mouseDrag() override;
    int32_t mouseUp() override;
    int32_t trackCursor() override;
    void increaseDiameter() override;
    void decreaseDiameter() override;
    // The edit callback, then the preferences dialog when it is to show itself.
    void editTool() override;
    // Also clears the dragged flag.
    void resetCursorLocs() override;

    // Each held callback is the tool's own clone, null when none is set.
    Callback* selectionCB;
    Callback* reselectionCB;
    Callback* deselectionCB;
    Callback* trackCB;
    Callback* mouseDownCB;
    Callback* dragCB;
    Callback* mouseUpCB;
    Callback* decreaseDiameterCB;
    Callback* increaseDiameterCB;
    Callback* editCB;
    ModalDialog* inputDialog;
    ModalDialog* prefsDialog;
    bool autoShowPrefsDialog;
    int32_t iconType;

    // Replaces the held callback with a clone of the given one.
    static void setCallback(Callback*& held, const Callback& callback);
    // Replaces the held dialog with a copy of the given handle.
    static void setDialog(ModalDialog*& held, const ModalDialog& dialog);

private:
    void __initCommon(int32_t iconType);
    static void __run(const Callback* callback);
};

} // namespace core
} // namespace orv
