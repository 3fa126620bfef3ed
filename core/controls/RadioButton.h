// The public handle of a radio button: a title beside a round mark, or an image that fills the
// button, offering one choice among the buttons of its group (RadioButtonGroup). Every click
// and every state set repairs the group's state; a chosen button stays chosen when clicked.
#pragma once

#include "core/ui/Widget.h"
#include "core/ui/Window.h"

#include <memory>
#include <string>

namespace orv
{
namespace pui
{
class RadioButton;
}

namespace core
{

class Callback;
class ImageWithRolloverIDs;
class RadioButtonGroup;
class SVGWithRolloverIDs;

class RadioButton : public Widget
{
public:
    enum StateType : int32_t
    {
        MixedState = -1,
        OffState = 0,
        OnState = 1
    };

    RadioButton();
    RadioButton(const RadioButton& other);
    // A titled button 22 high, as wide as the title needs at the window type's text size.
    RadioButton(const Point& origin, const std::string& title, WindowType type, StateType state);
    RadioButton(const Point& origin, const std::string& title, double width, StateType state);
    // Image buttons; chosen gives state 1.
    RadioButton(const Rect& frame, const ImageWithRolloverIDs& ids, bool hasBorders, bool chosen);
    RadioButton(const Rect& frame, const SVGWithRolloverIDs& ids, bool hasBorders, bool chosen,
                const Size& svgSize);
    // When the last handle goes, its group link goes first.
    ~RadioButton() override;

    RadioButton* clone() const override;
    // A copy with the same frame, title or images, borders and state and a clone of the click
    // callback, in no group and without a tooltip.
    RadioButton* duplicate() const override;
    // Empty for an image button.
    std::string text() const override;
    void setText(const std::string& text) override;
    using Widget::operator=;
    virtual RadioButton& operator=(const RadioButton& other);
    // The shown state: -1, 0 or 1.
    virtual StateType state() const;
    // Sets the state (-1 and 1 as they are, anything else 0) and repairs the group.
    virtual void setState(StateType state);
    virtual void setChosen(bool chosen);
    virtual bool hasBorders() const;
    // The group the button was last added to (owned by the button's record), or null.
    virtual RadioButtonGroup* group() const;
    // What a click does, without toggling first: the group repair, then the click callback.
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(const Callback& callback);
    virtual std::unique_ptr<ImageWithRolloverIDs> imageIDs() const;
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual std::unique_ptr<SVGWithRolloverIDs> svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);

    static double idealWidth(const std::string& text, double height, WindowType type);

    // The group link in the record (the groups set it).
    RadioButtonGroup* __groupLink() const;
    void __setGroupLink(RadioButtonGroup* group) const;

private:
    pui::RadioButton* __radioButton() const;
};

} // namespace core
} // namespace orv
