/*
 * Wraps a host typeface key in a private record that each Typeface owns, so copying and assigning
 * copy only the key and nothing is counted. Queries go through the host font suite pointer. A
 * missing suite, an empty key or a host error becomes -1, null or an empty string. Of the
 * constructors here, only the key constructor acquires the font suite before it stores its key.
 * styleAtIndex hands out styles as public Font objects built from the aip Font layer.
 */
#include "core/text/Typeface.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suites.h"
#include "aip/text/Font.h"
#include "core/text/Font.h"
#include "core/text/IntTypefaceData.h"

namespace orv
{
namespace core
{

Typeface::Typeface() : __data(new __IntTypefaceData(nullptr)) {}

Typeface::Typeface(const Typeface& other) : __data(new __IntTypefaceData(other.aiTypefaceKey())) {}

Typeface::Typeface(AITypefaceKey key) : __data(nullptr)
{
    orv::aip::Font::__acquireSuite();
    __data = new __IntTypefaceData(key);
}

Typeface::~Typeface()
{
    delete __data;
    __data = nullptr;
}

Typeface& Typeface::operator=(const Typeface& other)
{
    // Every constructor here creates a record, so assignment overwrites the key in place.
    // Self-assignment is skipped.
    if (this != &other && __data != nullptr)
        __data->key = other.aiTypefaceKey();
    return *this;
}

bool Typeface::isEmpty() const
{
    return __data == nullptr || __data->key == nullptr;
}

AITypefaceKey Typeface::aiTypefaceKey() const
{
    return __data != nullptr ? __data->key : nullptr;
}

bool Typeface::operator==(const Typeface& other) const
{
    if (__data != nullptr && other.__data != nullptr)
        return __data->key == other.__data->key;
    return __data == nullptr && other.__data == nullptr;
}

bool Typeface::operator!=(const Typeface& other) const
{
    return !(*this == other);
}

int Typeface::styleCount() const
{
    int32_t count = 0;
    if (isEmpty() || __orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->CountTypefaceStyles(__data->key, &count) != kNoErr)
        return -1;
    return count;
}

std::unique_ptr<Font> Typeface::styleAtIndex(int index) const
{
    AIFontKey key = nullptr;
    if (isEmpty() || __orvplugin_sAIFont == nullptr ||
        __orvplugin_sAIFont->IndexTypefaceStyleList(__data->key, index, &key) != kNoErr ||
        key == nullptr)
        return nullptr;
    // acquire yields a reference that is released right after the public Font is built from it. A
    // null from acquire gives null.
    orv::aip::Font* font = orv::aip::Font::acquire(key);
    if (font == nullptr)
        return nullptr;
    std::unique_ptr<Font> style(new Font(__accessCtor(*font)));
    font->release();
    return style;
}

std::string Typeface::name() const
{
    if (isEmpty() || __orvplugin_sAIFont == nullptr)
        return std::string();
    ai::UnicodeString name;
    if (__orvplugin_sAIFont->GetTypefaceName(__data->key, name) != kNoErr)
        return std::string();
    return orv::aip::uStringToStdString(name);
}

AITypefaceKey Typeface::__impl() const
{
    return aiTypefaceKey();
}

AITypefaceKey __accessImpl(const Typeface& typeface)
{
    return typeface.__impl();
}

} // namespace core
} // namespace orv
