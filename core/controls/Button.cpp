#include "core/controls/Button.h"

#include "core/bridge/Converters.h"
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

namespace
{

pui::ImageWidget::ImageIDs platformImageIDs(const ImageWithRolloverIDs& ids, bool flag)
{
    pui::ImageWidget::ImageIDs result;
    for (int i = 0; i < 10; ++i)
    {
        result.ids[i] = ids.ids[i];
        result.ids[10 + i] = ids.rolloverIDs[i];
    }
    result.flag = flag;
    return result;
}

pui::ImageWidget::VectorIDs platformVectorIDs(const SVGWithRolloverIDs& ids, bool flag)
{
    return pui::ImageWidget::VectorIDs(ids.lightID, ids.darkID, ids.lightRolloverID, ids.darkRolloverID, flag);
}

} // namespace

Button::Button() : Widget() {}

Button::Button(const Button& other) : Widget(other) {}

Button::Button(const Point& origin, const std::string& title, WindowType type) : Widget()
{
    if (core::globals() == nullptr)
        return;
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
    if (core::globals() != nullptr)
        _bind(new pui::Button(*__accessImpl(frame), platformImageIDs(ids, false), nullptr));
}

Button::Button(const Rect& frame, const SVGWithRolloverIDs& ids, const Size& svgSize) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Button(*__accessImpl(frame), platformVectorIDs(ids, false), nullptr,
                              aip::Size(*__accessImpl(svgSize))));
}

Button::~Button() {}

Button* Button::clone() const
{
    return new Button(*this);
}

Button* Button::duplicate() const
{
    pui::Button* button = __button();
    if (button == nullptr)
        return nullptr;
    return static_cast<Button*>(_duplicated(new Button(), new pui::Button(*button)));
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
    std::unique_ptr<ImageWithRolloverIDs> result(new ImageWithRolloverIDs());
    if (pui::Button* button = __button())
    {
        const pui::ImageWidget::ImageIDs ids = button->allImageIDs();
        for (int i = 0; i < 10; ++i)
        {
            result->ids[i] = ids.ids[i];
            result->rolloverIDs[i] = ids.ids[10 + i];
        }
    }
    return result;
}

void Button::setImageIDs(const ImageWithRolloverIDs& ids)
{
    if (pui::Button* button = __button())
        button->setAllImageIDs(platformImageIDs(ids, button->allImageIDs().flag));
}

std::unique_ptr<SVGWithRolloverIDs> Button::svgIDs() const
{
    std::unique_ptr<SVGWithRolloverIDs> result(new SVGWithRolloverIDs());
    if (pui::Button* button = __button())
    {
        const pui::ImageWidget::VectorIDs ids = button->allVectorIDs();
        *result = SVGWithRolloverIDs(ids.light, ids.lightOver, ids.dark, ids.darkOver);
    }
    return result;
}

void Button::setSVGIDs(const SVGWithRolloverIDs& ids)
{
    if (pui::Button* button = __button())
        button->setAllVectorIDs(platformVectorIDs(ids, button->allVectorIDs().flag));
}

bool Button::backgroundRollover() const
{
    pui::Button* button = __button();
    return button != nullptr && (button->allImageIDs().flag || button->allVectorIDs().flag);
}

void Button::setBackgroundRollover(bool rollover)
{
    pui::Button* button = __button();
    if (button == nullptr)
        return;
    pui::ImageWidget::ImageIDs images = button->allImageIDs();
    images.flag = rollover;
    button->setAllImageIDs(images);
    pui::ImageWidget::VectorIDs vectors = button->allVectorIDs();
    vectors.flag = rollover;
    button->setAllVectorIDs(vectors);
}

double Button::idealWidth(const std::string& text, double height, WindowType type)
{
    return pui::Button::idealWidth(text, height, __textSizeForWindowType(type));
}

double Button::idealHeight(const std::string& text, double width, WindowType type)
{
    return pui::Button::idealHeight(text, width, __textSizeForWindowType(type));
}

} // namespace core
} // namespace orv
