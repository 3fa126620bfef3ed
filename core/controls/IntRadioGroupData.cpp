/*
 * Creates empty group data and destroys it, freeing the default view before the platform group it
 * was chosen from.
 */
#include "core/controls/IntRadioGroupData.h"

#include "core/controls/RadioButton.h"
#include "orv_pui/Sources/RadioButtonGroup.h"

namespace orv
{
namespace core
{

__IntRadioGroupData::__IntRadioGroupData() : platformGroup(nullptr), defaultButton(nullptr) {}

__IntRadioGroupData::~__IntRadioGroupData()
{
    delete defaultButton;
    defaultButton = nullptr;
    delete platformGroup;
    platformGroup = nullptr;
}

} // namespace core
} // namespace orv
