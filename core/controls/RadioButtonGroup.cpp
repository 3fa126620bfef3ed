/*
 * Manages a radio group through counted handles on one shared record, registered under its ID in
 * the globals' radio-group registry. Each handle copy raises the record's count and each release
 * lowers it; the last release removes the record from the registry and deletes it, along with the
 * group data and the platform group. Adding a button gives it a counted handle as its group link,
 * so the group lives while it has members. The default button is held through an uncounted view
 * and checked against the widget registry before it is handed out.
 */
#include "core/controls/RadioButtonGroup.h"

#include "core/controls/IntRadioGroupContainer.h"
#include "core/controls/IntRadioGroupData.h"
#include "core/controls/RadioButton.h"
#include "core/plugin/Globals.h"
#include "core/ui/IntWidgetContainer.h"
#include "orv_pui/Sources/RadioButton.h"
#include "orv_pui/Sources/RadioButtonGroup.h"

namespace orv
{
namespace core
{

namespace
{

// The group's default: a handle on the button's record that does not count, so that it keeps
// neither the button nor (through the button's link) the group alive. It is handed out only
// while the registry still holds the record, and let go without touching it.
class DefaultButtonView : public RadioButton
{
public:
    // Deletes the record, if any, that construction left in __data, then points at the button's
    // record without raising any count.
    explicit DefaultButtonView(__IntWidgetContainer* container)
    {
        __release();
        __data = container;
    }
    // Clears the pointer before the base destructor runs, so destroying the view leaves the
    // borrowed record in place.
    ~DefaultButtonView() override { __data = nullptr; }

private:
    void __release()
    {
        delete __data;
        __data = nullptr;
    }
};

pui::RadioButton* platformButton(const RadioButton& button)
{
    // Null for an unbound button or one bound to another kind of widget; the group operations
    // below then do nothing.
    return dynamic_cast<pui::RadioButton*>(button._impl());
}

} // namespace

RadioButtonGroup::RadioButtonGroup() : __data(new __IntRadioGroupContainer)
{
    // The creating handle counts as one. Without globals the record gets no data and is never
    // registered, so the operations below do nothing on it.
    __data->count = 1;
    Globals* globals = core::globals();
    if (globals == nullptr)
        return;
    __data->data = new __IntRadioGroupData;
    __data->data->platformGroup = new pui::RadioButtonGroup;
    globals->radioGroupRegistry.insert(__data->id, __data);
}

RadioButtonGroup::RadioButtonGroup(const RadioButtonGroup& other) : __data(other.__data)
{
    // Copies share the record: three handles on one group give a count of 3.
    if (__data != nullptr)
        ++__data->count;
}

RadioButtonGroup::~RadioButtonGroup()
{
    __release();
}

void RadioButtonGroup::__release()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr)
        return;
    __IntRadioGroupContainer* container = __data;
    __data = nullptr;
    // Post-decrement: a count of 1 drops to 0 and the record goes, while a count of 3 drops to 2
    // and the record stays. __data was cleared first, so this handle never reaches the record
    // again.
    if (container->count-- <= 1)
    {
        globals->radioGroupRegistry.erase(container->id);
        delete container;
    }
}

RadioButtonGroup& RadioButtonGroup::operator=(const RadioButtonGroup& other)
{
    // Self-assignment, a missing record on either side, or a shared record already leaves
    // everything as it is.
    if (&other == this || core::globals() == nullptr || __data == nullptr ||
        other.__data == nullptr || __data == other.__data)
        return *this;
    __IntRadioGroupContainer* shared = other.__data;
    // Raises the new record's count first, then lets go of the old record, which may delete it.
    ++shared->count;
    __release();
    __data = shared;
    return *this;
}

bool RadioButtonGroup::operator==(const RadioButtonGroup& other) const
{
    // Two handles without records are equal; a handle with a record and one without are not.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    // Records made without globals have no data and compare equal to each other, whatever their
    // IDs.
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    return __data->id == other.__data->id;
}

bool RadioButtonGroup::operator!=(const RadioButtonGroup& other) const
{
    return !(*this == other);
}

