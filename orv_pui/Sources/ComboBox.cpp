/*
 * Wraps a Cocoa combo box (a text field with a list of entry values) as an EntriesWidget and a
 * TextWidget. The rows live in EntriesWidget: _setEntries refills the box's items from the row
 * values, and _cleanupAndCopyEntries empties the box whenever the rows are replaced. The selection
 * is read from the box while it exists, and from the stored index otherwise. Each constructor sets
 * the size compensation, builds the box, loads the rows and only then selects. _addToWindow
 * reapplies the stored ID, index or value after the widget joins a window.
 */
#include "orv_pui/Sources/ComboBox.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/OutlineViewSupport.h"
#include "orv_pui/Sources/RowLists.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaComboBox.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaFieldDelegate.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{

namespace
{

// Every frame is widened by this rect, and the same rect is passed to _setSizeCompensation.
const aip::Rect __sizeCompensationRect(0, 0, 3, 0);

// The height is fixed at 21 whatever the caller wants. For example, origin (10, 20) and width 100
// give a frame at (10, 20) that is 103 by 21.
aip::Rect frameFor(const aip::Point& origin, double width)
{
    return aip::Rect(origin.x + __sizeCompensationRect.origin.x,
                     origin.y + __sizeCompensationRect.origin.y,
                     width + __sizeCompensationRect.size.width, 21);
}

orv::aip::Color theme(aip::Illustrator::ThemeComponentType component)
{
    // Colours come from the panel theme; with no instance, a default-constructed colour is used.
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr
               ? facade->uiThemeColor(aip::Illustrator::ThemeWindowType_Panel, component)
               : aip::Color();
}

} // namespace

// Widget is a virtual base, so the frame given to it here is the one used; the other bases get the
// same frame.
ComboBox::ComboBox(const aip::Point& origin, double width)
    : Widget(ComboBoxType, frameFor(origin, width), std::string()),
      EntriesWidget(ComboBoxType, frameFor(origin, width), std::string()),
      TextWidget(ComboBoxType, frameFor(origin, width), std::string(), true)
{
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(frameFor(origin, width));
    // The rows go in before the selection because setCurrentIndex checks the index against them;
    // -1 is then refused and nothing is selected.
    _cleanupAndCopyEntries(utils::Vector<BaseEntryData*>(), true);
    _setEntries();
    setCurrentIndex(-1);
}

ComboBox::ComboBox(const aip::Point& origin, double width,
                   const utils::Vector<BaseEntryData*>& rows, int32_t index)
    : Widget(ComboBoxType, frameFor(origin, width), std::string()),
      EntriesWidget(ComboBoxType, frameFor(origin, width), std::string()),
      TextWidget(ComboBoxType, frameFor(origin, width), std::string(), true)
{
    _setSizeCompensation(__sizeCompensationRect);
    __constructMac(frameFor(origin, width));
    _cleanupAndCopyEntries(rows, true);
    _setEntries();
    setCurrentIndex(index);
}

ComboBox::ComboBox(const ComboBox& other)
    : Widget(ComboBoxType, other._uiFrame(), other.text()),
      EntriesWidget(ComboBoxType, other._uiFrame(), other.text()),
      TextWidget(ComboBoxType, other._uiFrame(), other.text(), true)
{
    _setSizeCompensation(other._sizeCompensation());
    __constructMac(other._uiFrame());
    utils::Vector<BaseEntryData*> clones;
    // The rows are cloned, with null rows skipped, and the copy owns the clones. The callbacks are
    // cloned as well, so the copy reports to callback objects of its own.
    for (BaseEntryData* row : *other.entries())
        if (row != nullptr)
            clones.push_back(row->clone());
    _cleanupAndCopyEntries(clones, true);
    _setEntries();
    setCurrentIndex(other.currentIndex());
    if (other.valueChangedCallback() != nullptr)
        setValueChangedCallback(other.valueChangedCallback()->clone());
    if (other.valueChangingCallback() != nullptr)
        setValueChangingCallback(other.valueChangingCallback()->clone());
}

ComboBox::~ComboBox()
{
    if (k9m33mCocoaComboBox* view = comboBoxView())
    {
        // The delegate goes first, so nothing is reported to a widget being destroyed.
        view->setDelegate(nullptr);
        // A combo box that goes in the middle of an edit leaves no key monitor behind.
        Globals* globals = liveGlobals();
        if (globals != nullptr && globals->comboBoxKeyMonitorWidget == this)
            view->__removeKeypressMonitor();
        view->setComboBoxWidget(nullptr);
    }
}

ComboBox* ComboBox::ComboBoxWithID(const aip::Point& origin, double width,
                                   const utils::Vector<BaseEntryData*>& rows,
                                   const std::string& entryID)
{
    // An ID that is not among the rows gives a negative index, which setCurrentIndex refuses, so
    // nothing is selected.
    return new ComboBox(origin, width, rows, findRowByID(rows, entryID));
}

ComboBox* ComboBox::ComboBoxWithValue(const aip::Point& origin, double width,
                                      const utils::Vector<BaseEntryData*>& rows,
                                      const std::string& value)
{
    // Picks the first row whose value equals the string; when none does, the value is offered as
    // free text through setCurrentValue instead.
    const int32_t index =
        findRow(rows, value, [](const BaseEntryData* row) { return row->value(); });
    ComboBox* box = new ComboBox(origin, width, rows, index);
    if (index < 0)
        box->setCurrentValue(value);
    return box;
}

