// The platform combo box: a one-line editable field with a list of flat rows, shown by the
// framework's own Cocoa combo box. The person may type any text or pick a row, which puts the
// row's value into the field; each typed change gives a value-changing report, the end of an
// edit or a pick a value-changed report. The field's text and the selected row are separate:
// currentValue() is the text, currentIndex() the row the control has selected.
//
// Its frame is (x, y, width + 3, 21); the 3 points come off again when the frame is read.
#pragma once

#include "aip/values/Point.h"
#include "orv_pui/Sources/EntriesWidget.h"
#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"
#include "orv_pui/Sources/ValueChangingWidget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaComboBox;

namespace orv
{
namespace pui
{

class ComboBox : public EntriesWidget,
                 public TextWidget,
                 public ValueChangedWidget,
                 public ValueChangingWidget
{
public:
    ComboBox(const aip::Point& origin, double width);
    // The rows (pointers, not owned while the flat-row ownership flag is clear), the row at the
    // index selected when it exists.
    ComboBox(const aip::Point& origin, double width, const utils::Vector<BaseEntryData*>& rows,
             int32_t index);
    // The same frame, clones of the rows (owned by the copy), the same selected row and clones
    // of both callbacks.
    ComboBox(const ComboBox& other);
    ~ComboBox() override;

    // New combo boxes (the caller owns them): the first row with the entry ID selected (none
    // when no row has it); the first row with the value selected, else the value shown as
    // free text.
    static ComboBox* ComboBoxWithID(const aip::Point& origin, double width,
                                    const utils::Vector<BaseEntryData*>& rows,
                                    const std::string& entryID);
    static ComboBox* ComboBoxWithValue(const aip::Point& origin, double width,
                                       const utils::Vector<BaseEntryData*>& rows,
                                       const std::string& value);

    // The control's selected row, -1 when none.
    int32_t currentIndex() const override;
    bool setCurrentIndex(int32_t index) override;
    // Any text: it goes into the field; a row with that value counts as the stored value.
    bool setCurrentValue(const std::string& value) override;
    // One item per row, with the row's value.
    void _setEntries() override;
    void _cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld) override;
    Widget* clone() const override;
    // The text in the field.
    std::string text() const override;
    void setText(const std::string& text) override;
    void valueChanged() override;
    bool hasFocus() const override;
    // Takes the focus without a value report.
    void focus() const override;
    void _adjustBrightness() override;
    // The stored selection is applied again once the control is in a window.
    void _addToWindow(Window* window) override;
    void _setupValueChangedCallback() override;
    void _setupValueChangingCallback() override;

    k9m33mCocoaComboBox* comboBoxView() const;

private:
    void __constructMac(const aip::Rect& frame);
};

} // namespace pui
} // namespace orv
