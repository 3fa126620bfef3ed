// The flyout's own data in its widget record: the panel it is attached to (the panel record's
// own handle, cleared when that record goes), its own copies of its rows, and the check marks
// asked for before attachment, by entry ID.
#pragma once

#include "core/ui/IntWidgetExtra.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class Panel;
class PopupEntry;

class __IntFlyoutData : public __IntWidgetExtra
{
public:
    __IntFlyoutData();
    ~__IntFlyoutData() override;

    Panel* panel;
    std::vector<std::shared_ptr<PopupEntry>> rows;
    std::map<std::string, bool> checks;

private:
    __IntFlyoutData(const __IntFlyoutData&) = delete;
    __IntFlyoutData& operator=(const __IntFlyoutData&) = delete;
};

} // namespace core
} // namespace orv
