// A font family of the host, named by its typeface key; its styles are fonts. A typeface is a
// value: each handle keeps its own copy of the key (a private record), nothing is counted, and
// two typefaces are equal when their keys are. An empty typeface (no key) answers -1, null or
// an empty string without asking the host.
#pragma once

#include "platform/sdk/AITypes.h"

#include <memory>
#include <string>

namespace orv
{
namespace core
{

class Font;
class __IntTypefaceData;

class Typeface
{
public:
    // Empty.
    Typeface();
    Typeface(const Typeface& other);
    explicit Typeface(AITypefaceKey key);
    virtual ~Typeface();

    // Copies the other's key into this typeface's own record.
    virtual Typeface& operator=(const Typeface& other);
    virtual bool isEmpty() const;
    virtual AITypefaceKey aiTypefaceKey() const;
    virtual bool operator==(const Typeface& other) const;
    virtual bool operator!=(const Typeface& other) const;
    // The number of styles; -1 when the host cannot tell.
    virtual int styleCount() const;
    // The style at the index, judged by the host; null when it has none.
    virtual std::unique_ptr<Font> styleAtIndex(int index) const;
    // UTF-8; empty when the host fails.
    virtual std::string name() const;

private:
    friend AITypefaceKey __accessImpl(const Typeface& typeface);
    AITypefaceKey __impl() const;

    __IntTypefaceData* __data;
};

// The typeface's key, null for an empty one.
AITypefaceKey __accessImpl(const Typeface& typeface);

} // namespace core
} // namespace orv
