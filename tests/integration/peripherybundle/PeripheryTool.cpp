// The periphery plug-in's tool: a pen placed beside the host's Pen Tool, with the pencil
// images as its light and dark icons, an options dialog, and every callback a tool and the
// plug-in object offer recording what the tool knows when it runs (see PeripheryTool.h).
#include "PeripheryPlugin.h"
#include "PeripheryTool.h"

#include "core/dispatch/BuiltinTool.h"
#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/Tool.h"
#include "core/document/Art.h"
#include "core/document/HitData.h"
#include "core/messages/ToolMessage.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "core/ui/Cursor.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Size.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{

using namespace orv::core;

// Formats coordinates and pressure with %g, so 12.0 prints as 12 and 0.5 as 0.5.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Registers the tool beside the host's Pen Tool and hooks all ten tool callbacks and the plug-in
// object's four tool callbacks. Each records one line of what the tool and the current-tool handle
// report.
class PenTool
{
public:
    explicit PenTool(Plugin* plugin)
        : __plugin(plugin),
          __tool(BuiltinTool("Pen Tool"), nullptr, kPeripheryToolTitle, "Draws a periphery stroke",
                 ImageIconResourceType, kPeripheryToolLightIcon, kPeripheryToolDarkIcon,
                 Tool::TracksCursorOption | Tool::DiameterKeysOption),
          __cursor(Cursor::StandardCursor20)
    {
        // Records what the tool reports once the member initializer has registered it: number,
        // title, tip, icon type and IDs, and options.
        peripheryRecord("tool registered number=" + std::to_string(__tool.number()) +
                        " title=" + __tool.title() + " tip=" + __tool.tip() +
                        " icons=" + std::to_string(__tool.iconType()) + ":" +
                        std::to_string(__tool.lightIconID()) + "/" +
                        std::to_string(__tool.darkIconID()) +
                        " options=" + std::to_string(__tool.options()));
        // The array order must match the setters below, cb[0] for selection through cb[9] for
        // edit; reordering either side wires a callback to the wrong event.
        const __Callback<PenTool> cb[] = {
            {this, &PenTool::selected},   {this, &PenTool::reselected},
            {this, &PenTool::deselected}, {this, &PenTool::track},
            {this, &PenTool::mouseDown},  {this, &PenTool::drag},
            {this, &PenTool::mouseUp},    {this, &PenTool::decreaseDiameter},
            {this, &PenTool::increaseDiameter}, {this, &PenTool::edit}};
        __tool.setSelectionCallback(cb[0]);
        __tool.setReselectionCallback(cb[1]);
        __tool.setDeselectionCallback(cb[2]);
        __tool.setTrackCallback(cb[3]);
        __tool.setMouseDownCallback(cb[4]);
        __tool.setDragCallback(cb[5]);
        __tool.setMouseUpCallback(cb[6]);
        __tool.setDecreaseDiameterCallback(cb[7]);
        __tool.setIncreaseDiameterCallback(cb[8]);
        __tool.setEditCallback(cb[9]);
        // OK and Cancel, which close it.
        const __Callback<PenTool> none(nullptr, &PenTool::nothing);
        __tool.setPrefsDialog(ModalDialog(kPeripheryToolOptionsTitle, Size(240, 80),
                                          ModalDialog::ButtonOptions(true, none, true, ""),
                                          ModalDialog::ButtonOptions(true, none, true, "")));

        // These are the plug-in object's callbacks, separate from the tool's own, so the test can
        // see both around each selection change.
        __plugin->setToolPreSelectedCallback(__Callback<PenTool>(this, &PenTool::preSelected));
        __plugin->setToolPostSelectedCallback(__Callback<PenTool>(this, &PenTool::postSelected));
        __plugin->setToolPostDeselectedCallback(
            __Callback<PenTool>(this, &PenTool::postDeselected));
        __plugin->setToolPostEditedCallback(__Callback<PenTool>(this, &PenTool::postEdited));
    }

private:
    // What the tool's current-tool handle says while a callback runs.
    std::string current() const
    {
        // Gives none for a null or empty handle; otherwise the title, with (this) added when the
        // handle equals this tool, as in current=Periphery Pen(this).
        const Tool* current = __plugin->currentTool();
        return std::string(" current=") + (current == nullptr || current->isEmpty()
                                               ? "none"
                                               : current->title() + (*current == __tool ? "(this)" : ""));
    }

