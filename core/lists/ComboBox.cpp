/*
 * Binds a public combo box handle to a platform pui::ComboBox and keeps a copy of its PopupEntry
 * rows as the handle data's extra, in the box's order. Constructors create the platform box only
 * when globals exist and pass it to __make. Each row edit (set, push, pop, insert, remove, clear)
 * changes both the box and the copy, so the row getters can read the copy at the box's current
 * index. Text, style, selection and callback calls forward to the box and answer empty values when
 * unbound. The destructor and assignment release the copy first.
 */
#include "core/lists/ComboBox.h"

#include "core/bridge/Converters.h"
#include "core/lists/RowCopies.h"
#include "core/plugin/Callback.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/ComboBox.h"
#include "orv_pui/Sources/EntryData.h"

namespace orv
{
namespace core
{

namespace
{

using Row = pui::BaseEntryData;
using Copy = __RowCopy<PopupEntry>;

bool present()
{
    return core::globals() != nullptr;
}

// The place of the first shown row whose value is the text; -1 when none.
int32_t shownIndexOfValue(const std::vector<PopupEntry>& rows, const std::string& value)
{
    int32_t index = 0;
    for (const PopupEntry& row : rows)
    {
        // Empty rows are skipped without being counted. For example, rows [A, empty, B] with value
        // B give 1.
        if (row.isEmpty())
            continue;
        if (row.value() == value)
            return index;
        ++index;
    }
    return -1;
}

} // namespace

ComboBox::ComboBox() : Widget() {}

ComboBox::ComboBox(const ComboBox& other) : Widget(other) {}

ComboBox::ComboBox(const Point& origin, double width) : Widget()
{
    if (present())
        __make(new pui::ComboBox(*__accessImpl(origin), width), {});
}

ComboBox::ComboBox(const Point& origin, double width, const std::vector<PopupEntry>& rows,
                   int32_t index)
    : Widget()
{
    if (present())
        __make(new pui::ComboBox(*__accessImpl(origin), width, __platformRowsOf<Row>(rows), index),
               rows);
}

// __shownIndexOf turns the ID into an index for the index constructor, and the handle is returned
// by value.
ComboBox ComboBox::ComboBoxWithID(const Point& origin, double width,
                                  const std::vector<PopupEntry>& rows, const std::string& entryID)
{
    return ComboBox(origin, width, rows, __shownIndexOf(rows, entryID));
}

// The box is built even when no row matches, with index -1, and the value is then written as the
// field's text. For example, rows Red and Blue with value Green give index -1 and a field showing
// Green.
ComboBox ComboBox::ComboBoxWithValue(const Point& origin, double width,
                                     const std::vector<PopupEntry>& rows, const std::string& value)
{
    const int32_t index = shownIndexOfValue(rows, value);
    ComboBox box(origin, width, rows, index);
    if (index < 0)
        if (pui::ComboBox* platform = box.__box())
            platform->setCurrentValue(value);
    return box;
}

// _bind attaches the box first. A copy is filled and stored only when binding gave the handle a
// data record, so an unbound handle owns no copy.
void ComboBox::__make(pui::ComboBox* box, const std::vector<PopupEntry>& rows)
{
    _bind(box);
    if (__data == nullptr || __data->data == nullptr)
        return;
    Copy* copy = new Copy();
    __fillRowCopy(*copy, rows);
    __setExtra(__data->data, copy);
}

ComboBox::~ComboBox()
{
    __releaseRows();
}

void ComboBox::__releaseRows()
{
    // Passes pui::Globals::entriesOwned as the member to use; ColumnView passes
    // columnEntriesOwned.
    __releaseRowCopy<PopupEntry>(__data, &pui::Globals::entriesOwned);
}

// Does nothing on self-assignment, without globals, when either side is unbound, or when both
// share one data record. Otherwise this copy is released before _assign takes the other's data.
ComboBox& ComboBox::operator=(const ComboBox& other)
{
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseRows();
    _assign(other);
    return *this;
}

pui::ComboBox* ComboBox::__box() const
{
    return dynamic_cast<pui::ComboBox*>(_impl());
}

// A non-null result means __box is non-null too, so the row methods test only this pointer.
Copy* ComboBox::__rows() const
{
    return __box() != nullptr ? __rowCopyOf<PopupEntry>(__data) : nullptr;
}

ComboBox* ComboBox::clone() const
{
    return new ComboBox(*this);
}

// Copies the platform box and empties its rows, then binds it to a new handle. It loads rows
// rebuilt from each kept row's entry ID, value and enabled flag, with null user data. Answers null
// when unbound.
ComboBox* ComboBox::duplicate() const
{
    pui::ComboBox* box = __box();
    if (box == nullptr)
        return nullptr;
    pui::ComboBox* copy = new pui::ComboBox(*box);
    // The copy's own clones of the rows go at once; it shows copies of the public rows.
    copy->clearEntries(true);
    ComboBox* fresh = new ComboBox();
    fresh->__make(copy, {});
    std::vector<PopupEntry> rows;
    if (Copy* mine = __rows())
        for (const std::shared_ptr<PopupEntry>& row : *mine)
            if (row)
                rows.push_back(PopupEntry(row->entryID(), row->value(), nullptr, row->enabled()));
    fresh->setEntries(rows);
    return fresh;
}

// The field text is kept across the re-send, not the selected row, so typed text that matches no
// row survives. The result of setCurrentValue is ignored.
void ComboBox::update()
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    const std::string text = currentValue();
    box->setEntries(__platformRowsOfCopy<Row>(*copy), false);
    Widget::update();
    setCurrentValue(text);
}

// Maps the platform alignment to the public enum. Any other platform value also gives
// Alignment(0), which matches none of the named values.
ComboBox::Alignment ComboBox::alignment() const
{
    pui::ComboBox* box = __box();
    if (box == nullptr)
        return Alignment(0);
    switch (box->alignment())
    {
    case pui::TextWidget::LeftAlignment:
        return LeftAlignment;
    case pui::TextWidget::CenterAlignment:
        return CenterAlignment;
    case pui::TextWidget::RightAlignment:
        return RightAlignment;
    }
    return Alignment(0);
}

void ComboBox::setAlignment(Alignment alignment)
{
    pui::ComboBox* box = __box();
    if (box == nullptr)
        return;
    box->setAlignment(alignment == CenterAlignment  ? pui::TextWidget::CenterAlignment
                      : alignment == RightAlignment ? pui::TextWidget::RightAlignment
                                                    : pui::TextWidget::LeftAlignment);
}

bool ComboBox::bold() const
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->bold();
}

