// The platform popup menu: a flat list of rows shown as a pop-up button of the framework's
// own Cocoa classes; a row whose value is "-" becomes a separator. A host panel's flyout menu
// keeps its rows in one that is never shown (FlyoutMenu); the selection a person makes there
// is set with setCurrentIndex, which runs no callback.
#pragma once

#include "orv_pui/Sources/EntriesWidget.h"
#include "orv_pui/Sources/ValueChangedWidget.h"

#include <string>
#include <vector>

class k9m33mCocoaPopupMenu;

namespace orv
{
namespace aip
{
class Font;
}

namespace pui
{

// The entry ID of the blank row shown for a selection that matches no row.
extern const std::string __blankEntryID;

class PopupMenu : public EntriesWidget, public ValueChangedWidget
{
public:
    PopupMenu(const aip::Point& origin, double width);
    // The rows (not copied, not owned while the flat-row ownership flag is clear), then the
    // index or the entry ID selected.
    PopupMenu(const aip::Point& origin, double width, const utils::Vector<BaseEntryData*>& rows,
              int32_t index);
    PopupMenu(const aip::Point& origin, double width, const utils::Vector<BaseEntryData*>& rows,
              const std::string& entryID);
    // An independent copy: own button, clones of the rows, the same selection and a clone of
    // the value-changed callback.
    PopupMenu(const PopupMenu& other);
    ~PopupMenu() override;

    // A new popup (the caller owns it) at (0, 0), width 0, holding the rows, index 0.
    static PopupMenu* FlyoutMenu(const utils::Vector<BaseEntryData*>& rows);
    // A new popup (the caller owns it) of the host's fonts, one row per font name (the first
    // font of a name wins), entry ID and value the name, user data the host-side font. The
    // font of that name is selected; for a name the host does not know, its default font. The
    // popup holds one count on each font of its rows and gives it back when it goes (a copy
    // takes counts of its own).
    static PopupMenu* FontMenu(const aip::Point& origin, double width, const std::string& fontName);
    // The same, that font selected; for null, the host's default font. The caller keeps its
    // count on the font.
    static PopupMenu* FontMenu(const aip::Point& origin, double width, aip::Font* font);

    int32_t currentIndex() const override;
    bool setCurrentIndex(int32_t index) override;
    bool setCurrentValue(const std::string& value) override;
    void _setEntries() override;
    void _cleanupAndCopyEntries(const utils::Vector<BaseEntryData*>& rows, bool deleteOld) override;
    Widget* clone() const override;
    // The title of the selected item.
    std::string text() const override;
    void setText(const std::string& text) override;
    void valueChanged() override;
    // A blank row at the end, selected; removed again by deselectUnknownEntry.
    virtual void selectUnknownEntry();
    virtual void deselectUnknownEntry();
    bool hasFocus() const override;
    void _addToWindow(Window* window) override;
    void _setupValueChangedCallback() override;

    k9m33mCocoaPopupMenu* popupView() const;

private:
    void __constructMac(const aip::Rect& frame);

    // The host-side fonts the rows of a font menu point to, one count each.
    std::vector<aip::Font*> __fonts;
};

} // namespace pui
} // namespace orv
