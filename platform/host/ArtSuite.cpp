// "AI Art Suite" 1020.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Implements the art suite: creating, disposing, reordering, duplicating and walking art records
// in the host's documents, and reading or writing per-art fields. Each entry resolves its art
// through artOf, or the host through enter, and returns the err that lookup set when it fails. It
// then checks output pointers and hands structural changes to Document methods. A placement's
// reference art (prep) is checked by reference(). Safe handles let GetArtHandle tell disposed art
// apart from unknown handles. gArtSuite lists the entries positionally.
const char* const kSuite = kAIArtSuite;

// The reference art of a placement: none, or live art of the given document.
bool reference(Host* host, AIArtHandle prep, Document* document, ArtRecord*& out)
{
    // out is reset so that callers see nullptr whenever prep is null or unknown.
    out = nullptr;
    // A null prep means no reference art, which is valid.
    if (prep == nullptr)
        return true;
    out = host->documents().findArt(prep);
    // A null document accepts prep from any document. Otherwise prep must live in that document,
    // so reordering relative to art in another document fails.
    return out != nullptr && (document == nullptr || out->document == document);
}

AIErr NewArt(AIArtType type, AIPaintOrder order, AIArtHandle prep, AIArtHandle* art)
{
    SPErr err;
    Host* host = enter(kSuite, "NewArt", err);
    if (host == nullptr)
        return err;
    if (art == nullptr)
        return kBadParameterErr;
    *art = nullptr;
    ArtRecord* relative = nullptr;
    // NewArt passes no document, so prep may belong to any document, and that document becomes the
    // target.
    if (!reference(host, prep, nullptr, relative))
        return kBadParameterErr;
    // Without prep the frontmost document is used; with no document open, the call gives
    // kNoDocumentErr.
    Document* document = relative != nullptr ? relative->document : host->documents().frontmost();
    if (document == nullptr)
        return kNoDocumentErr;
    // newArt sets err itself when it fails.
    ArtRecord* made = document->newArt(type, order, relative, err);
    return made == nullptr ? err : answer(art, made);
}

AIErr DisposeArt(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "DisposeArt", art, err);
    return record == nullptr ? err : record->document->disposeArt(record);
}

AIErr ReorderArt(AIArtHandle art, AIPaintOrder order, AIArtHandle prep)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "ReorderArt", art, err);
    if (record == nullptr)
        return err;
    ArtRecord* relative = nullptr;
    // artOf does not hand back the host, so the singleton is fetched for the reference lookup.
    if (!reference(Host::instance(), prep, record->document, relative))
        return kBadParameterErr;
    return record->document->reorderArt(record, order, relative);
}

AIErr DuplicateArt(AIArtHandle art, AIPaintOrder order, AIArtHandle prep, AIArtHandle* copy)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "DuplicateArt", art, err);
    if (record == nullptr)
        return err;
    ArtRecord* relative = nullptr;
    // A missing output pointer and a bad reference both give kBadParameterErr.
    if (copy == nullptr || !reference(Host::instance(), prep, record->document, relative))
        return kBadParameterErr;
    *copy = nullptr;
    ArtRecord* made = record->document->duplicateArt(record, order, relative, err);
    return made == nullptr ? err : answer(copy, made);
}

AIErr GetFirstArtOfLayer(AILayerHandle layer, AIArtHandle* art)
{
    SPErr err;
    Host* host = enter(kSuite, "GetFirstArtOfLayer", err);
    if (host == nullptr)
        return err;
    LayerRecord* record = host->documents().findLayer(layer);
    if (record == nullptr)
        return kBadParameterErr;
    // Answers the layer's group record itself.
    return answer(art, record->group);
}

AIErr GetLayerOfArt(AIArtHandle art, AILayerHandle* layer)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetLayerOfArt", art, err);
    if (record == nullptr)
        return err;
    if (layer == nullptr)
        return kBadParameterErr;
    // Art outside any layer answers a null layer handle with kNoErr.
    LayerRecord* found = art::layerOf(record);
    *layer = found != nullptr ? found->handle() : nullptr;
    return kNoErr;
}

AIErr GetArtType(AIArtHandle art, int16_t* type)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtType", art, err);
    if (record == nullptr)
        return err;
    if (type == nullptr)
        return kBadParameterErr;
    *type = static_cast<int16_t>(record->type);
    return kNoErr;
}

