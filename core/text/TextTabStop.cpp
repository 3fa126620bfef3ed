/*
 * Wraps a host-side tab stop in a value handle whose default constructor makes a new engine object
 * rather than an empty handle. Ownership follows acquire and release as in the other text handles.
 * Its only logic of its own translates tab kinds between the public values 10 to 40 and the engine
 * codes 0 to 3; the other accessors forward to the host object after an empty check.
 */
#include "core/text/TextTabStop.h"

#include "aip/text/TextTabStop.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

TextTabStop::TextTabStop() : __impl(__newTextObject<orv::aip::TextTabStop, ATE::ITabStop>()) {}

TextTabStop::TextTabStop(const TextTabStop& other)
    : __impl(orv::aip::TextTabStop::acquire(other.__impl))
{
}

TextTabStop::TextTabStop(const orv::aip::TextTabStop& object)
    : __impl(orv::aip::TextTabStop::acquire(object.iTabStop().GetRef()))
{
}

TextTabStop::~TextTabStop()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextTabStop& TextTabStop::operator=(const TextTabStop& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextTabStop::acquire(other.__impl);
    return *this;
}

bool TextTabStop::operator==(const TextTabStop& other) const
{
    return __impl == other.__impl;
}

bool TextTabStop::operator!=(const TextTabStop& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ITabStop> TextTabStop::ateTabStop() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ITabStop>(new ATE::ITabStop(__impl->iTabStop()));
}

bool TextTabStop::isEmpty() const
{
    return __impl == nullptr;
}

TextTabStop __accessCtor(const orv::aip::TextTabStop& object)
{
    return TextTabStop(object);
}

orv::aip::TextTabStop* __accessImpl(const TextTabStop& handle)
{
    return handle.__impl;
}

TextTabStop::TabType TextTabStop::tabType() const
{
    if (__impl == nullptr)
        return static_cast<TabType>(0);
    const int32_t code = __impl->tabType();
    // Codes 1, 2 and 3 map through 10 * code + 10 to 20, 30 and 40 (centred, right, decimal); any
    // other code, 0 included, reads as left (10).
    return code >= 1 && code <= 3 ? static_cast<TabType>(10 * code + 10) : LeftTabType;
}

void TextTabStop::setTabType(TabType type)
{
    if (__impl == nullptr)
        return;
    const bool known = type == CenterTabType || type == RightTabType || type == DecimalTabType;
    // The inverse: 20 / 10 - 1 = 1, 30 gives 2 and 40 gives 3, while left and any unknown value
    // give 0, which tabType reads back as left.
    __impl->setTabType(static_cast<ATE::TabType>(known ? type / 10 - 1 : 0));
}

double TextTabStop::position() const
{
    return __impl != nullptr ? __impl->position() : 0.0;
}

void TextTabStop::setPosition(double value)
{
    if (__impl != nullptr)
        __impl->setPosition(value);
}

bool TextTabStop::hasLeader() const
{
    return __impl != nullptr ? __impl->hasLeader() : false;
}

std::string TextTabStop::leader() const
{
    // An empty string here can mean an empty handle or an empty leader; isEmpty tells them apart.
    return __impl != nullptr ? __impl->leader() : std::string();
}

void TextTabStop::setLeader(const std::string& leader)
{
    if (__impl != nullptr)
        __impl->setLeader(leader);
}

std::string TextTabStop::decimalChar() const
{
    return __impl != nullptr ? __impl->decimalChar() : std::string();
}

void TextTabStop::setDecimalChar(const std::string& character)
{
    // No length check here; the whole string goes to the host object.
    if (__impl != nullptr)
        __impl->setDecimalChar(character);
}

} // namespace core
} // namespace orv
