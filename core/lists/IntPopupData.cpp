#include "core/lists/IntPopupData.h"

#include "core/lists/PopupEntry.h"

namespace orv
{
namespace core
{

__IntPopupData::__IntPopupData() : fontMenu(false) {}

__IntPopupData::~__IntPopupData()
{
    while (!rows.empty())
        rows.pop_back();
}

} // namespace core
} // namespace orv
