/*
 * Answers queries about whichever document is frontmost now (its handle, its view and that view's
 * bounds, its layer, its view count and its artboards) by asking the host on every call, with
 * nothing kept between calls. Suites are acquired the first time a query needs them. Artboard
 * queries borrow the list through a scoped holder that gives it back when the query returns. A
 * missing document, a missing suite or a host error yields null, 0, -1 or false.
 */
#include "aip/document/DocumentState.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/sdk/AIArtboardList.h"
#include "platform/sdk/AIArtboardProperties.h"
#include "platform/sdk/AIUnicodeString.h"

namespace orv
{
namespace aip
{

namespace
{
// Acquires the suite only while the global pointer is still null, then answers that pointer, which
// stays null when the host does not provide the suite.
const AIDocumentSuite* documentSuite()
{
    if (__orvplugin_sAIDocument == nullptr)
        Suite::Acquire(kAIDocumentSuite, kAIDocumentSuiteVersion, __orvplugin_sAIDocument);
    return __orvplugin_sAIDocument;
}

const AIDocumentViewSuite* viewSuite()
{
    if (__orvplugin_sAIDocumentView == nullptr)
        Suite::Acquire(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                       __orvplugin_sAIDocumentView);
    return __orvplugin_sAIDocumentView;
}

const AIArtboardSuite* artboardSuite()
{
    if (__orvplugin_sAIArtboard == nullptr)
        Suite::Acquire(kAIArtboardSuite, kAIArtboardSuiteVersion, __orvplugin_sAIArtboard);
    // The Unicode string suite is acquired alongside, so it is present before artboard names are
    // read into ai::UnicodeString.
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
    return __orvplugin_sAIArtboard;
}

const AILayerSuite* layerSuite()
{
    if (__orvplugin_sAILayer == nullptr)
        Suite::Acquire(kAILayerSuite, kAILayerSuiteVersion, __orvplugin_sAILayer);
    return __orvplugin_sAILayer;
}

// The frontmost document's artboard list, released when the object goes.
class ArtboardListHold
{
public:
    // ok stays false when the suite is missing or no document is frontmost; callers must test ok()
    // before using suite() or list().
    ArtboardListHold() : __suite(artboardSuite()), __ok(false)
    {
        if (__suite != nullptr && DocumentState::hasDocument())
            __ok = __suite->GetArtboardList(__list) == kNoErr;
    }
    ~ArtboardListHold()
    {
        // Releases only a list that GetArtboardList actually gave, so a failed acquisition is
        // never released.
        if (__ok)
            __suite->ReleaseArtboardList(__list);
    }
    bool ok() const { return __ok; }
    const AIArtboardSuite* suite() const { return __suite; }
    ai::ArtboardList& list() { return __list; }

private:
    const AIArtboardSuite* __suite;
    ai::ArtboardList __list;
    bool __ok;
};
} // namespace

AIDocumentHandle DocumentState::currentDocument()
{
    const AIDocumentSuite* suite = documentSuite();
    AIDocumentHandle document = nullptr;
    if (suite == nullptr || suite->GetDocument(&document) != kNoErr)
        return nullptr;
    return document;
}

bool DocumentState::hasDocument()
{
    return currentDocument() != nullptr;
}

AIDocumentViewHandle DocumentState::currentView()
{
    AIDocumentHandle document = currentDocument();
    const AIDocumentViewSuite* suite = viewSuite();
    AIDocumentViewHandle view = nullptr;
    if (document == nullptr || suite == nullptr ||
        suite->GetDocumentView(document, &view) != kNoErr)
        return nullptr;
    return view;
}

int32_t DocumentState::viewCount()
{
    const AIDocumentViewSuite* suite = viewSuite();
    int32_t count = 0;
    // The document is checked first because the view-count call itself names no document.
    if (!hasDocument() || suite == nullptr || suite->CountDocumentViews(&count) != kNoErr)
        return 0;
    return count;
}

bool DocumentState::currentViewBounds(ArtboardRect& bounds)
{
    AIDocumentViewHandle view = currentView();
    const AIDocumentViewSuite* suite = viewSuite();
    AIRealRect rect = {0, 0, 0, 0};
    // On failure, bounds keeps what it held.
    if (view == nullptr || suite == nullptr ||
        suite->GetDocumentViewBounds(view, &rect) != kNoErr)
        return false;
    bounds = ArtboardRect(rect);
    return true;
}

AILayerHandle DocumentState::currentLayer()
{
    const AILayerSuite* suite = layerSuite();
    AILayerHandle layer = nullptr;
    if (!hasDocument() || suite == nullptr || suite->GetCurrentLayer(&layer) != kNoErr)
        return nullptr;
    return layer;
}

int32_t DocumentState::artboardCount()
{
    ArtboardListHold hold;
    ai::ArtboardID count = 0;
    if (!hold.ok() || hold.suite()->GetCount(hold.list(), count) != kNoErr)
        return -1;
    return count;
}

bool DocumentState::artboardAtIndex(int32_t index, ArtboardInfo& info)
{
    // A negative index is rejected before the list is borrowed. With 2 artboards, for example,
    // indices 0 and 1 pass and 2 fails at the count check below.
    if (index < 0)
        return false;
    ArtboardListHold hold;
    if (!hold.ok())
        return false;
    const AIArtboardSuite* suite = hold.suite();
    ai::ArtboardID count = 0;
    if (suite->GetCount(hold.list(), count) != kNoErr || index >= count)
        return false;
    ai::ArtboardProperties properties;
    if (suite->GetArtboardProperties(hold.list(), index, properties) != kNoErr)
        return false;
    AIRealRect position = {0, 0, 0, 0};
    AIRealPoint origin = {0, 0};
    ai::UnicodeString name;
    // The results of these getters are not tested, so a failing one leaves the zero rectangle, the
    // zero origin or the empty name in info.
    suite->GetPosition(properties, position);
    suite->GetRulerOrigin(properties, origin);
    suite->GetName(properties, name);
    // info is written only here, after every check has passed, so a false answer leaves it
    // untouched; its id is the list index.
    info.id = index;
    info.bounds = ArtboardRect(position);
    info.rulerOrigin = ArtboardPoint(origin);
    info.name = name.getInStdString(kAIUTF8CharacterEncoding);
    return true;
}

bool DocumentState::currentArtboardID(int32_t& id)
{
    ArtboardListHold hold;
    ai::ArtboardID active = -1;
    // A negative active ID counts as no current artboard, and id is written only on success.
    if (!hold.ok() || hold.suite()->GetActive(hold.list(), active) != kNoErr || active < 0)
        return false;
    id = active;
    return true;
}

} // namespace aip
} // namespace orv