void ComboBox::setBold(bool bold)
{
    if (pui::ComboBox* box = __box())
        box->setBold(bold);
}

bool ComboBox::italic() const
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->italic();
}

void ComboBox::setItalic(bool italic)
{
    if (pui::ComboBox* box = __box())
        box->setItalic(italic);
}

int32_t ComboBox::currentIndex() const
{
    pui::ComboBox* box = __box();
    return box != nullptr ? box->currentIndex() : -1;
}

bool ComboBox::setCurrentIndex(int32_t index)
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->setCurrentIndex(index);
}

std::string ComboBox::currentID() const
{
    pui::ComboBox* box = __box();
    return box != nullptr ? box->currentID() : std::string();
}

bool ComboBox::setCurrentID(const std::string& entryID)
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->setCurrentID(entryID);
}

std::string ComboBox::currentValue() const
{
    pui::ComboBox* box = __box();
    return box != nullptr ? box->currentValue() : std::string();
}

bool ComboBox::setCurrentValue(const std::string& value)
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->setCurrentValue(value);
}

// Answers a new handle on the kept row at the box's current index. Answers null when unbound, when
// nothing is selected, when the slot is empty, or when the index is at or past the copy's size.
std::unique_ptr<PopupEntry> ComboBox::currentEntry() const
{
    Copy* copy = __rows();
    const int32_t index = currentIndex();
    if (copy == nullptr || index < 0 || size_t(index) >= copy->size() || !(*copy)[size_t(index)])
        return nullptr;
    return std::unique_ptr<PopupEntry>(new PopupEntry(*(*copy)[size_t(index)]));
}

// When no row is selected or the kept row is empty, answers false and leaves data untouched.
// Otherwise stores the row's user data, which can be null (rows made by duplicate have none), and
// answers true.
bool ComboBox::currentUserData(void*& data) const
{
    std::unique_ptr<PopupEntry> row = currentEntry();
    if (!row || row->isEmpty())
        return false;
    data = row->userData();
    return true;
}

