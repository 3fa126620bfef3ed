/*
 * Wraps a named character style. The name is read as UTF-8 through a fixed UTF-16 buffer, and the
 * parent and features are returned as interned host objects. Only the engine suites are acquired.
 * Setters given null do nothing, or answer false.
 */
#include "aip/text/TextCharStyle.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

#include <algorithm>

namespace orv
{
namespace aip
{

TextCharStyle::TextCharStyle(const ATE::CharStyleRef& ref) : InternedText(ref) {}

TextCharStyle::~TextCharStyle() {}

void TextCharStyle::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::CharStyleRef, TextCharStyle*>& TextCharStyle::__map(Globals& globals)
{
    return globals.refMaps.charStyles;
}

ATE::ICharStyle TextCharStyle::iCharStyle() const
{
    return __wrapper();
}

std::string TextCharStyle::name() const
{
    ATE::ASUnicode buffer[512] = {};
    // The engine's count is clamped to 0 to 511, so the terminator written next stays inside the
    // 512-unit buffer. A negative count gives an empty name, and 600 is cut to 511 units.
    const int32_t written = std::max(0, std::min(__wrapper().GetName(buffer, 511), 511));
    buffer[written] = 0;
    return __textString(buffer);
}

bool TextCharStyle::setName(const std::string& name)
{
    // The units live in a local string, so c_str() stays valid throughout SetName.
    const std::basic_string<ATE::ASUnicode> units = __textUnits(name);
    return __wrapper().SetName(units.c_str());
}

TextCharStyle* TextCharStyle::parent() const
{
    // HasParent is checked first, so GetParent is never called for a root style.
    if (!__wrapper().HasParent())
        return nullptr;
    return __singleText<TextCharStyle>(__wrapper().GetParent());
}

bool TextCharStyle::hasParent() const
{
    return __wrapper().HasParent();
}

bool TextCharStyle::setParent(const TextCharStyle* parent)
{
    if (parent == nullptr)
        return false;
    return __wrapper().SetParent(parent->iCharStyle());
}

TextCharFeatures* TextCharStyle::features() const
{
    return __singleText<TextCharFeatures>(__wrapper().GetFeatures());
}

void TextCharStyle::setFeatures(const TextCharFeatures* features)
{
    // Null features are ignored silently, and so is the same case in replaceOrAddFeatures.
    if (features != nullptr)
        __wrapper().SetFeatures(features->iCharFeatures());
}

void TextCharStyle::replaceOrAddFeatures(const TextCharFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddFeatures(features->iCharFeatures());
}

} // namespace aip
} // namespace orv
