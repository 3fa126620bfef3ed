// The value of one cell of a list, column or tree row: a text, a set of PNG resource ids or a
// pair of SVG resource ids. All three fields are always there; the kind says which one counts.
#pragma once

#include "core/controls/SVGIDs.h"
#include "core/ui/ImageIDs.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class EntryValue
{
public:
    enum Type : int32_t
    {
        TextType = 10,
        ImageIDsType = 20,
        SVGIDsType = 30
    };

    EntryValue(const std::string& text);
    EntryValue(const char* text);
    EntryValue(const ImageIDs& ids);
    EntryValue(const SVGIDs& ids);
    EntryValue(const EntryValue& other);
    EntryValue& operator=(const EntryValue& other);

    Type type() const;
    // Copies of the stored fields, whatever the kind.
    std::string stringValue() const;
    ImageIDs imageIDs() const;
    SVGIDs svgIDs() const;
    // Each stores only into a value of its own kind; false (nothing changed) for another kind.
    bool setStringValue(const std::string& text);
    bool setImageIDs(const ImageIDs& ids);
    bool setSVGIDs(const SVGIDs& ids);
    // Same kind and the same field of that kind.
    bool operator==(const EntryValue& other) const;
    bool operator!=(const EntryValue& other) const;

private:
    Type __type;
    std::string __text;
    ImageIDs __imageIDs;
    SVGIDs __svgIDs;
};

} // namespace core
} // namespace orv
