// A set of tab stops, as paragraph features carry it.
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
class TextTabStopSet;
}

namespace core
{

class TextTabStop;

class TextTabStopSet
{
public:
    // A walk over a set's tab stops. Copies share one engine iterator, and so one position:
    // advancing any of them advances all, and they compare equal. An iterator of an empty
    // set handle walks a new empty set.
    class Iterator
    {
    public:
        explicit Iterator(const TextTabStopSet& set);
        Iterator(const Iterator& other);
        ~Iterator();
        Iterator& operator=(const Iterator& other);
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        Iterator& operator++();
        bool atEnd() const;
        // Null at the end.
        std::unique_ptr<TextTabStop> tabStop() const;

    private:
        ATE::ITabStopsIterator* __iterator;
    };

    // A new, blank object of the text engine (empty only without a plug-in); an engine that
    // refuses throws ATE::Exception.
    TextTabStopSet();
    TextTabStopSet(const TextTabStopSet& other);
    virtual ~TextTabStopSet();

    virtual TextTabStopSet& operator=(const TextTabStopSet& other);
    // The same host-side object (two empty handles are equal).
    virtual bool operator==(const TextTabStopSet& other) const;
    virtual bool operator!=(const TextTabStopSet& other) const;
    // A new wrapper on the engine object, holding a reference of its own; null when empty.
    virtual std::unique_ptr<ATE::ITabStops> ateTabStopSet() const;
    virtual bool isEmpty() const;
    virtual int size() const;
    virtual Iterator begin() const;
    // Nothing for an empty tab stop.
    virtual void replaceOrAdd(const TextTabStop& tabStop);
    // Null for an index outside 0 to size() - 1.
    virtual std::unique_ptr<TextTabStop> tabStop(int index) const;
    virtual void remove(int index);
    virtual void removeAll();

private:
    friend TextTabStopSet __accessCtor(const orv::aip::TextTabStopSet& object);
    friend orv::aip::TextTabStopSet* __accessImpl(const TextTabStopSet& handle);

    explicit TextTabStopSet(const orv::aip::TextTabStopSet& object);

    orv::aip::TextTabStopSet* __impl;
};

} // namespace core
} // namespace orv
