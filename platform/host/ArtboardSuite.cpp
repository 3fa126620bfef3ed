// "AI Artboard Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIArtboardSuite;

// Bounds are left 0, top 792, right 612, bottom 0, so with v growing upward the top is the larger
// value. The ruler origin is 0,0 and the name is empty. InitProperties uses this, and AddNew uses
// it for properties the table does not know.
ArtboardRecord defaults()
{
    return ArtboardRecord{AIRealRect{0, 792, 612, 0}, AIRealPoint{0, 0}, std::string()};
}

// The values a properties record holds: its own. A record fetched from a list is a copy of
// the artboard's values at that moment; only Update (or AddNew) writes values into a list.
ArtboardRecord* valuesOf(Host*, _t_AIArtboardPropertiesImpl* impl)
{
    // The host is not consulted. The answer points into the record itself, so setters change that
    // record alone and never the document's artboard.
    return &impl->values;
}

// host is an out-parameter so callers get both the host and the record from one call. On failure
// err holds enter's answer, or kBadParameterErr for a handle the table does not hold.
_t_AIArtboardPropertiesImpl* propertiesOf(Host*& host, const char* function,
                                          const ai::ArtboardProperties& properties, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    _t_AIArtboardPropertiesImpl* impl = host->artboardProperties().find(properties.impl());
    if (impl == nullptr)
        err = kBadParameterErr;
    return impl;
}

// A list remembers only its document, which is looked up again among the open ones. A list
// outliving its document answers kNoDocumentErr instead of reaching it.
Document* documentOf(Host*& host, const char* function, const ai::ArtboardList& list, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    _t_AIArtboardListImpl* impl = host->artboardLists().find(list.impl());
    if (impl == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    if (host->documents().find(impl->document) == nullptr)
    {
        err = kNoDocumentErr;
        return nullptr;
    }
    return impl->document;
}

// Points a properties record at new values, reusing its host object when it has one.
void fill(Host* host, ai::ArtboardProperties& properties, const ArtboardRecord& values,
          Document* document, int32_t index)
{
    _t_AIArtboardPropertiesImpl* impl = host->artboardProperties().find(properties.impl());
    if (impl == nullptr)
    {
        host->artboardProperties().destroy(properties.detach());
        impl = host->artboardProperties().create();
        properties.adopt(impl);
    }
    // document and index record which artboard the values came from; InitProperties passes null
    // and -1 for values tied to no artboard.
    impl->values = values;
    impl->document = document;
    impl->index = index;
}

AIErr InitProperties(ai::ArtboardProperties& properties)
{
    SPErr err;
    Host* host = enter(kSuite, "InitProperties", err);
    if (host == nullptr)
        return err;
    fill(host, properties, defaults(), nullptr, -1);
    return kNoErr;
}

AIErr CloneProperties(AIArtboardPropertiesRef* properties, AIArtboardPropertiesRef source)
{
    SPErr err;
    Host* host = enter(kSuite, "CloneProperties", err);
    if (host == nullptr)
        return err;
    _t_AIArtboardPropertiesImpl* impl = host->artboardProperties().find(source);
    if (impl == nullptr || properties == nullptr)
        return kBadParameterErr;
    // The copy is a new table entry for the caller to give back with DisposeProperties. It carries
    // the source's values but no document or index.
    _t_AIArtboardPropertiesImpl* copy = host->artboardProperties().create();
    copy->values = *valuesOf(host, impl);
    copy->document = nullptr;
    copy->index = -1;
    *properties = copy;
    return kNoErr;
}

AIErr DisposeProperties(AIArtboardPropertiesRef properties)
{
    SPErr err;
    Host* host = enter(kSuite, "DisposeProperties", err);
    if (host == nullptr)
        return err;
    return host->artboardProperties().destroy(properties) ? kNoErr : kBadParameterErr;
}

AIErr GetPosition(const ai::ArtboardProperties& properties, AIRealRect& position)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "GetPosition", properties, err);
    if (impl == nullptr)
        return err;
    // SetPosition followed by GetPosition answers the new bounds, while the document's artboard
    // keeps its old ones until Update copies them in.
    position = valuesOf(host, impl)->bounds;
    return kNoErr;
}

AIErr SetPosition(ai::ArtboardProperties& properties, const AIRealRect& position)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "SetPosition", properties, err);
    if (impl == nullptr)
        return err;
    valuesOf(host, impl)->bounds = position;
    return kNoErr;
}

AIErr GetRulerOrigin(const ai::ArtboardProperties& properties, AIRealPoint& origin)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "GetRulerOrigin", properties, err);
    if (impl == nullptr)
        return err;
    origin = valuesOf(host, impl)->rulerOrigin;
    return kNoErr;
}

AIErr SetRulerOrigin(ai::ArtboardProperties& properties, const AIRealPoint& origin)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "SetRulerOrigin", properties, err);
    if (impl == nullptr)
        return err;
    valuesOf(host, impl)->rulerOrigin = origin;
    return kNoErr;
}

AIErr GetName(const ai::ArtboardProperties& properties, ai::UnicodeString& name)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "GetName", properties, err);
    if (impl == nullptr)
        return err;
    setText(name, valuesOf(host, impl)->name);
    return kNoErr;
}

AIErr SetName(ai::ArtboardProperties& properties, const ai::UnicodeString& name)
{
    SPErr err;
    Host* host;
    _t_AIArtboardPropertiesImpl* impl = propertiesOf(host, "SetName", properties, err);
    if (impl == nullptr)
        return err;
    // textOf turns the Unicode string into the std::string the record keeps, and GetName turns it
    // back with setText.
    const std::string text = textOf(name);
    valuesOf(host, impl)->name = text;
    return kNoErr;
}