void RadioButtonGroup::add(const RadioButton& button)
{
    if (__data == nullptr || __data->data == nullptr || __data->data->platformGroup == nullptr)
        return;
    pui::RadioButton* platform = platformButton(button);
    // A member already, or a member of another group: nothing changes.
    if (platform == nullptr || platform->group() != nullptr)
        return;
    // The link is a new counted handle, so each member adds one: one group handle and two members
    // give a count of 3. The ID list and the platform group are updated after the link is set.
    button.__setGroupLink(new RadioButtonGroup(*this));
    __data->data->members.insert(platform->getID());
    __data->data->platformGroup->add(platform);
}

void RadioButtonGroup::remove(const RadioButton& button)
{
    if (__data == nullptr || __data->data == nullptr || __data->data->platformGroup == nullptr)
        return;
    pui::RadioButton* platform = platformButton(button);
    // Only buttons in this platform group are removed; any other button leaves everything
    // unchanged.
    if (platform == nullptr || !__data->data->platformGroup->hasButton(platform))
        return;
    __data->data->platformGroup->remove(platform);
    __data->data->members.erase(platform->getID());
    // When the default is removed, its uncounted view and ID are dropped here, so the view does
    // not outlive membership.
    if (platform->getID() == __data->data->defaultID)
    {
        delete __data->data->defaultButton;
        __data->data->defaultButton = nullptr;
        __data->data->defaultID.clear();
    }
    // May free this group's last record: nothing of it is touched afterwards.
    button.__setGroupLink(nullptr);
}

bool RadioButtonGroup::hasButton(const RadioButton& button) const
{
    if (__data == nullptr || __data->data == nullptr || __data->data->platformGroup == nullptr)
        return false;
    return __data->data->platformGroup->hasButton(platformButton(button));
}

std::vector<std::shared_ptr<RadioButton>> RadioButtonGroup::buttons() const
{
    std::vector<std::shared_ptr<RadioButton>> result;
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr || __data->data == nullptr)
        return result;
    // Members come in ascending ID order because they are kept in a std::set; IDs the widget
    // registry no longer finds are skipped.
    for (const std::string& id : __data->data->members)
    {
        __IntWidgetContainer* container = nullptr;
        if (!globals->widgetRegistry.find(id, container) || container == nullptr)
            continue;
        // Each result is a new handle that adopts the record found in the widget registry.
        std::shared_ptr<RadioButton> handle(new RadioButton());
        handle->__adopt(container);
        result.push_back(handle);
    }
    return result;
}

RadioButton* RadioButtonGroup::defaultButton() const
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr || __data->data == nullptr)
        return nullptr;
    __IntRadioGroupData* data = __data->data;
    __IntWidgetContainer* container = nullptr;
    // The view is dropped in three cases: no default is set, its ID is gone from the registry, or
    // the registry holds a different record under that ID.
    if (data->defaultButton == nullptr ||
        !globals->widgetRegistry.find(data->defaultID, container) ||
        container != data->defaultButton->__container())
    {
        // The button went: its record is not touched.
        delete data->defaultButton;
        data->defaultButton = nullptr;
        data->defaultID.clear();
    }
    // The pointer stays owned by the group data, which deletes it when the default changes or the
    // data goes.
    return data->defaultButton;
}

void RadioButtonGroup::setDefaultButton(const RadioButton& button)
{
    if (__data == nullptr || __data->data == nullptr || __data->data->platformGroup == nullptr)
        return;
    __IntRadioGroupData* data = __data->data;
    pui::RadioButton* platform = platformButton(button);
    // Only a member of this platform group can become the default.
    if (platform == nullptr || !data->platformGroup->hasButton(platform))
        return;
    data->platformGroup->setDefaultButton(platform);
    // The old view's destructor leaves its borrowed record alone.
    delete data->defaultButton;
    data->defaultButton = new DefaultButtonView(button.__container());
    data->defaultID = platform->getID();
}

void RadioButtonGroup::clearDefaultButton()
{
    if (__data == nullptr || __data->data == nullptr || __data->data->platformGroup == nullptr)
        return;
    delete __data->data->defaultButton;
    __data->data->defaultButton = nullptr;
    __data->data->defaultID.clear();
    // The platform default is cleared last, after the core view and its ID.
    __data->data->platformGroup->setDefaultButton(nullptr);
}

} // namespace core
} // namespace orv
