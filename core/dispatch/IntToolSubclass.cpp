/*
 * Builds the tool object on top of the host-side tool, owning cloned callbacks and copied dialogs
 * and deleting them when it goes. Each event override lets the base tool handle the event first
 * and keeps its answer, then runs the matching callback if one is set. The callback therefore sees
 * whatever state the base hook left, and it cannot change the result returned to the host.
 */
#include "core/dispatch/IntToolSubclass.h"

#include "core/plugin/Callback.h"
#include "core/ui/ModalDialog.h"

namespace orv
{
namespace core
{

__IntToolSubclass::__IntToolSubclass(int16_t group, int16_t toolset, const std::string& title,
                                     const std::string& tip, const ImageIDs& ids,
                                     int32_t options)
    : orv::aip::BaseTool(group, toolset, title, tip, ids, options)
{
    __initCommon(ImageIconKind);
}

__IntToolSubclass::__IntToolSubclass(int16_t group, int16_t toolset, const std::string& title,
                                     const std::string& tip, const VectorIDs& ids,
                                     int32_t options)
    : orv::aip::BaseTool(group, toolset, title, tip, ids, options)
{
    __initCommon(VectorIconKind);
}

// Both constructors end here, so every pointer starts null before any setter or the destructor
// deletes it. The preferences dialog shows on an options request unless this flag is later
// cleared.
void __IntToolSubclass::__initCommon(int32_t iconType_)
{
    selectionCB = nullptr;
    reselectionCB = nullptr;
    deselectionCB = nullptr;
    trackCB = nullptr;
    mouseDownCB = nullptr;
    dragCB = nullptr;
    mouseUpCB = nullptr;
    decreaseDiameterCB = nullptr;
    increaseDiameterCB = nullptr;
    editCB = nullptr;
    inputDialog = nullptr;
    prefsDialog = nullptr;
    autoShowPrefsDialog = true;
    iconType = iconType_;
}

__IntToolSubclass::~__IntToolSubclass()
{
    // Deleting null does nothing, so callbacks that were never set need no check; each non-null
    // one is the tool's own clone.
    for (Callback* callback : {selectionCB, reselectionCB, deselectionCB, trackCB, mouseDownCB,
                               dragCB, mouseUpCB, decreaseDiameterCB, increaseDiameterCB, editCB})
        delete callback;
    delete inputDialog;
    delete prefsDialog;
}

void __IntToolSubclass::setCallback(Callback*& held, const Callback& callback)
{
    // The clone is taken before the old one is deleted, so passing the held callback itself as the
    // source still works: it is copied while it is still alive.
    Callback* clone = callback.clone();
    delete held;
    held = clone;
}

void __IntToolSubclass::setDialog(ModalDialog*& held, const ModalDialog& dialog)
{
    // Same order as setCallback: the copy exists before the old dialog is deleted, so a dialog
    // copied from the held one survives.
    ModalDialog* copy = new ModalDialog(dialog);
    delete held;
    held = copy;
}

void __IntToolSubclass::__run(const Callback* callback)
{
    if (callback != nullptr)
        callback->execute();
}

int32_t __IntToolSubclass::mouseDown()
{
    // The base hook's result is kept and returned unchanged, whatever the callback does
    // afterwards.
    const int32_t result = orv::aip::BaseTool::mouseDown();
    __run(mouseDownCB);
    return result;
}

int32_t __IntToolSubclass::mouseDrag()
{
    const int32_t result = orv::aip::BaseTool::mouseDrag();
    __run(dragCB);
    return result;
}

int32_t __IntToolSubclass::mouseUp()
{
    const int32_t result = orv::aip::BaseTool::mouseUp();
    __run(mouseUpCB);
    return result;
}

int32_t __IntToolSubclass::trackCursor()
{
    const int32_t result = orv::aip::BaseTool::trackCursor();
    __run(trackCB);
    return result;
}

void __IntToolSubclass::increaseDiameter()
{
    orv::aip::BaseTool::increaseDiameter();
    __run(increaseDiameterCB);
}

void __IntToolSubclass::decreaseDiameter()
{
    orv::aip::BaseTool::decreaseDiameter();
    __run(decreaseDiameterCB);
}

void __IntToolSubclass::editTool()
{
    // The edit callback runs before the preferences dialog opens, so the callback can still change
    // what the dialog will show.
    orv::aip::BaseTool::editTool();
    __run(editCB);
    if (autoShowPrefsDialog && prefsDialog != nullptr)
        prefsDialog->show();
}

void __IntToolSubclass::resetCursorLocs()
{
    orv::aip::BaseTool::resetCursorLocs();
    _setDragged(false);
}

} // namespace core
} // namespace orv
