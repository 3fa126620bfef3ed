// The record a public popup menu keeps beside its platform popup: a handle on every row last
// given to it (its public row copy) and, for a font menu, the fonts its rows point to, which
// the popup owns and frees exactly once.
#pragma once

#include "core/ui/IntWidgetExtra.h"

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class PopupEntry;

class __IntPopupData : public __IntWidgetExtra
{
public:
    __IntPopupData();
    // The rows' hold on the fonts goes first, then the fonts, then the row handles.
    ~__IntPopupData() override;

    bool fontMenu;
    std::vector<std::shared_ptr<PopupEntry>> rows;

private:
    __IntPopupData(const __IntPopupData&) = delete;
    __IntPopupData& operator=(const __IntPopupData&) = delete;
};

} // namespace core
} // namespace orv
