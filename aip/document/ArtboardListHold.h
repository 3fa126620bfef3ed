// The current document's artboard list for the length of one operation: fetched from the host
// when the object is made and given back when it goes, so that no list is ever kept across
// host calls.
#pragma once

#include "platform/sdk/AIArtboard.h"

namespace orv
{
namespace aip
{

class ArtboardListHold
{
public:
    // Acquires "AI Artboard Suite" and "AI Unicode String Suite" when missing and fetches the
    // list; ok() tells whether the host gave one.
    ArtboardListHold();
    ~ArtboardListHold();

    bool ok() const { return __ok; }
    const AIArtboardSuite* suite() const { return hostSuite(); }
    ai::ArtboardList& list() { return __list; }
    // The number of artboards; -1 when the host cannot tell.
    int32_t count();

private:
    ArtboardListHold(const ArtboardListHold&) = delete;
    ArtboardListHold& operator=(const ArtboardListHold&) = delete;
    static const AIArtboardSuite* hostSuite();

    ai::ArtboardList __list;
    bool __ok;
};

} // namespace aip
} // namespace orv
