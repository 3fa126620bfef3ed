/*
 * Wraps a host-side character style in a public handle that holds a counted reference directly,
 * with no separate record. Copying acquires another reference, and destruction or assignment
 * releases the one held. A default handle is empty, and each getter and setter checks for that
 * first, returning an empty string, false, null or nothing without calling the host.
 */
#include "core/text/TextCharStyle.h"

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharStyle.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextHandles.h"

namespace orv
{
namespace core
{

TextCharStyle::TextCharStyle() : __impl(nullptr) {}

TextCharStyle::TextCharStyle(const TextCharStyle& other)
    : __impl(orv::aip::TextCharStyle::acquire(other.__impl))
{
}

TextCharStyle::TextCharStyle(const orv::aip::TextCharStyle& object)
    : __impl(orv::aip::TextCharStyle::acquire(object.iCharStyle().GetRef()))
{
}

TextCharStyle::~TextCharStyle()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

// The self-check stops the release from dropping the reference that acquire would then need; impl
// is cleared first, so a throwing acquire leaves null rather than a released pointer.
TextCharStyle& TextCharStyle::operator=(const TextCharStyle& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
    __impl = orv::aip::TextCharStyle::acquire(other.__impl);
    return *this;
}

bool TextCharStyle::operator==(const TextCharStyle& other) const
{
    return __impl == other.__impl;
}

bool TextCharStyle::operator!=(const TextCharStyle& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::ICharStyle> TextCharStyle::ateCharStyle() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::ICharStyle>(new ATE::ICharStyle(__impl->iCharStyle()));
}

bool TextCharStyle::isEmpty() const
{
    return __impl == nullptr;
}

TextCharStyle __accessCtor(const orv::aip::TextCharStyle& object)
{
    return TextCharStyle(object);
}

orv::aip::TextCharStyle* __accessImpl(const TextCharStyle& handle)
{
    return handle.__impl;
}

std::string TextCharStyle::name() const
{
    return __impl != nullptr ? __impl->name() : std::string();
}

bool TextCharStyle::setName(const std::string& name)
{
    return __impl != nullptr && __impl->setName(name);
}

// parent and features each give a fresh handle from __textHandle, or null when this handle is
// empty.
std::unique_ptr<TextCharStyle> TextCharStyle::parent() const
{
    return __impl != nullptr ? __textHandle<TextCharStyle>(__impl->parent()) : nullptr;
}

// An empty parent is refused with false before the host is asked; otherwise the result is whatever
// the host reports.
bool TextCharStyle::setParent(const TextCharStyle& parent)
{
    if (__impl == nullptr || parent.isEmpty())
        return false;
    return __impl->setParent(__accessImpl(parent));
}

bool TextCharStyle::hasParent() const
{
    return __impl != nullptr ? __impl->hasParent() : false;
}

std::unique_ptr<TextCharFeatures> TextCharStyle::features() const
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->features()) : nullptr;
}

// Both setters return silently when either side is empty, so a caller cannot tell a skipped call
// from a completed one.
void TextCharStyle::setFeatures(const TextCharFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->setFeatures(__accessImpl(features));
}

void TextCharStyle::replaceOrAddFeatures(const TextCharFeatures& features)
{
    if (__impl == nullptr || features.isEmpty())
        return;
    __impl->replaceOrAddFeatures(__accessImpl(features));
}

} // namespace core
} // namespace orv