AIErr GetArtUserAttr(AIArtHandle art, AIArtUserAttr mask, AIArtUserAttr* attributes)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtUserAttr", art, err);
    if (record == nullptr)
        return err;
    if (attributes == nullptr)
        return kBadParameterErr;
    *attributes = record->attributes & mask;
    return kNoErr;
}

AIErr SetArtUserAttr(AIArtHandle art, AIArtUserAttr mask, AIArtUserAttr attributes)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetArtUserAttr", art, err);
    if (record == nullptr)
        return err;
    // Only masked bits change. Old 0b1010, mask 0b0011 and new 0b0001 give (0b1010 & ~0b0011) |
    // 0b0001 = 0b1001.
    record->attributes = (record->attributes & ~mask) | (attributes & mask);
    return kNoErr;
}

// A neighbour in the tree.
template <class Pick> AIErr neighbour(const char* function, AIArtHandle art, AIArtHandle* out, Pick pick)
{
    // pick runs only on a resolved record; its result, possibly nullptr, is passed to answer.
    SPErr err;
    ArtRecord* record = artOf(kSuite, function, art, err);
    if (record == nullptr)
        return err;
    return answer(out, pick(record));
}

ArtRecord* sibling(ArtRecord* art, long step)
{
    const long at = art->index();
    // A negative index yields no sibling, and it returns before parent is touched.
    if (at < 0)
        return nullptr;
    const long next = at + step;
    std::vector<ArtRecord*>& siblings = art->parent->children;
    // step is +1 for the next sibling and -1 for the prior one. At index 0, step -1 gives -1, and
    // at the last index, +1 gives size; both return nullptr.
    return next < 0 || next >= static_cast<long>(siblings.size()) ? nullptr
                                                                   : siblings[size_t(next)];
}

AIErr GetArtParent(AIArtHandle art, AIArtHandle* parent)
{
    // Whatever parent the record holds is answered, including nullptr.
    return neighbour("GetArtParent", art, parent, [](ArtRecord* a) { return a->parent; });
}

AIErr GetArtFirstChild(AIArtHandle art, AIArtHandle* child)
{
    return neighbour("GetArtFirstChild", art, child, [](ArtRecord* a)
                     { return a->children.empty() ? nullptr : a->children.front(); });
}

AIErr GetArtLastChild(AIArtHandle art, AIArtHandle* child)
{
    return neighbour("GetArtLastChild", art, child, [](ArtRecord* a)
                     { return a->children.empty() ? nullptr : a->children.back(); });
}

AIErr GetArtSibling(AIArtHandle art, AIArtHandle* next)
{
    return neighbour("GetArtSibling", art, next, [](ArtRecord* a) { return sibling(a, 1); });
}

AIErr GetArtPriorSibling(AIArtHandle art, AIArtHandle* prior)
{
    return neighbour("GetArtPriorSibling", art, prior, [](ArtRecord* a) { return sibling(a, -1); });
}

AIErr GetArtTransformBounds(AIArtHandle art, const AIRealMatrix* transform, int32_t flags,
                            AIRealRect* bounds)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtTransformBounds", art, err);
    if (record == nullptr)
        return err;
    if (bounds == nullptr)
        return kBadParameterErr;
    // Stroke is included unless kNoStrokeBounds is set; the transform pointer is passed through
    // unchanged.
    art::bounds(record, (flags & kNoStrokeBounds) == 0, transform, *bounds);
    return kNoErr;
}

AIErr UpdateArtBounds(AIArtHandle art)
{
    SPErr err;
    // Only checks that the handle resolves; nothing else is recomputed here.
    return artOf(kSuite, "UpdateArtBounds", art, err) == nullptr ? err : kNoErr;
}

AIErr UpdateArtworkLink(AIArtHandle art, AIBoolean force, AIBoolean* updated)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "UpdateArtworkLink", art, err);
    if (record == nullptr)
        return err;
    if (updated == nullptr)
        return kBadParameterErr;
    // Links never change on this host: only a forced update of placed art updates.
    *updated = record->type == kAIArtTypePlaced && force ? 1 : 0;
    // The counter grows by the answered 0 or 1.
    record->linkUpdates += *updated;
    return kNoErr;
}

AIBoolean ValidArt(AIArtHandle art, AIBoolean)
{
    SPErr err;
    // The second argument is ignored; validity is just whether artOf resolves the handle.
    return artOf(kSuite, "ValidArt", art, err) != nullptr ? 1 : 0;
}

