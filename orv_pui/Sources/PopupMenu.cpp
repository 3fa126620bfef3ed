/*
 * Wraps a Cocoa pop-up button view as a widget. Each constructor first builds the view in
 * __constructMac, then installs rows through _cleanupAndCopyEntries and _setEntries, and only then
 * selects, so the view already has items to select. EntriesWidget keeps the rows and the stored
 * selection. The overrides here copy each change onto the view, and currentIndex falls back to the
 * stored index while there is no view. The view's action reaches valueChanged through a
 * k9m33mCocoaCallback target, and font menus also hold counted host fonts that the destructor
 * releases.
 */
#include "orv_pui/Sources/PopupMenu.h"

#include "aip/plugin/Illustrator.h"
#include "aip/text/Font.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaPopupMenu.h"
#include "platform/cocoa/PopUpButton.h"
#include "aip/plugin/SharedNames.h"
#include "utils/Numeric.h"

#include <memory>
#include <set>

namespace orv
{
namespace pui
{

// hasEntry checks on this ID keep at most one blank row in a menu.
const std::string __blankEntryID = "ORVBlankEntry";

namespace
{

// Offsets added to a requested frame: the origin moves by (-2, 1) and the width grows by 5; the
// height is not taken from here.
const aip::Rect __sizeCompensationRect(-2, 1, 5, 0);

// Example: origin (10, 20) with width 100 gives (8, 21, 105, 21); the height is always 21.
aip::Rect frameFor(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x + __sizeCompensationRect.origin.x,
                     origin.y + __sizeCompensationRect.origin.y,
                     width + __sizeCompensationRect.size.width, 21);
}

// Falls back to 1.0 when there is no host facade instance.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

} // namespace

// Both widget bases get the same compensated frame, and the compensation is recorded before the
// view is built.
PopupMenu::PopupMenu(const aip::Point& origin, double width)
    : Widget(PopupMenuType, frameFor(origin, width), std::string()),
      EntriesWidget(PopupMenuType, frameFor(origin, width), std::string())
{
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(frameFor(origin, width));
}

// Rows go onto the view before the index is selected, since selectItemAtIndex needs the items
// present.
PopupMenu::PopupMenu(const aip::Point& origin, double width,
                     const utils::Vector<BaseEntryData*>& rows, int32_t index)
    : PopupMenu(origin, width)
{
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    setCurrentIndex(index);
}

PopupMenu::PopupMenu(const aip::Point& origin, double width,
                     const utils::Vector<BaseEntryData*>& rows, const std::string& entryID)
    : PopupMenu(origin, width)
{
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    setCurrentID(entryID);
}

// The view is built before the rows are copied so that _setEntries finds it; null rows of the
// original are not cloned.
PopupMenu::PopupMenu(const PopupMenu& other)
    : Widget(PopupMenuType, other._uiFrame(), other.text()),
      EntriesWidget(PopupMenuType, other._uiFrame(), other.text()), ValueChangedWidget()
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    utils::Vector<BaseEntryData*> clones;
    for (BaseEntryData* row : *other.entries())
        if (row != nullptr)
            clones.push_back(row->clone());
    _cleanupAndCopyEntries(clones, true);
    _setEntries();
    setCurrentIndex(other.currentIndex());
    if (other.valueChangedCallback() != nullptr)
        setValueChangedCallback(other.valueChangedCallback()->clone());
    // The cloned rows point to the same fonts: the copy holds them too, so that it outlives
    // the original safely.
    for (aip::Font* font : other.__fonts)
        __fonts.push_back(aip::Font::acquire(font));
}

// Clears the view's pointer back to this widget before the widget goes, then gives back one count
// per held font.
PopupMenu::~PopupMenu()
{
    if (k9m33mCocoaPopupMenu* view = popupView())
        view->setPopupMenuWidget(nullptr);
    for (aip::Font* font : __fonts)
        if (font != nullptr)
            font->release();
}

