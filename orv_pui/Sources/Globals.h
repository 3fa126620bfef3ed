// The one record of global user-interface state of the process, owned by the UI plug-in
// object (orv::pui::BasePlugin) and reached through its puiGlobals().
//
// Its first member points to the framework's globals record with every registry of shared
// handle records; the rest are the lists of live windows of each kind (plain pointers, owning
// nothing: each window adds and removes itself), the last widget of each event kind (set just
// before the matching callback runs, never cleared), flags shared between widgets, and the
// state of hover help and of the off-screen SVG renderer.
#pragma once

#include <cstdint>
#include <tuple>

#include "aip/values/Point.h"
#include "aip/values/Size.h"
#include "utils/List.h"
#include "utils/Map.h"

namespace cocoa
{
class Object;
class Window;
class WebView;
class Image;
} // namespace cocoa

class k9m33mCocoaHelpManager;

namespace orv
{
namespace core
{
struct Globals;
}

namespace pui
{
class FloatingDialog;
class ModalDialog;
class BorderlessPanel;
class ControlBar;
class Panel;
class Widget;
class CustomWidget;

class Globals
{
public:
    // A rendered SVG image is kept under its colour key and its size in pixels (width,
    // height): an image is never handed out for another size than it was drawn at.
    typedef std::tuple<uint32_t, int64_t, int64_t> ImageCacheKey;
    typedef orv::utils::Map<ImageCacheKey, cocoa::Image*> ColorImageMap;

    Globals();
    ~Globals();

    orv::core::Globals* coreGlobals;

    orv::utils::List<FloatingDialog*> floatingDialogs;
    orv::utils::List<ModalDialog*> modalDialogs;
    orv::utils::List<BorderlessPanel*> borderlessPanels;
    orv::utils::List<ControlBar*> controlBars;
    orv::utils::List<Panel*> panels;

    Widget* lastClickedWidget;
    Widget* lastDoubleClickedWidget;
    CustomWidget* lastMouseOverWidget;
    CustomWidget* lastMouseMoveWidget;
    CustomWidget* lastMouseOutWidget;
    CustomWidget* lastMouseDownWidget;
    CustomWidget* lastMouseDragWidget;
    CustomWidget* lastMouseUpWidget;
    CustomWidget* lastDrawWidget;
    Widget* lastCellClickWidget;
    Widget* lastCellChangeWidget;
    Widget* lastExpansionWidget;
    Widget* lastValueChangedWidget;
    Widget* lastValueChangingWidget;

    bool colorPickerShowing;
    bool hierarchicalViewUpdating;
    bool hierColumnViewUpdating;
    bool alertsEnabled;
    bool columnEntriesOwned;
    bool entriesOwned;
    bool treeEntriesOwned;
    bool treeColumnEntriesOwned;

    // Each new host panel first moves this by (30, 30), then stands there.
    orv::aip::Point nextPanelPosition;

    bool inNestedEventLoop;

    // Local key-down monitors installed while a control of the kind is first responder.
    cocoa::Object* checkboxKeyMonitor;
    Widget* checkboxKeyMonitorWidget;
    cocoa::Object* comboBoxKeyMonitor;
    Widget* comboBoxKeyMonitorWidget;
    cocoa::Object* popupMenuKeyMonitor;
    Widget* popupMenuKeyMonitorWidget;
    cocoa::Object* textFieldKeyMonitor;
    Widget* textFieldKeyMonitorWidget;

    k9m33mCocoaHelpManager* helpManager;

    cocoa::Window* svgRenderWindow;
    cocoa::WebView* svgRenderWebView;
    orv::aip::Size svgRenderSize;

    // SVG resource id → (colour key, pixel size) → image; the record holds one reference on
    // each image and gives them back when it goes, with the render window and web view.
    orv::utils::Map<uint16_t, ColorImageMap> imageCache;

private:
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
};

// The record when the UI plug-in object and its record exist; else null. Every user-interface
// operation asks this first.
Globals* liveGlobals();

} // namespace pui
} // namespace orv
