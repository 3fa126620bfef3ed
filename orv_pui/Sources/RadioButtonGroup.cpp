/*
 * Keeps the member list and default of a radio button group, and keeps each button's group pointer
 * in step with it: adding and removing set and clear the pointer, and destruction clears it for
 * every listed button.
 */
#include "orv_pui/Sources/RadioButtonGroup.h"

#include "orv_pui/Sources/RadioButton.h"

namespace orv
{
namespace pui
{

RadioButtonGroup::RadioButtonGroup()
    : __buttons(new utils::List<RadioButton*>()), __defaultButton(nullptr)
{
}

RadioButtonGroup::~RadioButtonGroup()
{
    // Buttons are told they have no group, so their later destruction does not call remove on a
    // freed group.
    for (RadioButton* button : *__buttons)
        if (button != nullptr)
            button->__setGroup(nullptr);
    __buttons->clear();
    delete __buttons;
}

void RadioButtonGroup::add(RadioButton* button)
{
    // A button already in another group is refused rather than moved.
    if (button == nullptr || button->group() != nullptr || __buttons->contains(button))
        return;
    __buttons->push_back(button);
    button->__setGroup(this);
}

void RadioButtonGroup::remove(RadioButton* button)
{
    if (button == nullptr || !__buttons->contains(button))
        return;
    __buttons->remove(button);
    button->__setGroup(nullptr);
    // The default is cleared along with its button, so the default is always a member.
    if (__defaultButton == button)
        __defaultButton = nullptr;
}

bool RadioButtonGroup::hasButton(RadioButton* button) const
{
    return button != nullptr && __buttons->contains(button);
}

utils::List<RadioButton*>* RadioButtonGroup::buttons() const
{
    return __buttons;
}

RadioButton* RadioButtonGroup::defaultButton() const
{
    return __defaultButton;
}

void RadioButtonGroup::setDefaultButton(RadioButton* button)
{
    // A non-member is ignored and the current default stays.
    if (button == nullptr || __buttons->contains(button))
        __defaultButton = button;
}

} // namespace pui
} // namespace orv
