// The platform group of radio buttons: the list of its buttons (not owned, in the order they
// joined) and its default button, which the buttons' repair chooses again when the group
// would be left without a choice. A button is in one group at most.
//
// The default is always a member: it is cleared when its button leaves the group (or is freed,
// which makes it leave), so the repair never acts on a button that is gone.
#pragma once

#include "utils/List.h"

namespace orv
{
namespace pui
{

class RadioButton;

class RadioButtonGroup
{
public:
    RadioButtonGroup();
    // Every listed button is left without a group.
    virtual ~RadioButtonGroup();

    // Nothing for null, for a button already in a group, or one already listed.
    virtual void add(RadioButton* button);
    // A listed button leaves (and stops being the default).
    virtual void remove(RadioButton* button);
    virtual bool hasButton(RadioButton* button) const;
    // Lent to the caller.
    virtual utils::List<RadioButton*>* buttons() const;
    virtual RadioButton* defaultButton() const;
    // Null clears it; a member becomes the default; any other button is ignored.
    virtual void setDefaultButton(RadioButton* button);

private:
    RadioButtonGroup(const RadioButtonGroup&) = delete;
    RadioButtonGroup& operator=(const RadioButtonGroup&) = delete;

    utils::List<RadioButton*>* __buttons;
    RadioButton* __defaultButton;
};

} // namespace pui
} // namespace orv
