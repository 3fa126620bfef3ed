/*
 * Gives a pop-up button its menu items, its selection and its look. Each item sits in a slot; a
 * forgotten item leaves an empty place that the accessors drop before answering, shifting the
 * selected index with it. The selection is an index, -1 for none. A mouse-down takes the pending
 * choice and, for a live, enabled, non-separator item, selects it and performs a click.
 */
#include "platform/cocoa/PopUpButton.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Color.h"

namespace cocoa
{

void MenuItem::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, MenuItem, __title, __enabled, __separator);
}

MenuItem* MenuItem::separatorItem()
{
    // A separator has an empty title and is disabled, so mouseDown never selects it and
    // indexOfItemWithTitle skips it.
    MenuItem* item = new MenuItem(std::string());
    item->__separator = true;
    item->__enabled = false;
    return item;
}

void PopUpButtonCell::__layout(Layout& layout) const
{
    ButtonCell::__layout(layout);
    ORV_LAYOUT(layout, PopUpButtonCell);
}

void PopUpButtonCell::drawBezelWithFrame(NSRect frame, View*)
{
    Color::whiteColor()->set();
    NSRectFill(frame);
    Color::colorWithDeviceWhite(0.55, 1)->set();
    NSFrameRect(frame);
    // The arrow's centre sits 10 points in from the right edge, inside the 20 points
    // titleRectForBounds leaves free there.
    const double cx = NSMaxX(frame) - 10;
    const double cy = NSMidY(frame);
    BezierPath arrow;
    // Pointing down in the flipped button.
    arrow.moveToPoint(NSMakePoint(cx - 4, cy - 2));
    arrow.lineToPoint(NSMakePoint(cx, cy + 2));
    arrow.lineToPoint(NSMakePoint(cx + 4, cy - 2));
    Color::colorWithDeviceWhite(0.3, 1)->setStroke();
    arrow.stroke();
}

NSRect PopUpButtonCell::drawTitle(const AttributedString& title, NSRect frame, View*)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    Font* font = title.font != nullptr ? title.font : Font::systemFontOfSize(13);
    const double height = font->lineHeight();
    const NSRect line = NSMakeRect(frame.origin.x, frame.origin.y + (frame.size.height - height) / 2,
                                   frame.size.width, height);
    // Without a current context nothing is drawn, but the line's rect is still answered.
    if (context != nullptr)
        context->drawText(title.string, line, font, title.hasColor ? title.color : RGBA{},
                          TextAlignmentLeft, false);
    return line;
}

NSRect PopUpButtonCell::titleRectForBounds(NSRect bounds) const
{
    // Leaves 6 points on the left and 20 on the right for the arrow: bounds 100 wide give a title
    // from x 6 to x 80.
    return NSMakeRect(bounds.origin.x + 6, bounds.origin.y, bounds.size.width - 26, bounds.size.height);
}

void PopUpButton::__holdings(Holdings& holdings) const
{
    Button::__holdings(holdings);
    for (const std::unique_ptr<ItemSlot>& item : __items)
        holdings.slot(*item, "PopUpButton::__items");
}

void PopUpButton::__layout(Layout& layout) const
{
    Button::__layout(layout);
    ORV_LAYOUT(layout, PopUpButton, __pullsDown, __autoenables, __items, __selected,
               __pendingChoice, __openings);
}

PopUpButton::PopUpButton(NSRect frame, bool pullsDown)
    : Button(frame), __pullsDown(pullsDown), __autoenables(true), __selected(-1),
      __pendingChoice(-1), __openings(0)
{
}

PopUpButton::~PopUpButton()
{
    removeAllItems();
}

long PopUpButton::numberOfItems() const
{
    __dropEmptyPlaces();
    return long(__items.size());
}

MenuItem* PopUpButton::itemAtIndex(long index) const
{
    __dropEmptyPlaces();
    return index >= 0 && index < long(__items.size()) ? __items[size_t(index)]->get() : nullptr;
}

long PopUpButton::indexOfItemWithTitle(const std::string& title) const
{
    __dropEmptyPlaces();
    for (size_t i = 0; i < __items.size(); ++i)
    {
        const MenuItem* item = __items[i]->get();
        if (!item->isSeparatorItem() && item->title() == title)
            return long(i);
    }
    return -1;
}

