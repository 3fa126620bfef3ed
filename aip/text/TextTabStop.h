// A tab stop: kind, position, leader and decimal character.
// The host-side object: interned per engine reference (InternedText.h); its operations call
// the engine through ATE::ITabStop and throw ATE::Exception on its errors. Objects answered are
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

class TextTabStop
    : public InternedText<TextTabStop, ATE::ITabStop, ATE::TabStopSuite, &__orvplugin_sTabStop>
{
public:
    using InternedText::acquire;

    // The suites the class needs (TextSuites.h), for its acquisitions and the default
    // constructor of its public handle.
    static void __acquireSuites();

    // A copy of the engine wrapper, holding a reference of its own.
    ATE::ITabStop iTabStop() const;
    ATE::TabType tabType() const;
    void setTabType(ATE::TabType type);
    double position() const;
    void setPosition(double position);
    bool hasLeader() const;
    // UTF-8; at most the first 511 UTF-16 units of the leader (a pair cut in two is dropped).
    std::string leader() const;
    void setLeader(const std::string& leader);
    // The decimal character as UTF-8; empty for none.
    std::string decimalChar() const;
    // The first character of the text; nothing for an empty text or one outside the Basic
    // Multilingual Plane (the engine keeps one UTF-16 unit).
    void setDecimalChar(const std::string& character);

private:
    friend class InternedText<TextTabStop, ATE::ITabStop, ATE::TabStopSuite, &__orvplugin_sTabStop>;
    explicit TextTabStop(const ATE::TabStopRef& ref);
    ~TextTabStop();
    static orv::utils::Map<ATE::TabStopRef, TextTabStop*>& __map(Globals& globals);
};

} // namespace aip
} // namespace orv
