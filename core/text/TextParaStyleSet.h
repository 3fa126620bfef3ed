// A document's named paragraph styles as the engine shows them.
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
class TextParaStyleSet;
}

namespace core
{

class TextParaStyle;
class TextRange;

class TextParaStyleSet
{
public:
    // A walk over the styles the set shows. Copies share one engine iterator and step together;
    // an iterator of an empty set handle is at its end at once.
    class Iterator
    {
    public:
        explicit Iterator(const TextParaStyleSet& set);
        Iterator(const Iterator& other);
        ~Iterator();
        Iterator& operator=(const Iterator& other);
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        Iterator& operator++();
        Iterator& operator--();
        bool atEnd() const;
        // Null at the end.
        std::unique_ptr<TextParaStyle> style() const;

    private:
        ATE::IParaStylesIterator* __iterator;
    };

    // Empty.
    TextParaStyleSet();
    TextParaStyleSet(const TextParaStyleSet& other);
    virtual ~TextParaStyleSet();

    virtual TextParaStyleSet& operator=(const TextParaStyleSet& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextParaStyleSet& other) const;
    virtual bool operator!=(const TextParaStyleSet& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::IParaStyles> ateParaStyleSet() const;
    virtual bool isEmpty() const;
    virtual int size() const;
    virtual Iterator begin() const;
    virtual void showAllStyles() const;
    virtual void showOnlyUnreferencedStyles() const;
    // Nothing for an empty range.
    virtual void showOnlyStylesReferencedIn(const TextRange& range) const;
    // Nothing for an empty style or a position outside 0 to size() - 1.
    virtual void moveStyleTo(const TextParaStyle& style, int position);

private:
    friend TextParaStyleSet __accessCtor(const orv::aip::TextParaStyleSet& object);
    friend orv::aip::TextParaStyleSet* __accessImpl(const TextParaStyleSet& handle);

    explicit TextParaStyleSet(const orv::aip::TextParaStyleSet& object);

    orv::aip::TextParaStyleSet* __impl;
};

} // namespace core
} // namespace orv
