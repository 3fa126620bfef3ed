// Walks the layers of one level from a start layer: forward over the layers that follow it
// and backward over those before it; it never descends into sublayers. It keeps a window of
// the previous, current and next layers (SiblingWalk.h). An iterator made from a layer does not
// own it (the layer must outlive it); copies own copies of all four layers.
#pragma once

#include "aip/document/Layer.h"
#include "aip/document/SiblingWalk.h"

namespace orv
{
namespace aip
{

class LayerIterator : public SiblingWalk<Layer>
{
public:
    // Starts on the layer (null: an iterator at its end).
    explicit LayerIterator(const Layer* start) : SiblingWalk(start) {}

    // The layer the iterator stands on, still its own; null outside the sequence.
    Layer* layer() const { return current(); }
    LayerIterator& operator++()
    {
        stepForward();
        return *this;
    }
    LayerIterator operator++(int)
    {
        LayerIterator before(*this);
        stepForward();
        return before;
    }
    LayerIterator& operator--()
    {
        stepBack();
        return *this;
    }
    LayerIterator operator--(int)
    {
        LayerIterator before(*this);
        stepBack();
        return before;
    }
};

} // namespace aip
} // namespace orv
