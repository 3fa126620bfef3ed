// The record a public popup menu keeps beside its platform popup: a handle on every row last
// given to it (its public row copy) and, for a font menu, the fonts its rows point to, which
// the popup owns and frees exactly once.
//
// The fonts are kept in a list of their own, each beside a handle on the row it was given to:
// rows the caller puts in (with user data of any kind) are never taken for fonts, and a row
// the popup dropped (setEntries, popEntry, removeEntry, clearEntries) keeps its font until the
// popup goes, when every such row still pointing to its font is cleared before the font goes.
#pragma once

#include "core/ui/IntWidgetExtra.h"

#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Font;
class PopupEntry;

// One font a font menu owns and the row that carries it.
struct __IntOwnedFont
{
    Font* font;
    std::shared_ptr<PopupEntry> row;
};

class __IntPopupData : public __IntWidgetExtra
{
public:
    __IntPopupData();
    // The rows' hold on the fonts goes first, then the fonts, then the row handles.
    ~__IntPopupData() override;

    bool fontMenu;
    std::vector<std::shared_ptr<PopupEntry>> rows;
    std::vector<__IntOwnedFont> fonts;

    // Whether the popup owns this font (a row's user data).
    bool ownsFont(const void* data) const;

private:
    __IntPopupData(const __IntPopupData&) = delete;
    __IntPopupData& operator=(const __IntPopupData&) = delete;
};

} // namespace core
} // namespace orv
