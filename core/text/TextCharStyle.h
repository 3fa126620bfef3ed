// A named character style of a document: name, parent and features.
// The public handle: it shares one interned host-side object per engine object with every
// other handle on it (equal handles stand for the same engine object). An empty handle answers
// 0, -1 for counts and sizes, false, an empty text or value, or null, and asks the engine
// nothing; errors of the engine pass out as ATE::Exception.
#pragma once

#include "core/text/TextAccessors.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class TextCharStyle;
}

namespace core
{

class TextCharFeatures;

class TextCharStyle
{
public:
    // Empty.
    TextCharStyle();
    TextCharStyle(const TextCharStyle& other);
    virtual ~TextCharStyle();

    virtual TextCharStyle& operator=(const TextCharStyle& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextCharStyle& other) const;
    virtual bool operator!=(const TextCharStyle& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ICharStyle> ateCharStyle() const;
    virtual bool isEmpty() const;
    virtual std::string name() const;
    virtual bool setName(const std::string& name);
    virtual std::unique_ptr<TextCharStyle> parent() const;
    // False for an empty parent handle.
    virtual bool setParent(const TextCharStyle& parent);
    virtual bool hasParent() const;
    virtual std::unique_ptr<TextCharFeatures> features() const;
    // Nothing for an empty features.
    virtual void setFeatures(const TextCharFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddFeatures(const TextCharFeatures& features);

private:
    friend TextCharStyle __accessCtor(const orv::aip::TextCharStyle& object);
    friend orv::aip::TextCharStyle* __accessImpl(const TextCharStyle& handle);

    explicit TextCharStyle(const orv::aip::TextCharStyle& object);

    orv::aip::TextCharStyle* __impl;
};

} // namespace core
} // namespace orv