// The zero origin and width are never shown; the popup only carries rows and index 0.
PopupMenu* PopupMenu::FlyoutMenu(const utils::Vector<BaseEntryData*>& rows)
{
    return new PopupMenu(aip::Point(0, 0), 0, rows, 0);
}

// The font from fontWithName or acquireDefault is released once the popup exists, because the
// popup holds counts only on fonts from allFonts.
PopupMenu* PopupMenu::FontMenu(const aip::Point& origin, double width,
                               const std::string& fontName)
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    aip::Font* font = facade != nullptr ? facade->fontWithName(fontName) : nullptr;
    if (font == nullptr)
        font = aip::Font::acquireDefault();
    PopupMenu* popup = FontMenu(origin, width, font);
    if (font != nullptr)
        font->release();
    return popup;
}

// Fonts are matched by name alone. If allFonts returns A, B, A, the rows are A and B and the
// second A is released at once. If no name matches, selectedID stays empty.
PopupMenu* PopupMenu::FontMenu(const aip::Point& origin, double width, aip::Font* font)
{
    aip::Font* selected = font != nullptr ? font : aip::Font::acquireDefault();
    const std::string selectedName = selected != nullptr ? selected->name() : std::string();
    std::set<std::string> names;
    std::vector<aip::Font*> kept;
    utils::Vector<BaseEntryData*> rows;
    std::string selectedID;
    aip::Illustrator* facade = aip::Illustrator::instance();
    // The unique_ptr deletes only the vector; the fonts inside are kept or released one by one in
    // the loop.
    std::unique_ptr<utils::Vector<aip::Font*>> list(facade != nullptr ? facade->allFonts() : nullptr);
    if (list)
        for (aip::Font* each : *list)
        {
            if (each == nullptr)
                continue;
            const std::string name = each->name();
            if (!names.insert(name).second)
            {
                each->release();
                continue;
            }
            if (selected != nullptr && name == selectedName)
                selectedID = name;
            kept.push_back(each);
            rows.push_back(new EntryData<aip::Font*>(name, name, false, true, each));
        }
    // Releases the default font only when it was acquired here, leaving the caller's count on a
    // passed font untouched.
    if (selected != nullptr && selected != font)
        selected->release();
    PopupMenu* popup = new PopupMenu(origin, width, rows, selectedID);
    // The rows' counts are the popup's from now on; it gives them back when it goes.
    popup->__fonts = kept;
    return popup;
}

k9m33mCocoaPopupMenu* PopupMenu::popupView() const
{
    return dynamic_cast<k9m33mCocoaPopupMenu*>(platformWidget());
}

// The frame is scaled by the UI factor and rounded, so a width of 105 at scale 2 becomes 210. The
// creation count is released right after _setView.
void PopupMenu::__constructMac(const aip::Rect& frame)
{
    const double s = scaling();
    auto* view = new k9m33mCocoaPopupMenu(
        cocoa::NSMakeRect(double(utils::round(frame.origin.x * s)), double(utils::round(frame.origin.y * s)),
                          double(utils::round(frame.size.width * s)), double(utils::round(frame.size.height * s))),
        false);
    _setView(view);
    view->release();
    view->setPopupMenuWidget(this);
    view->setFont(panelPlainFontMac());
    // With autoenabling off, each item keeps the enabled flag copied from its row.
    view->setAutoenablesItems(false);
    view->setFocusRingType(1);
    _setupValueChangedCallback();
}

// When the view exists, its selection wins over the stored index.
int32_t PopupMenu::currentIndex() const
{
    k9m33mCocoaPopupMenu* view = popupView();
    return view != nullptr ? int32_t(view->indexOfSelectedItem()) : __storedIndex();
}

// The base checks the index first; the view changes only when the index is accepted, and no
// callback runs.
bool PopupMenu::setCurrentIndex(int32_t index)
{
    const bool accepted = EntriesWidget::setCurrentIndex(index);
    if (accepted)
        if (k9m33mCocoaPopupMenu* view = popupView())
            view->selectItemAtIndex(index);
    return accepted;
}

