/*
 * Wraps one engine paragraph style so that its name, parent and features can be read and changed.
 * Names cross the engine boundary as UTF-16 units through __textUnits and __textString, while
 * parent and features arguments are host objects whose engine wrappers are passed on.
 */
#include "aip/text/TextParaStyle.h"

#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextSuites.h"

#include <algorithm>

namespace orv
{
namespace aip
{

TextParaStyle::TextParaStyle(const ATE::ParaStyleRef& ref) : InternedText(ref) {}

TextParaStyle::~TextParaStyle() {}

void TextParaStyle::__acquireSuites()
{
    __acquireTextSuites(TextSuiteBlock::EngineOnly);
}

orv::utils::Map<ATE::ParaStyleRef, TextParaStyle*>& TextParaStyle::__map(Globals& globals)
{
    return globals.refMaps.paraStyles;
}

ATE::IParaStyle TextParaStyle::iParaStyle() const
{
    return __wrapper();
}

std::string TextParaStyle::name() const
{
    ATE::ASUnicode buffer[512] = {};
    // The count is clamped to the range 0 to 511 before it is used as an index, so the terminator
    // always lands inside the 512-unit buffer. For example, an answer of 600 becomes 511, and an
    // answer of -1 becomes 0, which gives an empty name.
    const int32_t written = std::max(0, std::min(__wrapper().GetName(buffer, 511), 511));
    buffer[written] = 0;
    return __textString(buffer);
}

bool TextParaStyle::setName(const std::string& name)
{
    // The units are kept in a named local, so c_str() stays valid during SetName.
    const std::basic_string<ATE::ASUnicode> units = __textUnits(name);
    return __wrapper().SetName(units.c_str());
}

TextParaStyle* TextParaStyle::parent() const
{
    // Checked first, so a style without a parent answers null and GetParent is never called.
    if (!__wrapper().HasParent())
        return nullptr;
    return __singleText<TextParaStyle>(__wrapper().GetParent());
}

bool TextParaStyle::hasParent() const
{
    return __wrapper().HasParent();
}

bool TextParaStyle::setParent(const TextParaStyle* parent)
{
    // A null parent is refused with false. It is never treated as a request to clear the parent.
    if (parent == nullptr)
        return false;
    return __wrapper().SetParent(parent->iParaStyle());
}

TextParaFeatures* TextParaStyle::features() const
{
    return __singleText<TextParaFeatures>(__wrapper().GetFeatures());
}

void TextParaStyle::setFeatures(const TextParaFeatures* features)
{
    // Null features are ignored without any signal to the caller.
    if (features != nullptr)
        __wrapper().SetFeatures(features->iParaFeatures());
}

void TextParaStyle::replaceOrAddFeatures(const TextParaFeatures* features)
{
    if (features != nullptr)
        __wrapper().ReplaceOrAddFeatures(features->iParaFeatures());
}

} // namespace aip
} // namespace orv
