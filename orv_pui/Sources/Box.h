// The platform box: a framed box with a title that groups other widgets, or a divider (an
// etched line, horizontal or vertical). Both are drawn by a k9m33mCocoaBox in the theme's
// colours; windows keep them behind every other widget. A framed box's view starts a point
// higher and is a point taller than its frame. They take no input: always enabled.
#pragma once

#include "orv_pui/Sources/Widget.h"

#include <string>

class k9m33mCocoaBox;

namespace orv
{
namespace pui
{

class Box : public Widget
{
public:
    // A framed box.
    Box(const aip::Rect& frame, const std::string& title);
    // A divider: length × 2 (horizontal) or 2 × length (vertical).
    Box(const aip::Point& origin, double length, bool horizontal);
    Box(const Box& other);
    ~Box() override;

    Widget* clone() const override;
    // The view's title (a divider keeps one but never draws it).
    std::string text() const override;
    void setText(const std::string& text) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    // Nothing: the title's font is chosen as it is drawn.
    void _setFont() override;

    virtual bool isLine() const;
    virtual bool horizontal() const;
    virtual bool vertical() const;

    k9m33mCocoaBox* boxView() const;

private:
    void __constructMac(const aip::Rect& frame);

    bool __isLine;
    bool __horizontal;
};

} // namespace pui
} // namespace orv
