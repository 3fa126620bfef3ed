/*
 * Holds a cell value as a kind tag plus three fields. Each constructor sets the kind and fills
 * only the field of that kind. The getters return copies of the fields whatever the kind. The
 * setters refuse any other kind. Equality compares the kind first, then only the field of that
 * kind.
 */
#include "core/lists/EntryValue.h"

namespace orv
{
namespace core
{

EntryValue::EntryValue(const std::string& text) : __type(TextType), __text(text) {}

// A null pointer becomes an empty text value rather than being read as a string.
EntryValue::EntryValue(const char* text) : __type(TextType), __text(text != nullptr ? text : "") {}

EntryValue::EntryValue(const ImageIDs& ids) : __type(ImageIDsType), __imageIDs(ids) {}

EntryValue::EntryValue(const SVGIDs& ids) : __type(SVGIDsType), __svgIDs(ids) {}

EntryValue::EntryValue(const EntryValue& other)
    : __type(other.__type), __text(other.__text), __imageIDs(other.__imageIDs),
      __svgIDs(other.__svgIDs)
{
}

EntryValue& EntryValue::operator=(const EntryValue& other)
{
    // Self-assignment returns at once.
    if (&other == this)
        return *this;
    __type = other.__type;
    __text = other.__text;
    __imageIDs = other.__imageIDs;
    __svgIDs = other.__svgIDs;
    return *this;
}

EntryValue::Type EntryValue::type() const
{
    return __type;
}

std::string EntryValue::stringValue() const
{
    return __text;
}

ImageIDs EntryValue::imageIDs() const
{
    return __imageIDs;
}

SVGIDs EntryValue::svgIDs() const
{
    return __svgIDs;
}

bool EntryValue::setStringValue(const std::string& text)
{
    if (__type != TextType)
        return false;
    __text = text;
    return true;
}

bool EntryValue::setImageIDs(const ImageIDs& ids)
{
    if (__type != ImageIDsType)
        return false;
    __imageIDs = ids;
    return true;
}

bool EntryValue::setSVGIDs(const SVGIDs& ids)
{
    if (__type != SVGIDsType)
        return false;
    __svgIDs = ids;
    return true;
}

// Fields of the other kinds are ignored, so two text values with equal text are equal even if
// their image fields differ.
bool EntryValue::operator==(const EntryValue& other) const
{
    if (__type != other.__type)
        return false;
    switch (__type)
    {
    case TextType:
        return __text == other.__text;
    case ImageIDsType:
        return __imageIDs == other.__imageIDs;
    case SVGIDsType:
        return __svgIDs == other.__svgIDs;
    }
    // Reached only for a kind outside the three cases; the constructors shown never set one.
    return false;
}

bool EntryValue::operator!=(const EntryValue& other) const
{
    return !(*this == other);
}

} // namespace core
} // namespace orv
