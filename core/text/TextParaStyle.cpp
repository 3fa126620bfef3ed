/*
 * Implements the paragraph-style handle with the same shared, counted host pointer as the other
 * text handles, but a default-built style is empty and asks the engine for nothing. Parent and
 * features come back as new heap handles from __textHandle, and handle arguments reach the host as
 * pointers taken with __accessImpl. An empty receiver or argument yields false, nothing or an
 * empty value without a host call.
 */
#include "core/text/TextParaStyle.h"

#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaStyle.h"
#include "core/text/TextHandles.h"
#include "core/text/TextParaFeatures.h"

namespace orv
{
namespace core
{

// No engine object is made here; a non-empty style comes only by copying or assigning one, or
// through __accessCtor.
TextParaStyle::TextParaStyle() : __impl(nullptr) {}

TextParaStyle::TextParaStyle(const TextParaStyle& other)
    : __impl(orv::aip::TextParaStyle::acquire(other.__impl))
{
}

TextParaStyle::TextParaStyle(const orv::aip::TextParaStyle& object)
    : __impl(orv::aip::TextParaStyle::acquire(object.iParaStyle().GetRef()))
{
}

TextParaStyle::~TextParaStyle()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextParaStyle& TextParaStyle::operator=(const TextParaStyle& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextParaStyle::acquire(other.__impl);
    return *this;
}

bool TextParaStyle::operator==(const TextParaStyle& other) const
{
    return __impl == other.__impl;
}

bool TextParaStyle::operator!=(const TextParaStyle& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IParaStyle> TextParaStyle::ateParaStyle() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::IParaStyle>(new ATE::IParaStyle(__impl->iParaStyle()));
}

bool TextParaStyle::isEmpty() const
{
    return __impl == nullptr;
}

TextParaStyle __accessCtor(const orv::aip::TextParaStyle& object)
{
    return TextParaStyle(object);
}

orv::aip::TextParaStyle* __accessImpl(const TextParaStyle& handle)
{
    return handle.__impl;
}

std::string TextParaStyle::name() const
{
    return __impl != nullptr ? __impl->name() : std::string();
}

bool TextParaStyle::setName(const std::string& name)
{
    // The && short-circuits, so an empty handle returns false and setName is never called.
    return __impl != nullptr && __impl->setName(name);
}

std::unique_ptr<TextParaStyle> TextParaStyle::parent() const
{
    return __impl != nullptr ? __textHandle<TextParaStyle>(__impl->parent()) : nullptr;
}

bool TextParaStyle::setParent(const TextParaStyle& parent)
{
    // An empty parent is refused here, so the host never receives a null parent pointer from
    // __accessImpl.
    if (__impl == nullptr || parent.isEmpty())
        return false;
    return __impl->setParent(__accessImpl(parent));
}

bool TextParaStyle::hasParent() const
{
    return __impl != nullptr ? __impl->hasParent() : false;
}

std::unique_ptr<TextParaFeatures> TextParaStyle::features() const
{
    return __impl != nullptr ? __textHandle<TextParaFeatures>(__impl->features()) : nullptr;
}

void TextParaStyle::setFeatures(const TextParaFeatures& features)
{
    // Silently ignores an empty receiver or argument; callers get no sign that the features were
    // not set.
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setFeatures(__accessImpl(features));
}

void TextParaStyle::replaceOrAddFeatures(const TextParaFeatures& features)
{
    // Same guard as setFeatures, so the host's replaceOrAddFeatures only ever sees a non-null
    // features pointer.
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddFeatures(__accessImpl(features));
}

} // namespace core
} // namespace orv
