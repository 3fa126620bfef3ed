/*
 * The tab stop forwards its kind, position, leader and decimal character to the engine wrapper.
 * Text crosses in both directions through the TextResults converters, with the engine's fixed
 * UTF-16 buffers bounded on the way in.
 */
#include "aip/text/TextTabStop.h"

#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

#include <algorithm>

namespace orv
{
namespace aip
{

TextTabStop::TextTabStop(const ATE::TabStopRef& ref) : InternedText(ref) {}

TextTabStop::~TextTabStop() {}

void TextTabStop::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::TabStopRef, TextTabStop*>& TextTabStop::__map(Globals& globals)
{
    return globals.refMaps.tabStops;
}

ATE::ITabStop TextTabStop::iTabStop() const
{
    return __wrapper();
}

ATE::TabType TextTabStop::tabType() const
{
    return __wrapper().GetTabType();
}

void TextTabStop::setTabType(ATE::TabType type)
{
    __wrapper().SetTabType(type);
}

double TextTabStop::position() const
{
    return __wrapper().GetPosition();
}

void TextTabStop::setPosition(double position)
{
    __wrapper().SetPosition(position);
}

bool TextTabStop::hasLeader() const
{
    return __wrapper().HasLeader();
}

std::string TextTabStop::leader() const
{
    // 512 units hold the 511 that may be read plus the terminator.
    ATE::ASUnicode buffer[512] = {};
    // The engine's count is held to 0 to 511. An answer of 600 keeps 511 units, and -3 keeps none.
    const int32_t written = std::max(0, std::min(__wrapper().GetLeader(buffer, 511), 511));
    buffer[written] = 0;
    // A leader cut at the limit may end with half of a surrogate pair.
    if (written > 0 && buffer[written - 1] >= 0xD800 && buffer[written - 1] <= 0xDBFF)
        buffer[written - 1] = 0;
    return __textString(buffer);
}

void TextTabStop::setLeader(const std::string& leader)
{
    // The units are kept in a local so that c_str stays valid for the whole SetLeader call.
    const std::basic_string<ATE::ASUnicode> units = __textUnits(leader);
    __wrapper().SetLeader(units.c_str());
}

std::string TextTabStop::decimalChar() const
{
    // One unit plus a terminator; a zero decimal character therefore gives the empty string.
    const ATE::ASUnicode units[2] = {__wrapper().GetDecimalCharacter(), 0};
    return __textString(units);
}

void TextTabStop::setDecimalChar(const std::string& character)
{
    if (character.empty())
        return;
    const std::basic_string<ATE::ASUnicode> units = __textUnits(character);
    // A character outside the Basic Multilingual Plane converts to two units, the first a
    // surrogate, so it is refused rather than sending half a pair.
    if (units.empty() || (units[0] >= 0xD800 && units[0] <= 0xDFFF))
        return;
    __wrapper().SetDecimalCharacter(units[0]);
}

} // namespace aip
} // namespace orv
