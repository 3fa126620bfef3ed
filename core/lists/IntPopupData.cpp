/*
 * Frees a popup's font-menu fonts and its row handles. A row that still points at its font has its
 * user data cleared before the font is deleted. ownsFont looks a font up by pointer among the
 * fonts the popup holds.
 */
#include "core/lists/IntPopupData.h"

#include "core/lists/PopupEntry.h"
#include "core/text/Font.h"

namespace orv
{
namespace core
{

__IntPopupData::__IntPopupData() : fontMenu(false) {}

__IntPopupData::~__IntPopupData()
{
    for (__IntOwnedFont& owned : fonts)
    {
        if (owned.row && owned.row->userData() == owned.font)
            owned.row->setUserData(nullptr);
        delete owned.font;
        owned.font = nullptr;
        owned.row.reset();
    }
    fonts.clear();
    while (!rows.empty())
        rows.pop_back();
}

bool __IntPopupData::ownsFont(const void* data) const
{
    // Null is never owned, so a row without user data never counts as a font row.
    if (data == nullptr)
        return false;
    for (const __IntOwnedFont& owned : fonts)
        if (owned.font == data)
            return true;
    return false;
}

} // namespace core
} // namespace orv
