// The delegate of the framework's text fields: turns the field's edit notifications into the
// widget's value callbacks (each change into valueChanging, the end of editing into
// valueChanged) and takes Tab and Shift-Tab as done while the field belongs to a tab order,
// whose key monitor moves the focus itself.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/TextField.h"

namespace orv
{
namespace pui
{
class TextWidget;
}
} // namespace orv

class k9m33mCocoaFieldDelegate : public cocoa::Object, public cocoa::TextFieldDelegate
{
public:
    // initWithWidget: (not retained: the widget owns the delegate).
    explicit k9m33mCocoaFieldDelegate(orv::pui::TextWidget* widget);

    void controlTextDidChange(cocoa::Object* control) override;
    void controlTextDidEndEditing(cocoa::Object* control) override;
    bool controlTextViewDoCommandBySelector(cocoa::Object* control, cocoa::TextView* textView,
                                            const std::string& selector) override;
    // A pick in a combo box's list: the picked item's text goes into the field, then the
    // value-changed report.
    void comboBoxSelectionDidChange(cocoa::Object* comboBox) override;

    orv::pui::TextWidget* widget() const { return __widget; }

private:
    orv::pui::TextWidget* __widget;
};