// Walks backward so an erase never shifts a place not yet looked at. With four items, the second
// empty and the fourth selected, the selection becomes 2; had the second been selected, it becomes
// -1.
void PopUpButton::__dropEmptyPlaces() const
{
    PopUpButton* self = const_cast<PopUpButton*>(this);
    for (size_t i = __items.size(); i-- > 0;)
        if (__items[i]->get() == nullptr)
        {
            __items.erase(__items.begin() + long(i));
            if (self->__selected == long(i))
                self->__selected = -1;
            else if (self->__selected > long(i))
                --self->__selected;
        }
}

// When the slot refuses the item, the slot is dropped here and nothing is appended.
bool PopUpButton::__append(MenuItem* item, const Provenance& handedIn)
{
    auto slot = std::make_unique<ItemSlot>(this, "an item of a pop-up button");
    if (!slot->set(item, handedIn))
        return false;
    // A forgotten item leaves the menu at once; a pop-up of closed code is not called again.
    slot->whenForgotten(
        [this]
        {
            if (Census::isClosed(this))
                return;
            __dropEmptyPlaces();
            setNeedsDisplay(true);
        });
    __items.push_back(std::move(slot));
    return true;
}

void PopUpButton::addItemWithTitle(const std::string& title)
{
    // A title appears once: indexOfItemWithTitle has already dropped empty places, so its index
    // fits __items. With A, B, C and C selected, adding A removes index 0, the selection becomes 1
    // (still C), and A comes back at index 2.
    const long existing = indexOfItemWithTitle(title);
    if (existing >= 0)
    {
        __items.erase(__items.begin() + existing);
        if (__selected == existing)
            __selected = -1;
        else if (__selected > existing)
            --__selected;
    }
    MenuItem* item = new MenuItem(title);
    __append(item, Provenance());
    item->release();
    // Only a pop-up with nothing selected takes the new item; a pull-down never selects on adding.
    if (__selected < 0 && !__pullsDown)
        __selected = long(__items.size()) - 1;
    setNeedsDisplay(true);
}

void PopUpButton::addItem(MenuItem* item)
{
    if (item == nullptr)
        return;
    __dropEmptyPlaces();
    // Records the caller's return address as the item's provenance; a refused item is not added
    // and the selection stays.
    if (!__append(item, Provenance::here(__builtin_return_address(0))))
        return;
    // As with addItemWithTitle: a pop-up shows its first item until another is chosen.
    if (__selected < 0 && !__pullsDown && !item->isSeparatorItem())
        __selected = long(__items.size()) - 1;
    setNeedsDisplay(true);
}

void PopUpButton::removeAllItems()
{
    __items.clear();
    __selected = -1;
    setNeedsDisplay(true);
}

void PopUpButton::selectItemAtIndex(long index)
{
    __dropEmptyPlaces();
    // -1 is allowed and clears the selection; any other index outside the items is ignored.
    if (index < -1 || index >= long(__items.size()))
        return;
    __selected = index;
    setNeedsDisplay(true);
}

void PopUpButton::selectItemWithTitle(const std::string& title)
{
    const long index = indexOfItemWithTitle(title);
    if (index >= 0)
        selectItemAtIndex(index);
}

std::string PopUpButton::titleOfSelectedItem() const
{
    MenuItem* item = itemAtIndex(__selected);
    return item != nullptr ? item->title() : std::string();
}

void PopUpButton::mouseDown(Event*)
{
    if (!isEnabled())
        return;
    ++__openings;
    const long choice = __pendingChoice;
    // The pending choice is used up by this press whether or not it selects anything.
    __pendingChoice = -1;
    MenuItem* item = itemAtIndex(choice);
    if (item == nullptr || item->isSeparatorItem() || !item->isEnabled())
        return;
    selectItemAtIndex(choice);
    // Selected before performClick, so anything the click runs finds the new selection in place.
    performClick(this);
}

Cell* PopUpButton::cellClass() const
{
    return new PopUpButtonCell;
}

MenuItem::~MenuItem() = default;

} // namespace cocoa
