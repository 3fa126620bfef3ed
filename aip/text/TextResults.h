// How host-side text operations turn what the engine answers into their results: one object
// (acquired for the caller), a text read into UTF-8 with the caller's line ending, and a text
// handed to the engine as zero-terminated UTF-16.
#pragma once

#include "platform/sdk/ATETypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

// The single-result rule: the host-side object of the engine object, acquired; null for a null
// one. The wrapper stays the caller's.
template <class Item, class Wrapper> Item* __singleText(const Wrapper& wrapper)
{
    if (wrapper.IsNull())
        return nullptr;
    return Item::acquire(wrapper.GetRef());
}

// The items of an engine array of values; none for a null array or a size of 0 or less.
template <class Array> auto __textItems(const Array& array) -> std::vector<decltype(array.Item(0))>
{
    std::vector<decltype(array.Item(0))> items;
    if (array.IsNull())
        return items;
    const int32_t size = array.GetSize();
    for (int32_t i = 0; i < size; ++i)
        items.push_back(array.Item(i));
    return items;
}

// Reads size units with read(buffer, size), which answers how many it wrote, and gives them as
// UTF-8 with every "\r\n" and every lone "\r" turned into the line ending (a lone "\n" stays).
// A size of 0 or less gives "" without reading; a count read outside 0 to size is held to it.
std::string __textContents(int64_t size,
                           const std::function<int32_t(ATE::ASUnicode*, int32_t)>& read,
                           const std::string& lineEnding);

// The UTF-16 units of UTF-8 text, zero-terminated by the string.
std::basic_string<ATE::ASUnicode> __textUnits(const std::string& text);

// UTF-8 of zero-terminated UTF-16 units.
std::string __textString(const ATE::ASUnicode* units);

} // namespace aip
} // namespace orv
