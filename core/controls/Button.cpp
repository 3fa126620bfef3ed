/*
 * Holds the public handle of a push button. Each constructor creates the platform button only when
 * the plug-in globals exist, and every method goes through __button(), doing nothing or returning
 * a default when the handle is unbound. Text, style, callbacks and image ids pass through the
 * bridge converters; callbacks are cloned before the platform button receives them. The image
 * setters keep the rollover flag already on the button, so only setBackgroundRollover changes it.
 */
#include "core/controls/Button.h"

#include "core/bridge/Converters.h"
#include "core/bridge/ImageIDConverters.h"
#include "core/controls/SVGWithRolloverIDs.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "orv_pui/Sources/Button.h"

namespace orv
{
namespace core
{

Button::Button() : Widget() {}

Button::Button(const Button& other) : Widget(other) {}

Button::Button(const Point& origin, const std::string& title, WindowType type) : Widget()
{
    if (core::globals() == nullptr)
        return;
    // The width is the one that fits the title at height 20 with the text size for the window
    // type.
    const double width = pui::Button::idealWidth(title, 20, __textSizeForWindowType(type));
    _bind(new pui::Button(*__accessImpl(origin), width, title, nullptr));
}

Button::Button(const Point& origin, const std::string& title, double width) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Button(*__accessImpl(origin), width, title, nullptr));
}

Button::Button(const Rect& frame, const std::string& title) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Button(*__accessImpl(frame), title, nullptr));
}

Button::Button(const Rect& frame, const ImageWithRolloverIDs& ids) : Widget()
{
    // A new image button starts with background rollover off; the SVG constructor below does the
    // same.
    if (core::globals() != nullptr)
        _bind(
            new pui::Button(*__accessImpl(frame), __pubImageIDsToIntImageIDs(ids, false), nullptr));
}

Button::Button(const Rect& frame, const SVGWithRolloverIDs& ids, const Size& svgSize) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Button(*__accessImpl(frame), __pubSVGIDsToIntVectorIDs(ids, false), nullptr,
                              aip::Size(*__accessImpl(svgSize))));
}

Button::~Button() {}

Button* Button::clone() const
{
    return new Button(*this);
}

Button* Button::duplicate() const
{
    return _duplicateAs<Button, pui::Button>();
}

Button& Button::operator=(const Button& other)
{
    _assign(other);
    return *this;
}

pui::Button* Button::__button() const
{
    return dynamic_cast<pui::Button*>(_impl());
}

std::string Button::text() const
{
    pui::Button* button = __button();
    return button != nullptr ? button->text() : std::string();
}

void Button::setText(const std::string& text)
{
    if (pui::Button* button = __button())
        button->setText(text);
}

Button::StyleType Button::style() const
{
    pui::Button* button = __button();
    // An unbound button gives style 0, which matches none of the named styles.
    if (button == nullptr)
        return StyleType(0);
    switch (button->style())
    {
    case pui::Button::CancelStyle:
        return CancelStyle;
    case pui::Button::DefaultStyle:
        return DefaultStyle;
    case pui::Button::NormalStyle:
        return NormalStyle;
    default:
        return StyleType(0);
    }
}

void Button::setStyle(StyleType style)
{
    pui::Button* button = __button();
    if (button == nullptr)
        return;
    // Any style other than cancel or default, including 0, becomes normal.
    if (style == CancelStyle)
        button->setStyle(pui::Button::CancelStyle);
    else if (style == DefaultStyle)
        button->setStyle(pui::Button::DefaultStyle);
    else
        button->setStyle(pui::Button::NormalStyle);
}

void Button::click()
{
    if (pui::Button* button = __button())
        button->click();
}

Callback* Button::clickCallback() const
{
    pui::Button* button = __button();
    // Null when the button is unbound or when the stored callback is not a public Callback.
    return button != nullptr ? dynamic_cast<Callback*>(button->clickCallback()) : nullptr;
}

void Button::setClickCallback(const Callback& callback)
{
    if (pui::Button* button = __button())
        button->setClickCallback(__pubCallbackToIntCallback(callback));
}

void Button::doubleClick()
{
    if (pui::Button* button = __button())
        button->doubleClick();
}

Callback* Button::doubleClickCallback() const
{
    pui::Button* button = __button();
    return button != nullptr ? dynamic_cast<Callback*>(button->doubleClickCallback()) : nullptr;
}

void Button::setDoubleClickCallback(const Callback& callback)
{
    if (pui::Button* button = __button())
        button->setDoubleClickCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<ImageWithRolloverIDs> Button::imageIDs() const
{
    pui::Button* button = __button();
    // Always returns a new object; an unbound button gives default ids.
    return std::unique_ptr<ImageWithRolloverIDs>(new ImageWithRolloverIDs(
        button != nullptr ? __intImageIDsToPubImageIDs(button->allImageIDs())
                          : ImageWithRolloverIDs()));
}

void Button::setImageIDs(const ImageWithRolloverIDs& ids)
{
    if (pui::Button* button = __button())
        button->setAllImageIDs(__pubImageIDsToIntImageIDs(ids, button->allImageIDs().flag));
}

std::unique_ptr<SVGWithRolloverIDs> Button::svgIDs() const
{
    pui::Button* button = __button();
    return std::unique_ptr<SVGWithRolloverIDs>(
        new SVGWithRolloverIDs(button != nullptr ? __intVectorIDsToPubSVGIDs(button->allVectorIDs())
                                                 : SVGWithRolloverIDs()));
}

void Button::setSVGIDs(const SVGWithRolloverIDs& ids)
{
    if (pui::Button* button = __button())
        button->setAllVectorIDs(__pubSVGIDsToIntVectorIDs(ids, button->allVectorIDs().flag));
}

bool Button::backgroundRollover() const
{
    pui::Button* button = __button();
    return button != nullptr && __backgroundRollover(*button);
}

void Button::setBackgroundRollover(bool rollover)
{
    // The rollover helpers take the image mix-in, so the button is used through that base type.
    if (pui::ImageWidget* button = __button())
        __setBackgroundRollover(*button, rollover);
}

double Button::idealWidth(const std::string& text, double height, WindowType type)
{
    // Static: it needs no bound button, only the text and the window type's text size.
    return pui::Button::idealWidth(text, height, __textSizeForWindowType(type));
}

double Button::idealHeight(const std::string& text, double width, WindowType type)
{
    return pui::Button::idealHeight(text, width, __textSizeForWindowType(type));
}

} // namespace core
} // namespace orv
