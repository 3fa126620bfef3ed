// What the general pasteboard holds, as far as the framework reads and writes it: text, or
// nothing.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

enum ClipboardDataType : int32_t
{
    NoClipboardData = 0,
    TextClipboardData = 10
};

class __IntClipboardData;

class ClipboardData
{
public:
    // No data.
    ClipboardData();
    // Text data.
    explicit ClipboardData(const std::string& text);
    ClipboardData(const ClipboardData& other);
    ClipboardData& operator=(const ClipboardData& other);
    virtual ~ClipboardData();

    // Equal only when both hold text and the texts are equal byte for byte: two objects
    // without data are not equal.
    bool operator==(const ClipboardData& other) const;
    bool operator!=(const ClipboardData& other) const;

    ClipboardDataType dataType() const;
    // The text, or an empty text when there is none.
    std::string stringData() const;
    // The object holds text from now on.
    void setStringData(const std::string& text);

private:
    __IntClipboardData* __data;
};

} // namespace core
} // namespace orv
