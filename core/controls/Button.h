// The public handle of a push button: a title or an image (PNG ids with rollover variants, or
// SVG ids) that runs its click callback when clicked. Its style gives it a key equivalent:
// cancel Command-"." (and Escape in dialogs), default Return, normal none.
#pragma once

#include "core/ui/Widget.h"
#include "core/ui/Window.h"

#include <memory>
#include <string>

namespace orv
{
namespace pui
{
class Button;
}

namespace core
{

class Callback;
class ImageWithRolloverIDs;
class SVGWithRolloverIDs;

class Button : public Widget
{
public:
    enum StyleType : int32_t
    {
        CancelStyle = 10,
        DefaultStyle = 20,
        NormalStyle = 30
    };

    Button();
    Button(const Button& other);
    // A text button 21 high, as wide as the title needs at the window type's text size.
    Button(const Point& origin, const std::string& title, WindowType type);
    Button(const Point& origin, const std::string& title, double width);
    Button(const Rect& frame, const std::string& title);
    Button(const Rect& frame, const ImageWithRolloverIDs& ids);
    Button(const Rect& frame, const SVGWithRolloverIDs& ids, const Size& svgSize);
    ~Button() override;

    Button* clone() const override;
    Button* duplicate() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    using Widget::operator=;
    virtual Button& operator=(const Button& other);
    virtual StyleType style() const;
    virtual void setStyle(StyleType style);
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    virtual std::unique_ptr<ImageWithRolloverIDs> imageIDs() const;
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual std::unique_ptr<SVGWithRolloverIDs> svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);

    static double idealWidth(const std::string& text, double height, WindowType type);
    static double idealHeight(const std::string& text, double width, WindowType type);

private:
    pui::Button* __button() const;
};

} // namespace core
} // namespace orv
