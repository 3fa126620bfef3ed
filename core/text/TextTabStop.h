// A tab stop: kind, position, leader and decimal character.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/TextAccessors.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextTabStop;
}

namespace core
{

class TextTabStop
{
public:
    enum TabType : int32_t
    {
        LeftTabType = 10,
        CenterTabType = 20,
        RightTabType = 30,
        DecimalTabType = 40
    };

    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextTabStop();
    TextTabStop(const TextTabStop& other);
    virtual ~TextTabStop();

    virtual TextTabStop& operator=(const TextTabStop& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextTabStop& other) const;
    virtual bool operator!=(const TextTabStop& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ITabStop> ateTabStop() const;
    virtual bool isEmpty() const;
    // 0 (none of the kinds) for an empty handle; a host kind outside 1 to 3 reads as left.
    virtual TabType tabType() const;
    // 20, 30, 40 give centred, right and decimal; any other value left.
    virtual void setTabType(TabType type);
    virtual double position() const;
    virtual void setPosition(double value);
    virtual bool hasLeader() const;
    virtual std::string leader() const;
    virtual void setLeader(const std::string& leader);
    virtual std::string decimalChar() const;
    // The first character; an empty text changes nothing.
    virtual void setDecimalChar(const std::string& character);

private:
    friend TextTabStop __accessCtor(const orv::aip::TextTabStop& object);
    friend orv::aip::TextTabStop* __accessImpl(const TextTabStop& handle);

    explicit TextTabStop(const orv::aip::TextTabStop& object);

    orv::aip::TextTabStop* __impl;
};

} // namespace core
} // namespace orv
