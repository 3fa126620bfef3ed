// The data of a radio button group: the platform group (owned), the default button and the
// widget IDs of the buttons added through the public handle, in ascending byte order.
//
// The default is kept as a view on the button's record that does not count as a handle (a
// counted one and the button's link to its group would keep each other alive for good); the
// group hands it out only while the registry still knows the button.
#pragma once

#include <set>
#include <string>

namespace orv
{
namespace pui
{
class RadioButtonGroup;
}

namespace core
{

class RadioButton;

class __IntRadioGroupData
{
public:
    __IntRadioGroupData();
    // Lets go of the default view, then deletes the platform group.
    virtual ~__IntRadioGroupData();

    pui::RadioButtonGroup* platformGroup;
    // Null when none; see above.
    RadioButton* defaultButton;
    std::string defaultID;
    std::set<std::string> members;

private:
    __IntRadioGroupData(const __IntRadioGroupData&) = delete;
    __IntRadioGroupData& operator=(const __IntRadioGroupData&) = delete;
};

} // namespace core
} // namespace orv
