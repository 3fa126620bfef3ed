// Walks a chain of sibling art in both directions from a start art: the children of a group
// from its first child, for example. The iterator always holds the neighbours of the art it
// stands on, fetched before it moves, so the current art may be disposed of while the walk
// goes on (SiblingWalk.h).
//
// An iterator made from an art does not own it (the art must outlive it); copies own copies of
// all four arts they hold.
#pragma once

#include "aip/document/Art.h"
#include "aip/document/SiblingWalk.h"

namespace orv
{
namespace aip
{

class ArtIterator : public SiblingWalk<Art>
{
public:
    // Starts on the art (null: an iterator at its end).
    explicit ArtIterator(const Art* start) : SiblingWalk(start) {}

    // The art the iterator stands on, still its own; null at either end.
    Art* art() const { return current(); }
    ArtIterator& operator++()
    {
        stepForward();
        return *this;
    }
    ArtIterator operator++(int)
    {
        ArtIterator before(*this);
        stepForward();
        return before;
    }
    ArtIterator& operator--()
    {
        stepBack();
        return *this;
    }
    ArtIterator operator--(int)
    {
        ArtIterator before(*this);
        stepBack();
        return before;
    }
};

} // namespace aip
} // namespace orv
