// The public handle of a radio button group: copies share one record kept in the framework's
// radio-group registry. Choosing a member unchooses the others; a default button is chosen
// again when the group would be left without a choice. Buttons added through a handle link
// back to the group (and keep it alive while they live).
//
// A button of another group is refused, and a default must be a member: both leave the group
// as it was.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class RadioButton;
class __IntRadioGroupContainer;

class RadioButtonGroup
{
public:
    // A new group; without the user-interface layer a group without data, on which every
    // operation does nothing.
    RadioButtonGroup();
    RadioButtonGroup(const RadioButtonGroup& other);
    virtual ~RadioButtonGroup();

    virtual RadioButtonGroup& operator=(const RadioButtonGroup& other);
    // Equal when both lack a record or data, or they share one group.
    virtual bool operator==(const RadioButtonGroup& other) const;
    virtual bool operator!=(const RadioButtonGroup& other) const;
    virtual void add(const RadioButton& button);
    virtual void remove(const RadioButton& button);
    virtual bool hasButton(const RadioButton& button) const;
    // New handles on the living members, in ascending order of their widget IDs.
    virtual std::vector<std::shared_ptr<RadioButton>> buttons() const;
    // The default button (owned by the group; valid until the next call on the group), or
    // null.
    virtual RadioButton* defaultButton() const;
    virtual void setDefaultButton(const RadioButton& button);
    virtual void clearDefaultButton();

private:
    void __release();

    __IntRadioGroupContainer* __data;
};

} // namespace core
} // namespace orv
