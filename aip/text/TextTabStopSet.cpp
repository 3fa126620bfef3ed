/*
 * The tab-stop set forwards to the engine wrapper from __wrapper(). Index checks read the engine's
 * current size on each call, so an index out of range gives null or nothing and never reaches the
 * engine.
 */
#include "aip/text/TextTabStopSet.h"

#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"
#include "aip/text/TextTabStop.h"

namespace orv
{
namespace aip
{

TextTabStopSet::TextTabStopSet(const ATE::TabStopsRef& ref) : InternedText(ref) {}

TextTabStopSet::~TextTabStopSet() {}

void TextTabStopSet::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::TabStopsRef, TextTabStopSet*>& TextTabStopSet::__map(Globals& globals)
{
    return globals.refMaps.tabStopSets;
}

ATE::ITabStops TextTabStopSet::iTabStops() const
{
    return __wrapper();
}

int32_t TextTabStopSet::size() const
{
    return __wrapper().GetSize();
}

void TextTabStopSet::replaceOrAdd(const TextTabStop* tabStop)
{
    // A null tab stop makes no engine call.
    if (tabStop != nullptr)
        __wrapper().ReplaceOrAdd(tabStop->iTabStop());
}

TextTabStop* TextTabStopSet::tabStop(int32_t index) const
{
    // With 4 stops, indexes 0 to 3 give an acquired stop, and 4 or -1 give null.
    if (index < 0 || index >= __wrapper().GetSize())
        return nullptr;
    return __singleText<TextTabStop>(__wrapper().Item(index));
}

void TextTabStopSet::remove(int32_t index)
{
    // The same bounds as tabStop; an index out of range is ignored.
    if (index < 0 || index >= __wrapper().GetSize())
        return;
    __wrapper().Remove(index);
}

void TextTabStopSet::removeAll()
{
    __wrapper().RemoveAll();
}

} // namespace aip
} // namespace orv