k9m33mCocoaComboBox* ComboBox::comboBoxView() const
{
    return dynamic_cast<k9m33mCocoaComboBox*>(platformWidget());
}

void ComboBox::__constructMac(const aip::Rect& frame)
{
    k9m33mCocoaComboBox* view = new k9m33mCocoaComboBox(outlineCocoaFrame(frame));
    _setView(view);
    view->release();
    // The view's back pointer to this widget is cleared again in the destructor.
    view->setComboBoxWidget(this);
    view->setFocusRingType(1);
    view->setTextColor(theme(aip::Illustrator::ThemeComponentType_FieldText).toNSColor());
    TextWidget::_constructMac();
    _setupValueChangedCallback();
}

int32_t ComboBox::currentIndex() const
{
    k9m33mCocoaComboBox* view = comboBoxView();
    // Once the box exists, its own selection wins over the stored index.
    return view != nullptr ? int32_t(view->indexOfSelectedItem()) : __storedIndex();
}

bool ComboBox::setCurrentIndex(int32_t index)
{
    // The base checks the range and stores the index before the box is told, so an index out of
    // range changes neither.
    if (!EntriesWidget::setCurrentIndex(index))
        return false;
    if (k9m33mCocoaComboBox* view = comboBoxView())
        view->selectItemAtIndex(index);
    return true;
}

bool ComboBox::setCurrentValue(const std::string& value)
{
    if (!EntriesWidget::setCurrentValue(value))
        return false;
    // The text is set only after the base accepts the value.
    setText(value);
    return true;
}

void ComboBox::_setEntries()
{
    EntriesWidget::_setEntries();
    k9m33mCocoaComboBox* view = comboBoxView();
    if (view == nullptr)
        return;
    // The items are rebuilt from scratch in row order; null rows are skipped and take no item.
    view->removeAllItems();
    for (BaseEntryData* row : *entries())
        if (row != nullptr)
            view->addItemWithObjectValue(row->value());
}

void ComboBox::_cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld)
{
    EntriesWidget::_cleanupAndCopyEntries(rows, deleteOld);
    // Emptying the box here keeps the old values from being listed between the row replacement and
    // the next _setEntries.
    if (k9m33mCocoaComboBox* view = comboBoxView())
        view->removeAllItems();
}

Widget* ComboBox::clone() const
{
    return new ComboBox(*this);
}

std::string ComboBox::text() const
{
    k9m33mCocoaComboBox* view = comboBoxView();
    return view != nullptr ? view->stringValue() : std::string();
}

void ComboBox::setText(const std::string& text)
{
    // Without a view the text is dropped, and text() answers empty.
    if (k9m33mCocoaComboBox* view = comboBoxView())
        view->setStringValue(interfaceText(text));
}

void ComboBox::valueChanged()
{
    ValueChangedWidget::valueChanged();
}

bool ComboBox::hasFocus() const
{
    k9m33mCocoaComboBox* view = comboBoxView();
    return view != nullptr && view->hasFocus();
}

void ComboBox::focus() const
{
    k9m33mCocoaComboBox* view = comboBoxView();
    if (view == nullptr || view->window() == nullptr)
    {
        // With no view or no window, plain Widget focus is used and the delegate stays in place.
        Widget::focus();
        return;
    }
    // Focusing reports no value: the delegate is away meanwhile.
    cocoa::TextFieldDelegate* delegate = view->delegate();
    view->setDelegate(nullptr);
    Widget::focus();
    view->setDelegate(delegate);
}

void ComboBox::_adjustBrightness()
{
    k9m33mCocoaComboBox* view = comboBoxView();
    if (view == nullptr)
        return;
    view->setTextColor(theme(aip::Illustrator::ThemeComponentType_FieldText).toNSColor());
    view->setBackgroundColor(
        theme(aip::Illustrator::ThemeComponentType_FieldBackground).toNSColor());
}

void ComboBox::_addToWindow(Window* window)
{
    // All three are read before joining the window. They are then reapplied in priority order: the
    // ID first, else the index when it is set, else the value when one is stored. With none of
    // them, the box is left as it is.
    const std::string id = __storedID();
    const std::string value = __storedValue();
    const int32_t index = __storedIndex();
    Widget::_addToWindow(window);
    if (!id.empty())
        setCurrentID(id);
    else if (index < 0)
    {
        if (!value.empty())
            setCurrentValue(value);
    }
    else
        setCurrentIndex(index);
}

void ComboBox::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    // Both callback setups install fieldDelegate() as the box's delegate, which the destructor and
    // focus() take away again.
    if (k9m33mCocoaComboBox* view = comboBoxView())
        view->setDelegate(fieldDelegate());
}

void ComboBox::_setupValueChangingCallback()
{
    ValueChangingWidget::_setupValueChangingCallback();
    if (k9m33mCocoaComboBox* view = comboBoxView())
        view->setDelegate(fieldDelegate());
}

} // namespace pui
} // namespace orv
