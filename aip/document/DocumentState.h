// What the host-side dispatcher and the artboard watch need to know of the frontmost document:
// whether one is open, its view, its current layer and its artboards. Plain host queries made at the moment of
// the call; nothing is cached, so every answer reflects the host's present state.
#pragma once

#include <cstdint>
#include <string>

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "platform/sdk/AITypes.h"

namespace orv
{
namespace aip
{

class DocumentState
{
public:
    // What the watch remembers of one artboard.
    struct ArtboardInfo
    {
        int32_t id = -1;
        ArtboardRect bounds;
        ArtboardPoint rulerOrigin;
        std::string name;
    };

    // The frontmost document's host handle; null when none is open.
    static AIDocumentHandle currentDocument();
    static bool hasDocument();
    // The current view of the frontmost document; null without one.
    static AIDocumentViewHandle currentView();
    // The number of views of the frontmost document; 0 without a document.
    static int32_t viewCount();
    // The current view's visible area in artwork coordinates; false without a view.
    static bool currentViewBounds(ArtboardRect& bounds);
    // The frontmost document's current layer; null without a document.
    static AILayerHandle currentLayer();

    // The frontmost document's artboards; -1 without a document.
    static int32_t artboardCount();
    static bool artboardAtIndex(int32_t index, ArtboardInfo& info);
    // The id of the active artboard; false when the host cannot tell.
    static bool currentArtboardID(int32_t& id);

private:
    DocumentState() = delete;
};

} // namespace aip
} // namespace orv