// After the base accepts the value, setText also selects the item with that title on the view.
bool PopupMenu::setCurrentValue(const std::string& value)
{
    if (!EntriesWidget::setCurrentValue(value))
        return false;
    setText(value);
    return true;
}

void PopupMenu::_setEntries()
{
    EntriesWidget::_setEntries();
    k9m33mCocoaPopupMenu* view = popupView();
    if (view == nullptr)
        return;
    view->removeAllItems();
    for (BaseEntryData* row : *entries())
    {
        if (row == nullptr)
            continue;
        // A separator row still gets an item, so the item positions after it keep matching the
        // rows.
        if (row->value() == aip::menuItemSeparator)
        {
            cocoa::MenuItem* separator = cocoa::MenuItem::separatorItem();
            view->addItem(separator);
            separator->release();
            continue;
        }
        // Appended by place, never found again by title: rows of equal values keep their own
        // items, and item k stays row k.
        cocoa::MenuItem* item = new cocoa::MenuItem(row->value());
        item->setEnabled(row->enabled());
        view->addItem(item);
        item->release();
    }
}

// Empties the view after the base swaps the rows, so stale items do not stay until _setEntries
// refills it.
void PopupMenu::_cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    EntriesWidget::_cleanupAndCopyEntries(rows, deleteOld);
    if (k9m33mCocoaPopupMenu* view = popupView())
        view->removeAllItems();
}

Widget* PopupMenu::clone() const
{
    return new PopupMenu(*this);
}

std::string PopupMenu::text() const
{
    k9m33mCocoaPopupMenu* view = popupView();
    return view != nullptr ? view->titleOfSelectedItem() : std::string();
}

void PopupMenu::setText(const std::string& text)
{
    Widget::setText(text);
    if (k9m33mCocoaPopupMenu* view = popupView())
        view->selectItemWithTitle(text);
}

void PopupMenu::valueChanged()
{
    ValueChangedWidget::valueChanged();
}

// Appends the blank row only if it is missing, then selects it by entry ID.
void PopupMenu::selectUnknownEntry()
{
    if (!hasEntry(__blankEntryID))
        pushEntry(new EntryData<void*>(__blankEntryID, std::string(), false, true, nullptr));
    setCurrentID(__blankEntryID);
}

// The selection always returns to row 0, whether or not a blank row was present.
void PopupMenu::deselectUnknownEntry()
{
    if (hasEntry(__blankEntryID))
        delete removeEntry(__blankEntryID);
    setCurrentIndex(0);
}

bool PopupMenu::hasFocus() const
{
    k9m33mCocoaPopupMenu* view = popupView();
    return view != nullptr && view->hasFocus();
}

// The stored selection is captured before attaching. It is then re-applied with the entry ID
// first, then a non-negative index, then a non-empty value.
void PopupMenu::_addToWindow(Window* window)
{
    const std::string id = __storedID();
    const std::string value = __storedValue();
    const int32_t index = __storedIndex();
    Widget::_addToWindow(window);
    if (!id.empty())
        setCurrentID(id);
    else if (index >= 0)
        setCurrentIndex(index);
    else if (!value.empty())
        setCurrentValue(value);
}

void PopupMenu::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    k9m33mCocoaPopupMenu* view = popupView();
    if (view == nullptr)
        return;
    // Any earlier target is unhooked and released, so the view holds a single target that calls
    // this popup's valueChanged.
    if (__valueChangedTarget != nullptr)
    {
        __valueChangedTarget->setCallback(nullptr);
        cocoa::releaseAndClear(__valueChangedTarget);
    }
    __valueChangedTarget = new k9m33mCocoaCallback(
        new utils::__Callback<PopupMenu>(this, &PopupMenu::valueChanged));
    view->setTarget(__valueChangedTarget);
    view->setAction(cocoa::selector(&k9m33mCocoaCallback::execute));
}

} // namespace pui
} // namespace orv
