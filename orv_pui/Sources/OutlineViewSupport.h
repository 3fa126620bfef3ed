// What the three platform outline views (multi-column tree, multi-column list, tree) do alike
// with their Cocoa objects: the item map, column widths in interface points, the scroller.
#pragma once

#include "aip/values/Rect.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/ScrollView.h"
#include "utils/Map.h"

#include <string>
#include <vector>

namespace orv
{
namespace pui
{

// Lets go of every item (the outline view and the cells keep what they still use).
template <class Item> void releaseOutlineItems(utils::Map<std::string, Item*>& items)
{
    for (auto& entry : items)
        if (entry.second != nullptr)
            entry.second->release();
    items.clear();
}

// Whether the map still holds this very item: its row is then one the view shows.
template <class Item>
bool holdsOutlineItem(const utils::Map<std::string, Item*>& items, const Item* item)
{
    Item* found = nullptr;
    return item != nullptr && items.find(item->idPath(), found) && found == item;
}

// The host's interface scale factor (1 without the host-side facade).
double outlineScale();
// The frame in Cocoa points: each number times the scale, rounded half away from zero.
cocoa::NSRect outlineCocoaFrame(const aip::Rect& frame);

// Each column's width divided by the scale; empty without an outline view.
std::vector<double> outlineColumnWidths(cocoa::OutlineView* outline, double scale);
// |width| × scale for the columns that have a width; the lock plays no part.
void setOutlineColumnWidths(cocoa::OutlineView* outline, const std::vector<double>& widths,
                            double scale);
double outlineScrollerValue(cocoa::ScrollView* scroll);
void setOutlineScrollerValue(cocoa::ScrollView* scroll, double value);
// How far the document is scrolled down, in interface points (Cocoa points divided by the
// scale); setting it scrolls there, clamped to the document.
double outlineScrollOffset(cocoa::ScrollView* scroll, double scale);
void setOutlineScrollOffset(cocoa::ScrollView* scroll, double offset, double scale);

} // namespace pui
} // namespace orv