AIErr GetArtboardList(ai::ArtboardList& list)
{
    SPErr err;
    Host* host = enter(kSuite, "GetArtboardList", err);
    if (host == nullptr)
        return err;
    // The list binds to whichever document is frontmost now; a later change of front document
    // leaves the list on this one.
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        return kNoDocumentErr;
    // Any list handle the wrapper already held goes to destroy first, so reusing one wrapper
    // leaves no host list behind.
    host->artboardLists().destroy(list.detach());
    list.adopt(host->artboardLists().create(front));
    return kNoErr;
}

AIErr ReleaseArtboardList(ai::ArtboardList& list)
{
    SPErr err;
    Host* host = enter(kSuite, "ReleaseArtboardList", err);
    if (host == nullptr)
        return err;
    // The wrapper gives up its handle; destroy answers false for one the table does not hold.
    return host->artboardLists().destroy(list.detach()) ? kNoErr : kBadParameterErr;
}

AIErr GetCount(const ai::ArtboardList& list, ai::ArtboardID& count)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "GetCount", list, err);
    if (document == nullptr)
        return err;
    // Valid indices run from 0 to count - 1.
    count = static_cast<ai::ArtboardID>(document->artboards().size());
    return kNoErr;
}

AIErr GetArtboardProperties(const ai::ArtboardList& list, ai::ArtboardID index,
                            ai::ArtboardProperties& properties)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "GetArtboardProperties", list, err);
    if (document == nullptr)
        return err;
    // Negative indices are rejected before the cast to size_t. With three artboards, indices 0, 1
    // and 2 pass and 3 answers kOutOfRangeErr.
    if (index < 0 || static_cast<size_t>(index) >= document->artboards().size())
        return kOutOfRangeErr;
    // The properties receive a copy of the artboard's values with its document and index, so later
    // edits to them do not reach the artboard.
    fill(host, properties, document->artboards()[static_cast<size_t>(index)], document, index);
    return kNoErr;
}

AIErr Update(ai::ArtboardList& list, ai::ArtboardID index, const ai::ArtboardProperties& properties)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "Update", list, err);
    if (document == nullptr)
        return err;
    // Unknown properties fail before the index is checked, so a bad handle with a bad index
    // answers kBadParameterErr. Unlike AddNew, Update never falls back to defaults.
    _t_AIArtboardPropertiesImpl* impl = host->artboardProperties().find(properties.impl());
    if (impl == nullptr)
        return kBadParameterErr;
    if (index < 0 || static_cast<size_t>(index) >= document->artboards().size())
        return kOutOfRangeErr;
    // The whole record is copied: bounds, ruler origin and name all replace the artboard's,
    // whichever of them the caller set.
    document->artboards()[static_cast<size_t>(index)] = *valuesOf(host, impl);
    return kNoErr;
}

AIErr GetActive(const ai::ArtboardList& list, ai::ArtboardID& index)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "GetActive", list, err);
    if (document == nullptr)
        return err;
    index = document->activeArtboard();
    return kNoErr;
}

AIErr SetActive(ai::ArtboardList& list, ai::ArtboardID index)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "SetActive", list, err);
    if (document == nullptr)
        return err;
    // The document judges which indices are valid, and a refusal becomes kOutOfRangeErr.
    return document->setActiveArtboard(index) ? kNoErr : kOutOfRangeErr;
}

AIErr AddNew(ai::ArtboardList& list, const ai::ArtboardProperties& properties, ai::ArtboardID index)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "AddNew", list, err);
    if (document == nullptr)
        return err;
    _t_AIArtboardPropertiesImpl* impl = host->artboardProperties().find(properties.impl());
    // Properties the table does not know still add an artboard, with default values, rather than
    // failing.
    const ArtboardRecord values = impl == nullptr ? defaults() : *valuesOf(host, impl);
    // Where the index may fall is insertArtboard's to judge, and a refusal becomes kOutOfRangeErr.
    return document->insertArtboard(index, values) ? kNoErr : kOutOfRangeErr;
}

AIErr Delete(ai::ArtboardList& list, ai::ArtboardID index)
{
    SPErr err;
    Host* host;
    Document* document = documentOf(host, "Delete", list, err);
    if (document == nullptr)
        return err;
    return document->deleteArtboard(index) ? kNoErr : kOutOfRangeErr;
}

// Destroys by the raw handle; unlike ReleaseArtboardList there is no wrapper to empty.
AIErr ListDispose(AIArtboardListRef list)
{
    SPErr err;
    Host* host = enter(kSuite, "ListDispose", err);
    if (host == nullptr)
        return err;
    return host->artboardLists().destroy(list) ? kNoErr : kBadParameterErr;
}

} // namespace

// The initializer is positional: each function must sit where AIArtboardSuite declares its field.
const AIArtboardSuite gArtboardSuite = {InitProperties,
                                        CloneProperties,
                                        DisposeProperties,
                                        GetPosition,
                                        SetPosition,
                                        GetRulerOrigin,
                                        SetRulerOrigin,
                                        GetName,
                                        SetName,
                                        GetArtboardList,
                                        ReleaseArtboardList,
                                        GetCount,
                                        GetArtboardProperties,
                                        Update,
                                        GetActive,
                                        SetActive,
                                        AddNew,
                                        Delete,
                                        ListDispose};

} // namespace host
} // namespace orv