AIErr GetArtDictionary(AIArtHandle art, AIDictionaryRef* dictionary)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtDictionary", art, err);
    if (record == nullptr)
        return err;
    if (dictionary == nullptr)
        return kBadParameterErr;
    DictionaryRecord* found = record->document->dictionaryOf(record);
    if (found == nullptr)
        return kBadParameterErr;
    // Each successful call adds one retain before the handle is given out.
    Host::instance()->dictionaries().retain(found);
    *dictionary = found->handle();
    return kNoErr;
}

AIErr SetInsertionPoint(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetInsertionPoint", art, err);
    if (record == nullptr)
        return err;
    // The insertion point is stored per document.
    record->document->setInsertionPoint(record);
    return kNoErr;
}

AIBoolean ArtHasFill(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "ArtHasFill", art, err);
    // Invalid art reports 0, the same as valid art without a fill.
    return record != nullptr && record->hasFill ? 1 : 0;
}

AIBoolean ArtHasStroke(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "ArtHasStroke", art, err);
    return record != nullptr && record->hasStroke ? 1 : 0;
}

AIErr IsArtLayerGroup(AIArtHandle art, AIBoolean* isLayerGroup)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "IsArtLayerGroup", art, err);
    if (record == nullptr)
        return err;
    if (isLayerGroup == nullptr)
        return kBadParameterErr;
    *isLayerGroup = record->layer != nullptr ? 1 : 0;
    return kNoErr;
}

AIErr GetArtCenterPointVisible(AIArtHandle art, AIBoolean* visible)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtCenterPointVisible", art, err);
    if (record == nullptr)
        return err;
    if (visible == nullptr)
        return kBadParameterErr;
    *visible = record->centerPointVisible ? 1 : 0;
    return kNoErr;
}

AIErr SetArtCenterPointVisible(AIArtHandle art, AIBoolean visible)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetArtCenterPointVisible", art, err);
    if (record == nullptr)
        return err;
    record->centerPointVisible = visible != 0;
    return kNoErr;
}

AIBoolean IsArtStyledArt(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "IsArtStyledArt", art, err);
    // Styled means a style record is assigned; invalid art reports 0.
    return record != nullptr && record->style != nullptr ? 1 : 0;
}

AIErr SetArtModified(AIArtHandle art, AIBoolean modified)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetArtModified", art, err);
    if (record == nullptr)
        return err;
    record->modified = modified != 0;
    return kNoErr;
}

AIErr GetSafeArtHandle(AIArtHandle art, AISafeArtHandle* safe)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetSafeArtHandle", art, err);
    if (record == nullptr)
        return err;
    if (safe == nullptr)
        return kBadParameterErr;
    *safe = record->safeHandle();
    return kNoErr;
}

AIErr GetArtHandle(AISafeArtHandle safe, AIArtHandle* art)
{
    SPErr err;
    Host* host = enter(kSuite, "GetArtHandle", err);
    if (host == nullptr)
        return err;
    if (art == nullptr)
        return kBadParameterErr;
    *art = nullptr;
    // findArtEver also finds disposed records. An unknown handle gives kBadParameterErr, disposed
    // art gives kNotFoundErr, and only live art answers a handle.
    ArtRecord* record = host->documents().findArtEver(safe);
    if (record == nullptr)
        return kBadParameterErr;
    if (!record->alive)
        return kNotFoundErr;
    *art = record->handle();
    return kNoErr;
}

} // namespace

// Positional aggregate initialisation; entries must follow the field order of AIArtSuite.
const AIArtSuite gArtSuite = {NewArt,
                              DisposeArt,
                              ReorderArt,
                              DuplicateArt,
                              GetFirstArtOfLayer,
                              GetLayerOfArt,
                              GetArtType,
                              GetArtUserAttr,
                              SetArtUserAttr,
                              GetArtParent,
                              GetArtFirstChild,
                              GetArtLastChild,
                              GetArtSibling,
                              GetArtPriorSibling,
                              GetArtTransformBounds,
                              UpdateArtBounds,
                              UpdateArtworkLink,
                              ValidArt,
                              GetArtDictionary,
                              SetInsertionPoint,
                              ArtHasFill,
                              ArtHasStroke,
                              IsArtLayerGroup,
                              GetArtCenterPointVisible,
                              SetArtCenterPointVisible,
                              IsArtStyledArt,
                              SetArtModified,
                              GetSafeArtHandle,
                              GetArtHandle};

} // namespace host
} // namespace orv
