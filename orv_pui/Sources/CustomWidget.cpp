#include "orv_pui/Sources/CustomWidget.h"

#include "aip/plugin/Illustrator.h"
#include "aip/text/Font.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/Widget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "orv_pui/Sources/cocoa/DragSupport.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCustomControl.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Image.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace pui
{

namespace
{

CustomWidget* __noLastWidget = nullptr;

} // namespace

CustomWidget::CustomWidget(const aip::Rect& frame)
    : Widget(CustomWidgetType, frame, std::string()), CustomEventsWidget(CustomWidgetType),
      __clearsOnRedraw(true), __focusesOnClick(true), __overRunning(false), __moveRunning(false),
      __outRunning(false), __downRunning(false), __dragRunning(false), __upRunning(false),
      __drawRunning(false), __linkedPanel(nullptr), __popup(nullptr), __mouseOverCallback(nullptr),
      __mouseMoveCallback(nullptr), __mouseOutCallback(nullptr), __mouseDownCallback(nullptr),
      __mouseDragCallback(nullptr), __mouseUpCallback(nullptr), __drawCallback(nullptr),
      __drawColor(0, 0, 0, 1)
{
    _doMouseDownTracking(true);
    __constructMac(frame);
}

CustomWidget::CustomWidget(const CustomWidget& other) : CustomWidget(other._uiFrame())
{
    _setSizeCompensation(other._sizeCompensation());
    const utils::Callback* callbacks[] = {other.__mouseOverCallback, other.__mouseMoveCallback,
                                          other.__mouseOutCallback,  other.__mouseDownCallback,
                                          other.__mouseDragCallback, other.__mouseUpCallback,
                                          other.__drawCallback};
    void (CustomWidget::*setters[])(utils::Callback*) = {
        &CustomWidget::setMouseOverCallback, &CustomWidget::setMouseMoveCallback,
        &CustomWidget::setMouseOutCallback,  &CustomWidget::setMouseDownCallback,
        &CustomWidget::setMouseDragCallback, &CustomWidget::setMouseUpCallback,
        &CustomWidget::setDrawCallback};
    for (size_t i = 0; i < 7; ++i)
        if (callbacks[i] != nullptr)
            (this->*setters[i])(callbacks[i]->clone());
    if (other.dropCallback() != nullptr)
        setDropCallback(other.dropCallback()->clone());
}

CustomWidget::~CustomWidget()
{
    if (k9m33mCocoaCustomControl* view = customView())
        view->setCustomWidget(nullptr);
    delete __mouseOverCallback;
    __mouseOverCallback = nullptr;
    setMouseMoveCallback(nullptr);
    setMouseOutCallback(nullptr);
    setMouseDownCallback(nullptr);
    setMouseDragCallback(nullptr);
    setMouseUpCallback(nullptr);
    setDrawCallback(nullptr);
    // The shell may have freed every pop-up at pre-shut-down: only a listed one goes here.
    if (Globals* globals = liveGlobals())
        if (__linkedPanel != nullptr && __popup != nullptr &&
            globals->borderlessPanels.contains(__popup))
        {
            __popup->hide();
            delete __popup;
        }
    __popup = nullptr;
    __linkedPanel = nullptr;
    // The mirrors read these; none may name a widget that went.
    if (Globals* globals = liveGlobals())
        for (CustomWidget** last :
             {&globals->lastMouseOverWidget, &globals->lastMouseMoveWidget,
              &globals->lastMouseOutWidget, &globals->lastMouseDownWidget,
              &globals->lastMouseDragWidget, &globals->lastMouseUpWidget, &globals->lastDrawWidget})
            if (*last == this)
                *last = nullptr;
}

Widget* CustomWidget::clone() const
{
    return new CustomWidget(*this);
}

k9m33mCocoaCustomControl* CustomWidget::customView() const
{
    return dynamic_cast<k9m33mCocoaCustomControl*>(platformWidget());
}

void CustomWidget::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaCustomControl* view = new k9m33mCocoaCustomControl(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setEnabled(true);
    view->setCustomWidget(this);
    _resetTrackingArea();
}

void CustomWidget::setFrame(const aip::Rect& frame)
{
    Widget::setFrame(frame);
    _resetTrackingArea();
}

bool CustomWidget::hasFocus() const
{
    k9m33mCocoaCustomControl* view = customView();
    return view != nullptr && view->hasFocus();
}

void CustomWidget::_adjustBrightness() {}

void CustomWidget::setDroppable(bool droppable)
{
    DroppableWidget::setDroppable(droppable);
    drag::registerForStrings(platformWidget(), droppable);
}

void CustomWidget::redraw()
{
    if (platformWidget() != nullptr)
        platformWidget()->setNeedsDisplay(true);
}

utils::Callback* CustomWidget::mouseOverCallback() const
{
    return __mouseOverCallback;
}

void CustomWidget::setMouseOverCallback(utils::Callback* callback)
{
    replaceCallback(__mouseOverCallback, callback);
}

utils::Callback* CustomWidget::mouseMoveCallback() const
{
    return __mouseMoveCallback;
}

void CustomWidget::setMouseMoveCallback(utils::Callback* callback)
{
    replaceCallback(__mouseMoveCallback, callback);
}

utils::Callback* CustomWidget::mouseOutCallback() const
{
    return __mouseOutCallback;
}

void CustomWidget::setMouseOutCallback(utils::Callback* callback)
{
    replaceCallback(__mouseOutCallback, callback);
}

utils::Callback* CustomWidget::mouseDownCallback() const
{
    return __mouseDownCallback;
}

void CustomWidget::setMouseDownCallback(utils::Callback* callback)
{
    replaceCallback(__mouseDownCallback, callback);
}

utils::Callback* CustomWidget::mouseDragCallback() const
{
    return __mouseDragCallback;
}

void CustomWidget::setMouseDragCallback(utils::Callback* callback)
{
    replaceCallback(__mouseDragCallback, callback);
}

utils::Callback* CustomWidget::mouseUpCallback() const
{
    return __mouseUpCallback;
}

void CustomWidget::setMouseUpCallback(utils::Callback* callback)
{
    replaceCallback(__mouseUpCallback, callback);
}

cocoa::GraphicsContext* CustomWidget::platformDC() const
{
    return __drawRunning ? cocoa::GraphicsContext::currentContext() : nullptr;
}

utils::Callback* CustomWidget::drawCallback() const
{
    return __drawCallback;
}

void CustomWidget::setDrawCallback(utils::Callback* callback)
{
    replaceCallback(__drawCallback, callback);
}

bool CustomWidget::clearsOnRedraw() const
{
    return __clearsOnRedraw;
}

void CustomWidget::setClearsOnRedraw(bool clears)
{
    __clearsOnRedraw = clears;
}

bool CustomWidget::focusesOnClick() const
{
    return __focusesOnClick;
}

void CustomWidget::setFocusesOnClick(bool focuses)
{
    __focusesOnClick = focuses;
}

namespace
{

double scaled(double value, double s)
{
    return double(utils::round(value * s));
}

cocoa::NSPoint scaled(const aip::Point& p, double s)
{
    return cocoa::NSMakePoint(scaled(p.x, s), scaled(p.y, s));
}

cocoa::NSRect scaled(const aip::Rect& r, double s)
{
    return cocoa::NSMakeRect(scaled(r.origin.x, s), scaled(r.origin.y, s), scaled(r.size.width, s),
                             scaled(r.size.height, s));
}

} // namespace

void CustomWidget::setDrawColor(const aip::Color& color)
{
    __drawColor = color;
    if (cocoa::Color* ns = color.toNSColor())
        ns->set();
}

void CustomWidget::drawLine(const aip::Point& from, const aip::Point& to)
{
    const double s = _scale();
    cocoa::BezierPath::strokeLine(scaled(from, s), scaled(to, s));
}

void CustomWidget::drawRect(const aip::Rect& rect, bool fill)
{
    const cocoa::NSRect r = scaled(rect, _scale());
    if (fill)
        cocoa::NSRectFill(r);
    else
        cocoa::NSFrameRect(r);
}

void CustomWidget::drawRoundedRect(const aip::Rect& rect, double radius, bool fill)
{
    const double limited = std::min(std::min(rect.size.width / 2, rect.size.height / 2), radius);
    const double s = _scale();
    const double r = scaled(limited, s);
    cocoa::BezierPath path = cocoa::BezierPath::roundedRect(scaled(rect, s), r, r);
    if (fill)
        path.fill();
    path.stroke();
}

void CustomWidget::drawEllipse(const aip::Rect& rect, bool fill)
{
    cocoa::BezierPath path = cocoa::BezierPath::ovalInRect(scaled(rect, _scale()));
    if (fill)
        path.fill();
    path.stroke();
}

void CustomWidget::drawPolygon(const aip::Point* points, size_t count, bool fill)
{
    if (points == nullptr || count == 0)
        return;
    const double s = _scale();
    cocoa::BezierPath path;
    path.moveToPoint(scaled(points[0], s));
    for (size_t i = 1; i < count; ++i)
        path.lineToPoint(scaled(points[i], s));
    path.closePath();
    if (fill)
        path.fill();
    path.stroke();
}

void CustomWidget::drawImage(const aip::Point& point, int16_t id, double scale)
{
    if (!utils::equalWithinTol(scale, 1.0, 0.01) && !utils::equalWithinTol(scale, 2.0, 0.01))
        return;
    if (id == 0 || BasePlugin::puiInstance() == nullptr)
        return;
    double factor = 0;
    // Its size in points is its pixel size divided by the scale it was made for.
    cocoa::Image* image = ImageWidget::getNSImageFromPNGI(id, scale, factor);
    if (image == nullptr)
        return;
    const double s = _scale();
    image->setSize(
        cocoa::NSMakeSize(scaled(image->size().width, s), scaled(image->size().height, s)));
    image->drawAtPoint(scaled(point, s), cocoa::NSMakeRect(0, 0, 0, 0),
                       cocoa::CompositingOperationSourceOver, 1.0);
    image->release();
}

void CustomWidget::drawText(const aip::Point& point, const std::string& text, const aip::Font& font,
                            double size)
{
    if (!text.empty())
        __drawTextInFace(point, text, font.name(), size);
}

void CustomWidget::__drawTextInFace(const aip::Point& point, const std::string& text,
                                    const std::string& fontName, double size)
{
    if (text.empty())
        return;
    const double s = _scale();
    cocoa::Font* font = cocoa::Font::fontWithName(fontName, scaled(std::fabs(size), s));
    cocoa::GraphicsContext* context = cocoa::GraphicsContext::currentContext();
    if (font == nullptr || context == nullptr)
        return;
    const cocoa::NSPoint at = scaled(point, s);
    const cocoa::RGBA ink{__drawColor.r, __drawColor.g, __drawColor.b, __drawColor.a};
    context->drawText(text,
                      cocoa::NSMakeRect(at.x, at.y, font->widthOfString(text), font->lineHeight()),
                      font, ink, 0, false);
}

Panel* CustomWidget::linkedPanel() const
{
    return __linkedPanel;
}

void CustomWidget::setLinkedPanel(Panel* panel)
{
    if (__popup != nullptr && panel != __linkedPanel)
    {
        __popup->populateFromPanel(nullptr);
        delete __popup;
        __popup = nullptr;
    }
    __linkedPanel = panel;
}

void CustomWidget::showLinkedPanel(const aip::Point& point)
{
    BorderlessPanel::__openForControl(__popup, this, __linkedPanel, false, point);
}

bool CustomWidget::__trigger(bool& running, utils::Callback* callback, CustomWidget*& last)
{
    Globals* globals = liveGlobals();
    if (running || callback == nullptr || globals == nullptr)
        return false;
    last = this;
    runGuarded(running, callback, this);
    return true;
}

bool CustomWidget::_mouseDownTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__downRunning, __mouseDownCallback,
                     globals != nullptr ? globals->lastMouseDownWidget : __noLastWidget);
}

