/*
 * Holds pasteboard contents behind a raw owned pointer to a private record of type and text.
 * Copies duplicate the record, so no two objects share one.
 */
#include "core/values/ClipboardData.h"

namespace orv
{
namespace core
{

class __IntClipboardData
{
public:
    ClipboardDataType type = NoClipboardData;
    std::string text;
};

ClipboardData::ClipboardData() : __data(new __IntClipboardData) {}

ClipboardData::ClipboardData(const std::string& text) : __data(new __IntClipboardData)
{
    setStringData(text);
}

ClipboardData::ClipboardData(const ClipboardData& other)
    : __data(new __IntClipboardData(*other.__data))
{
}

ClipboardData& ClipboardData::operator=(const ClipboardData& other)
{
    // Copies the record in place, so each object keeps its own pointer and the destructor frees it
    // once.
    if (this != &other)
        *__data = *other.__data;
    return *this;
}

ClipboardData::~ClipboardData()
{
    delete __data;
}

bool ClipboardData::operator==(const ClipboardData& other) const
{
    // Requiring text on both sides makes two empty objects unequal, and an empty object unequal
    // even to itself.
    return __data->type == TextClipboardData && other.__data->type == TextClipboardData &&
           __data->text == other.__data->text;
}

bool ClipboardData::operator!=(const ClipboardData& other) const
{
    return !(*this == other);
}

ClipboardDataType ClipboardData::dataType() const
{
    return __data->type;
}

std::string ClipboardData::stringData() const
{
    return __data->type == TextClipboardData ? __data->text : std::string();
}

void ClipboardData::setStringData(const std::string& text)
{
    // The type and the text are always set together, so stringData never hides stored text.
    __data->type = TextClipboardData;
    __data->text = text;
}

} // namespace core
} // namespace orv
