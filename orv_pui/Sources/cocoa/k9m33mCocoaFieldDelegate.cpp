/*
 * Turns text field notifications into the widget's value callbacks. Each handler casts the widget
 * to the interface it needs and does nothing when the widget lacks it, so a widget that is only a
 * TextWidget gets no value reports.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaFieldDelegate.h"

#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"
#include "platform/cocoa/ComboBox.h"

k9m33mCocoaFieldDelegate::k9m33mCocoaFieldDelegate(orv::pui::TextWidget* widget) : __widget(widget) {}

void k9m33mCocoaFieldDelegate::controlTextDidChange(cocoa::Object*)
{
    if (auto* changing = dynamic_cast<orv::pui::ValueChangingWidget*>(__widget))
        changing->valueChanging();
}

void k9m33mCocoaFieldDelegate::controlTextDidEndEditing(cocoa::Object*)
{
    if (auto* changed = dynamic_cast<orv::pui::ValueChangedWidget*>(__widget))
        changed->valueChanged();
}

bool k9m33mCocoaFieldDelegate::controlTextViewDoCommandBySelector(cocoa::Object*, cocoa::TextView*,
                                                                  const std::string& selector)
{
    // Returning true tells the field that Tab or Shift-Tab was handled, so the field does not move
    // the focus itself; every other command returns false and keeps its default handling.
    if (selector != "insertTab:" && selector != "insertBacktab:")
        return false;
    return __widget != nullptr && __widget->tabOrder() != nullptr;
}

void k9m33mCocoaFieldDelegate::comboBoxSelectionDidChange(cocoa::Object* comboBox)
{
    auto* box = dynamic_cast<cocoa::ComboBox*>(comboBox);
    // A negative index means nothing is selected, so the field and the widget are left alone.
    if (box == nullptr || box->indexOfSelectedItem() < 0)
        return;
    box->setStringValue(box->objectValueOfSelectedItem());
    if (auto* changed = dynamic_cast<orv::pui::ValueChangedWidget*>(__widget))
        changed->valueChanged();
}