bool CustomWidget::_mouseUpTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__upRunning, __mouseUpCallback,
                     globals != nullptr ? globals->lastMouseUpWidget : __noLastWidget);
}

bool CustomWidget::_mouseOverTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__overRunning, __mouseOverCallback,
                     globals != nullptr ? globals->lastMouseOverWidget : __noLastWidget);
}

bool CustomWidget::_mouseMoveTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__moveRunning, __mouseMoveCallback,
                     globals != nullptr ? globals->lastMouseMoveWidget : __noLastWidget);
}

bool CustomWidget::_mouseOutTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__outRunning, __mouseOutCallback,
                     globals != nullptr ? globals->lastMouseOutWidget : __noLastWidget);
}

bool CustomWidget::_mouseDragTrigger()
{
    Globals* globals = liveGlobals();
    return __trigger(__dragRunning, __mouseDragCallback,
                     globals != nullptr ? globals->lastMouseDragWidget : __noLastWidget);
}

bool CustomWidget::_drawControl()
{
    if (__drawRunning || __drawCallback == nullptr)
        return false;
    aip::Illustrator* facade = aip::Illustrator::instance();
    const int kind = window() != nullptr ? window()->windowType() : 0;
    const aip::Color background =
        facade != nullptr
            ? facade->uiThemeColor(kind == 2 || kind == 4 ? aip::Illustrator::ThemeWindowType_Dialog
                                                          : aip::Illustrator::ThemeWindowType_Panel,
                                   aip::Illustrator::ThemeComponentType_Background)
            : aip::Color(0, 0, 0, 1);
    if (platformWidget() == nullptr)
        return false;
    if (__clearsOnRedraw)
    {
        const aip::Rect ui = _uiFrame();
        const double s = _scale();
        setDrawColor(background);
        cocoa::NSRectFill(cocoa::NSMakeRect(0, 0, ui.size.width * s, ui.size.height * s));
    }
    setDrawColor(aip::Color(0, 0, 0, 1));
    Globals* globals = liveGlobals();
    return __trigger(__drawRunning, __drawCallback,
                     globals != nullptr ? globals->lastDrawWidget : __noLastWidget);
}

} // namespace pui
} // namespace orv
