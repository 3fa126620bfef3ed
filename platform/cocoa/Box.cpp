#include "platform/cocoa/Box.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"

namespace cocoa
{

namespace
{

Font* fontOrSystem(Font* font)
{
    return font != nullptr ? font : Font::systemFontOfSize(13);
}

} // namespace

void BoxTitleCell::drawInteriorWithFrame(NSRect frame, View* view)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr || __title.string.empty())
        return;
    Font* font = fontOrSystem(__title.font);
    const double height = font->lineHeight();
    const bool flipped = view != nullptr && view->isFlipped();
    const double top = flipped ? frame.origin.y : frame.origin.y + frame.size.height - height;
    context->drawText(__title.string, NSMakeRect(frame.origin.x, top, frame.size.width, height),
                      font, __title.hasColor ? __title.color : RGBA{}, TextAlignmentLeft, false);
}

NSSize BoxTitleCell::cellSizeForBounds(NSRect) const
{
    Font* font = fontOrSystem(__title.font);
    return NSMakeSize(font->widthOfString(__title.string), font->lineHeight());
}

Box::Box(NSRect frame) : View(frame), __boxType(0), __titleCell(new BoxTitleCell) {}

Box::~Box()
{
    releaseAndClear(__titleCell);
}

void Box::setTitle(const std::string& title)
{
    __title = title;
    AttributedString text = __titleCell->attributedStringValue();
    text.string = title;
    __titleCell->setAttributedStringValue(text);
    setNeedsDisplay(true);
}

void Box::drawRect(NSRect)
{
    Color::colorWithDeviceWhite(0.6, 1)->set();
    NSFrameRect(bounds());
    __titleCell->drawInteriorWithFrame(NSInsetRect(bounds(), 8, 0), this);
}

} // namespace cocoa