    // Builds a snapshot for the tracking and mouse callbacks. It holds the cursor location and the
    // four modifier keys as S, O, C, K, or - when up (shift and command down gives S-C-). It also
    // holds the last tool message's pressure, or -1 without one, the counts of recorded downs and
    // ups, the drag flag, and whether that message names this tool.
    std::string state() const
    {
        const ArtboardPoint at = __tool.cursorLoc();
        std::string keys;
        keys += __tool.shiftKeyDown() ? "S" : "-";
        keys += __tool.optionKeyDown() ? "O" : "-";
        keys += __tool.commandKeyDown() ? "C" : "-";
        keys += __tool.controlKeyDown() ? "K" : "-";
        const ToolMessage* message = __plugin->dispatcher()->lastToolMessage();
        return " at " + number(at.x) + "," + number(at.y) + " keys=" + keys +
               " pressure=" + number(message != nullptr ? message->pressure() : -1) +
               " downs=" + std::to_string(__tool.mouseDownLocs().size()) +
               " ups=" + std::to_string(__tool.mouseUpLocs().size()) +
               " dragged=" + (__tool.wasDragged() ? "1" : "0") +
               " message=" + (message != nullptr && message->tool() != nullptr &&
                                      *message->tool() == __tool
                                  ? "this"
                                  : "other");
    }

    // Gives null when the host returned no data and none when nothing was hit. Otherwise it gives
    // the hit type, the art type (0 when there is no art) and the segment index.
    static std::string hit(const std::unique_ptr<HitData>& data)
    {
        if (data == nullptr)
            return " hit=null";
        if (!data->hit())
            return " hit=none";
        std::unique_ptr<Art> art = data->art();
        return " hit=" + std::to_string(data->hitType()) + ":art" +
               std::to_string(art != nullptr ? art->artType() : 0) + ":segment" +
               std::to_string(data->segIndex());
    }

    void selected()
    {
        peripheryRecord("tool selected" + current() + " selected=" + (__tool.selected() ? "1" : "0"));
    }
    void reselected() { peripheryRecord("tool reselected" + current()); }
    void deselected() { peripheryRecord("tool deselected" + current()); }
    // Enables the tool's cursor on every track call before recording.
    void track()
    {
        __cursor.enable();
        peripheryRecord("tool track" + state());
    }
    void mouseDown()
    {
        // Index of the most recent mouse-down, hit-tested with every kind of hit and a tolerance
        // of 2.0.
        const uint32_t last = static_cast<uint32_t>(__tool.mouseDownLocs().size()) - 1;
        peripheryRecord("tool mouseDown" + state() +
                        hit(__tool.mouseDownHitData(last, EverythingHitRequest, 2.0)));
    }
    void drag() { peripheryRecord("tool drag" + state()); }
    void mouseUp()
    {
        // The last mouse-up is tested at ups - 1, then at ups, one past the list, which the
        // header's record shows as beyond hit=null.
        const uint32_t ups = static_cast<uint32_t>(__tool.mouseUpLocs().size());
        peripheryRecord("tool mouseUp" + state() +
                        hit(__tool.mouseUpHitData(ups - 1, EverythingHitRequest, 2.0)) +
                        " beyond" + hit(__tool.mouseUpHitData(ups, EverythingHitRequest, 2.0)));
    }
    void decreaseDiameter() { peripheryRecord("tool decreaseDiameter"); }
    void increaseDiameter() { peripheryRecord("tool increaseDiameter"); }
    // Reports whether the options dialog set in the constructor is attached to the tool.
    void edit() { peripheryRecord("tool edit prefsDialog=" + std::string(__tool.prefsDialog() != nullptr ? "set" : "none")); }

    void preSelected() { peripheryRecord("plugin preSelected" + current()); }
    void postSelected() { peripheryRecord("plugin postSelected" + current()); }
    void postDeselected() { peripheryRecord("plugin postDeselected" + current()); }
    void postEdited() { peripheryRecord("plugin postEdited"); }
    // Target of the options dialog's button callbacks, which carry no object.
    void nothing() {}

    Plugin* __plugin;
    Tool __tool;
    Cursor __cursor;
};

// Made at start-up, since its constructor registers the tool; reset at shut-down.
std::unique_ptr<PenTool> gPen;

void startup(Plugin* plugin)
{
    gPen.reset(new PenTool(plugin));
}

// The tool, its dialog and its cursor go while the plug-in's records are there to free them.
void shutdown(Plugin*)
{
    gPen.reset();
}

// Joins the plug-in with start-up and shut-down hooks and no pre-shut-down hook.
const PeripheryPart::Registration registration(PeripheryPart{"tool", startup, nullptr, shutdown});

} // namespace
