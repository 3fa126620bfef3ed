// A set of tab stops, as paragraph features carry it.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ITabStops and throw ATE::Exception on its errors. Objects answered are
// acquired for the caller, lists are new and the caller's (TextList.h).
#pragma once

#include "aip/text/InternedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class TextTabStop;

class TextTabStopSet : public InternedText<TextTabStopSet, ATE::ITabStops, ATE::TabStopsSuite,
                                           &__orvplugin_sTabStops>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ITabStops iTabStops() const;
    int32_t size() const;
    // Nothing for a null tab stop.
    void replaceOrAdd(const TextTabStop* tabStop);
    // Null, or nothing, for an index outside 0 to size - 1.
    TextTabStop* tabStop(int32_t index) const;
    void remove(int32_t index);
    void removeAll();

private:
    friend class InternedText<TextTabStopSet, ATE::ITabStops, ATE::TabStopsSuite,
                              &__orvplugin_sTabStops>;
    explicit TextTabStopSet(const ATE::TabStopsRef& ref);
    ~TextTabStopSet();
    static orv::utils::Map<ATE::TabStopsRef, TextTabStopSet*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
