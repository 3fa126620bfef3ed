// The public handle of a combo box: a one-line editable field with a drop-down list of
// PopupEntry rows. The person types any text or picks a row, whose value then goes into the
// field. currentValue() is the text in the field; currentIndex(), currentID() and
// currentEntry() name the row the list has selected (-1, empty, null after free typing).
//
// The rows' own platform rows are shown, a second handle on each keeps them alive; rows built
// with an empty entry ID are neither shown nor kept.
#pragma once

#include "core/lists/PopupEntry.h"
#include "core/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
class ComboBox;
}

namespace core
{

class Callback;
template <class Entry> class __IntRowCopy;

class ComboBox : public Widget
{
public:
    enum Alignment : int32_t
    {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30
    };

    ComboBox();
    ComboBox(const ComboBox& other);
    ComboBox(const Point& origin, double width);
    // The row at the index selected when it exists.
    ComboBox(const Point& origin, double width, const std::vector<PopupEntry>& rows, int32_t index);
    ~ComboBox() override;

    // The first row with the entry ID selected; nothing selected and an empty field when no
    // row has it.
    static ComboBox ComboBoxWithID(const Point& origin, double width,
                                   const std::vector<PopupEntry>& rows, const std::string& entryID);
    // The first row with the value selected; otherwise the value shown as free text.
    static ComboBox ComboBoxWithValue(const Point& origin, double width,
                                      const std::vector<PopupEntry>& rows,
                                      const std::string& value);

    ComboBox* clone() const override;
    // A new combo box with copies of the rows (no user data) and clones of the callbacks.
    ComboBox* duplicate() const override;
    // Re-sends the rows, keeping the text in the field.
    void update() override;
    using Widget::operator=;
    virtual ComboBox& operator=(const ComboBox& other);
    // 0 for an unbound handle.
    virtual Alignment alignment() const;
    // Left for any value but centre and right.
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    virtual int32_t currentIndex() const;
    virtual bool setCurrentIndex(int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& entryID);
    virtual std::string currentValue() const;
    // Any text goes into the field; true for a bound handle.
    virtual bool setCurrentValue(const std::string& value);
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    virtual const std::vector<std::shared_ptr<PopupEntry>>* entries() const;
    virtual bool hasEntry(const std::string& entryID) const;
    virtual void setEntries(const std::vector<PopupEntry>& rows);
    // Refused for a row without a platform row or with an entry ID present already.
    virtual bool pushEntry(const PopupEntry& row);
    virtual bool popEntry(PopupEntry& out);
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& row);
    virtual bool removeEntry(const std::string& entryID, PopupEntry& out);
    virtual void clearEntries();
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(const Callback& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

private:
    void __make(pui::ComboBox* box, const std::vector<PopupEntry>& rows);
    pui::ComboBox* __box() const;
    __IntRowCopy<PopupEntry>* __rows() const;
    void __releaseRows();
};

} // namespace core
} // namespace orv
