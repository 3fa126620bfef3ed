// A named paragraph style of a document: name, parent and features.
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
class TextParaStyle;
}

namespace core
{

class TextParaFeatures;

class TextParaStyle
{
public:
    // Empty.
    TextParaStyle();
    TextParaStyle(const TextParaStyle& other);
    virtual ~TextParaStyle();

    virtual TextParaStyle& operator=(const TextParaStyle& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextParaStyle& other) const;
    virtual bool operator!=(const TextParaStyle& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IParaStyle> ateParaStyle() const;
    virtual bool isEmpty() const;
    virtual std::string name() const;
    virtual bool setName(const std::string& name);
    virtual std::unique_ptr<TextParaStyle> parent() const;
    // False for an empty parent handle.
    virtual bool setParent(const TextParaStyle& parent);
    virtual bool hasParent() const;
    virtual std::unique_ptr<TextParaFeatures> features() const;
    // Nothing for an empty features.
    virtual void setFeatures(const TextParaFeatures& features);
    // Nothing for an empty features.
    virtual void replaceOrAddFeatures(const TextParaFeatures& features);

private:
    friend TextParaStyle __accessCtor(const orv::aip::TextParaStyle& object);
    friend orv::aip::TextParaStyle* __accessImpl(const TextParaStyle& handle);

    explicit TextParaStyle(const orv::aip::TextParaStyle& object);

    orv::aip::TextParaStyle* __impl;
};

} // namespace core
} // namespace orv
