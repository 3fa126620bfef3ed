/*
 * Draws a box's grey frame and, through its title cell, the title's text on one line along the
 * top, and keeps both classes' census hooks in step with their members. The box keeps its title
 * string in __title and copies it into the cell's attributed string. The cell names its font
 * without retaining it and falls back to the 13-point system font when none is named. When the
 * cell's font or the box's cell goes, the font name is cleared or a new cell, made in the box's
 * maker's name, takes over.
 */
#include "platform/cocoa/Box.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Font.h"

namespace cocoa
{

namespace
{

// Null falls back to the system font, so a title whose font was cleared by __letGoOf still draws
// and measures.
Font* fontOrSystem(Font* font)
{
    return font != nullptr ? font : Font::systemFontOfSize(13);
}

} // namespace

void BoxTitleCell::__holdings(Holdings& holdings) const
{
    Cell::__holdings(holdings);
    // Listed as named, not retained, matching __letGoOf, which only clears the pointer.
    holdings.names(__title.font, "BoxTitleCell::__title");
}

void BoxTitleCell::__layout(Layout& layout) const
{
    Cell::__layout(layout);
    ORV_LAYOUT(layout, BoxTitleCell, __title);
}

size_t BoxTitleCell::__letGoOf(const Going& going)
{
    size_t let = Cell::__letGoOf(going);
    if (going.goes(__title.font))
    {
        __title.font = nullptr;
        ++let;
    }
    return let;
}

void BoxTitleCell::drawInteriorWithFrame(NSRect frame, View* view)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr || __title.string.empty())
        return;
    Font* font = fontOrSystem(__title.font);
    const double height = font->lineHeight();
    const bool flipped = view != nullptr && view->isFlipped();
    // In a flipped view y grows downward, so the line starts at the frame's origin; otherwise it
    // starts one line height below the top: a frame at y 0, 20 high, with a 16-point line draws at
    // y 4.
    const double top = flipped ? frame.origin.y : frame.origin.y + frame.size.height - height;
    context->drawText(__title.string, NSMakeRect(frame.origin.x, top, frame.size.width, height),
                      font, __title.hasColor ? __title.color : RGBA{}, TextAlignmentLeft, false);
}

NSSize BoxTitleCell::cellSizeForBounds(NSRect) const
{
    Font* font = fontOrSystem(__title.font);
    return NSMakeSize(font->widthOfString(__title.string), font->lineHeight());
}

void Box::__holdings(Holdings& holdings) const
{
    View::__holdings(holdings);
    holdings.retains(__titleCell, "Box::__titleCell");
}

void Box::__layout(Layout& layout) const
{
    View::__layout(layout);
    ORV_LAYOUT(layout, Box, __title, __boxType, __titleCell);
}

Box::Box(NSRect frame) : View(frame), __boxType(0), __titleCell(new BoxTitleCell) {}

size_t Box::__letGoOf(const Going& going)
{
    size_t let = View::__letGoOf(going);
    if (going.goes(__titleCell))
    {
        // The new cell, made in the box's maker's name, shows the box's title; the old one's
        // attributes are read only while it may be called.
        BoxTitleCell* made;
        {
            // The scope closes before anything else, so only the cell's creation runs in the
            // maker's name.
            OwnerScope maker(madeBy());
            made = new BoxTitleCell;
        }
        AttributedString title;
        // When the old cell may not be called, its font and colour are lost and the new cell
        // starts from the box's plain title.
        if (going.mayCall())
            title = __titleCell->attributedStringValue();
        title.string = __title;
        // The copied font may itself be going; it is dropped so the new cell never names it.
        if (going.goes(title.font))
            title.font = nullptr;
        made->setAttributedStringValue(title);
        releaseOrKeep(__titleCell);
        __titleCell = made;
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

Box::~Box()
{
    releaseAndClear(__titleCell);
}

void Box::setTitle(const std::string& title)
{
    __title = title;
    // Only the text is swapped, so the font and colour already set on the cell stay.
    AttributedString text = __titleCell->attributedStringValue();
    text.string = title;
    __titleCell->setAttributedStringValue(text);
    setNeedsDisplay(true);
}

void Box::drawRect(NSRect)
{
    Color::colorWithDeviceWhite(0.6, 1)->set();
    NSFrameRect(bounds());
    // The title draws in the cell's maker's name, 8 points in from each side of the bounds.
    OwnerScope maker(__titleCell->madeBy());
    __titleCell->drawInteriorWithFrame(NSInsetRect(bounds(), 8, 0), this);
}

} // namespace cocoa