const std::vector<std::shared_ptr<PopupEntry>>* ComboBox::entries() const
{
    return __rows();
}

bool ComboBox::hasEntry(const std::string& entryID) const
{
    pui::ComboBox* box = __box();
    return box != nullptr && box->hasEntry(entryID);
}

// The box gets the new rows before the copy is emptied and refilled, so the old kept rows are
// still alive while the box moves off them.
void ComboBox::setEntries(const std::vector<PopupEntry>& rows)
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    box->setEntries(__platformRowsOf<Row>(rows), false);
    __emptyRowCopy(*copy);
    __fillRowCopy(*copy, rows);
}

// hasEntry asks the platform box. The copy gets a shared handle on the row before the row's own
// platform row is pushed, so the box lists the same platform row that the public row holds.
bool ComboBox::pushEntry(const PopupEntry& row)
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr || row.isEmpty() || hasEntry(row.entryID()))
        return false;
    copy->push_back(std::make_shared<PopupEntry>(row));
    box->pushEntry(__accessImpl(row));
    return true;
}

// The box drops its last row first. The last kept row is then copied into out, or out is left
// unchanged when that slot is empty, and removed, so the box and the copy stay the same length.
// False when unbound or when no rows are kept.
bool ComboBox::popEntry(PopupEntry& out)
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr || copy->empty())
        return false;
    box->popEntry();
    if (copy->back())
        out = *copy->back();
    copy->pop_back();
    return true;
}

// Refused when unbound, when afterID is absent, when the row's ID is already present, or when the
// row is empty. The row goes right after the first kept row with afterID, and the answer is the
// box's own insertEntry result. If the copy holds no row with afterID, the answer is false and
// nothing changes.
bool ComboBox::insertEntry(const std::string& afterID, const PopupEntry& row)
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr || !hasEntry(afterID) || hasEntry(row.entryID()) || row.isEmpty())
        return false;
    for (auto it = copy->begin(); it != copy->end(); ++it)
        if (*it && (*it)->entryID() == afterID)
        {
            copy->insert(it + 1, std::make_shared<PopupEntry>(row));
            return box->insertEntry(__accessImpl(row), afterID);
        }
    return false;
}

// The box removes the ID first. out gets a copy of the first kept row with that ID, which is then
// erased. The answer is true whenever the box had the ID, even when the copy had no such row, in
// which case out is unchanged.
bool ComboBox::removeEntry(const std::string& entryID, PopupEntry& out)
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr || copy->empty() || !hasEntry(entryID))
        return false;
    box->removeEntry(entryID);
    for (auto it = copy->begin(); it != copy->end(); ++it)
        if (*it && (*it)->entryID() == entryID)
        {
            out = **it;
            copy->erase(it);
            break;
        }
    return true;
}

void ComboBox::clearEntries()
{
    pui::ComboBox* box = __box();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The platform combo box lets go of the rows first, so that it never lists a freed one.
    box->clearEntries(false);
    __emptyRowCopy(*copy);
}

void ComboBox::valueChanging()
{
    if (pui::ComboBox* box = __box())
        box->valueChanging();
}

// The box's callback is cast back to the public Callback; null when unbound or when it is not one.
Callback* ComboBox::valueChangingCallback() const
{
    pui::ComboBox* box = __box();
    return box != nullptr ? dynamic_cast<Callback*>(box->valueChangingCallback()) : nullptr;
}

// Converted by __pubCallbackToIntCallback before the box gets it; setValueChangedCallback does the
// same.
void ComboBox::setValueChangingCallback(const Callback& callback)
{
    if (pui::ComboBox* box = __box())
        box->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void ComboBox::valueChanged()
{
    if (pui::ComboBox* box = __box())
        box->valueChanged();
}

Callback* ComboBox::valueChangedCallback() const
{
    pui::ComboBox* box = __box();
    return box != nullptr ? dynamic_cast<Callback*>(box->valueChangedCallback()) : nullptr;
}

void ComboBox::setValueChangedCallback(const Callback& callback)
{
    if (pui::ComboBox* box = __box())
        box->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
