/*
 * Builds and drives Box widgets on the Cocoa side. Each constructor works out the view frame,
 * records the matching size compensation with the Widget base, creates the k9m33mCocoaBox in
 * __constructMac, and then sets the title. The view holds a pointer back to its Box, set when the
 * view is built and cleared in the destructor. The title is stored in the view, so text() reads it
 * back from there.
 */
#include "orv_pui/Sources/Box.h"

#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/UITheme.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaBox.h"

namespace orv
{
namespace pui
{

namespace
{

// A framed box gains a point below its origin and a point in height: (10, 20, 100, 50) becomes
// (10, 19, 100, 51). Dividers get no compensation.
const aip::Rect __sizeCompensationRectBox(0, -1, 0, 1);
const aip::Rect __sizeCompensationRectLine(0, 0, 0, 0);

aip::Rect boxFrame(const aip::Rect& frame)
{
    return aip::Rect(frame.origin.x + __sizeCompensationRectBox.origin.x,
                     frame.origin.y + __sizeCompensationRectBox.origin.y,
                     frame.size.width + __sizeCompensationRectBox.size.width,
                     frame.size.height + __sizeCompensationRectBox.size.height);
}

aip::Rect lineFrame(const aip::Point& origin, double length, bool horizontal)
{
    // Dividers are always 2 thick. For example, origin (5, 5), length 80, horizontal gives (5, 5,
    // 80, 2); vertical gives (5, 5, 2, 80).
    return aip::Rect(origin.x, origin.y, horizontal ? length : 2, horizontal ? 2 : length);
}

} // namespace

Box::Box(const aip::Rect& frame, const std::string& title)
    : Widget(BoxType, boxFrame(frame), title), __isLine(false), __horizontal(false)
{
    _setSizeCompensation(__sizeCompensationRectBox);
    __constructMac(boxFrame(frame));
    setText(title);
}

Box::Box(const aip::Point& origin, double length, bool horizontal)
    : Widget(BoxType, lineFrame(origin, length, horizontal), std::string()), __isLine(true),
      __horizontal(horizontal)
{
    _setSizeCompensation(__sizeCompensationRectLine);
    __constructMac(lineFrame(origin, length, horizontal));
    setText(std::string());
}

// Builds a new view from other's _uiFrame() and compensation. The frame is passed unchanged rather
// than through boxFrame, so the offset is not added a second time.
Box::Box(const Box& other)
    : Widget(BoxType, other._uiFrame(), other.text()), __isLine(other.__isLine),
      __horizontal(other.__horizontal)
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    setText(other.text());
}

Box::~Box()
{
    // Clears the view's pointer back to this Box before the Box is destroyed.
    if (k9m33mCocoaBox* view = boxView())
        view->setBoxWidget(nullptr);
}

Widget* Box::clone() const
{
    return new Box(*this);
}

k9m33mCocoaBox* Box::boxView() const
{
    return dynamic_cast<k9m33mCocoaBox*>(platformWidget());
}

void Box::__constructMac(const aip::Rect& frame)
{
    uiThemeAcquireSuite();
    k9m33mCocoaBox* view = new k9m33mCocoaBox(_cocoaFrame(frame));
    _setView(view);
    view->release();
    view->setBoxWidget(this);
    view->setBoxType(4);
}

std::string Box::text() const
{
    k9m33mCocoaBox* view = boxView();
    return view != nullptr ? view->title() : std::string();
}

void Box::setText(const std::string& text)
{
    // The text is kept in the Widget base as well as in the view, where it is shown after
    // interfaceText converts it.
    Widget::setText(text);
    if (k9m33mCocoaBox* view = boxView())
        view->setTitle(interfaceText(text));
}

bool Box::enabled() const
{
    return true;
}

// A box takes no input, so enabled() stays true and this call is ignored.
void Box::setEnabled(bool) {}

void Box::_setFont() {}

bool Box::isLine() const
{
    return __isLine;
}

bool Box::horizontal() const
{
    return __horizontal;
}

bool Box::vertical() const
{
    return !__horizontal;
}

} // namespace pui
} // namespace orv
