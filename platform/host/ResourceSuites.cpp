// "AI Gradient Suite" 1009, "AI Pattern Suite" 1010 and "AI Symbol Suite" 1008: the named
// resources of the documents. Patterns and symbols keep a copy of the art they are made of
// (Document::setResourceArt); a deleted resource is kept, dead, so its handle is never reused.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{

namespace
{

// Implements the gradient, pattern and symbol suite tables over the resource lists each Document
// holds. Every entry point first calls enter or frontOf, which yields the host or front document
// or leaves an error in err. Calls that take a handle then look the record up across every open
// document with resourceIn, so a handle works only while its document is open and its list still
// finds it. Handles are the ResourceRecord pointers themselves, cast in both directions. Gradients
// interpolate colours between stored stops, while patterns and symbols carry copied art and an
// edit-mode pointer kept on the front document.
typedef std::vector<std::unique_ptr<ResourceRecord>> Resources;
typedef Resources Document::*ResourceList;

// A null out pointer is refused before anything is written; the size is narrowed to int32_t.
AIErr count(const Resources& resources, int32_t* out)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = static_cast<int32_t>(resources.size());
    return kNoErr;
}

// On any failure after the null check, *out is left null; for example, n = 3 on a list of three
// gives kOutOfRangeErr and a null handle.
template <class Handle> AIErr nth(const Resources& resources, int32_t n, Handle* out)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = nullptr;
    // The negative test comes first so the cast to size_t cannot turn a negative n into a huge
    // index that passes.
    if (n < 0 || static_cast<size_t>(n) >= resources.size())
        return kOutOfRangeErr;
    *out = reinterpret_cast<Handle>(resources[static_cast<size_t>(n)].get());
    return kNoErr;
}

// The live resource of the list a handle names in any open document, or null.
ResourceRecord* resourceIn(Host* host, ResourceList list, const void* handle)
{
    // Documents are searched in order and the first match wins; closed documents are skipped even
    // if they still hold the record.
    for (size_t i = 0; i < host->documents().size(); ++i)
    {
        Document* document = host->documents().at(i);
        if (document != nullptr && document->isOpen())
            if (ResourceRecord* found = document->findResource(document->*list, handle))
                return found;
    }
    return nullptr;
}

// What every call on one resource does first: the host, an injected failure, the resource.
ResourceRecord* resourceOf(const char* suite, const char* function, ResourceList list,
                           const void* handle, SPErr& err)
{
    Host* host = enter(suite, function, err);
    if (host == nullptr)
        return nullptr;
    // If enter failed, its error stays in err; otherwise only a missing resource sets err, to
    // kBadParameterErr.
    ResourceRecord* found = resourceIn(host, list, handle);
    if (found == nullptr)
        err = kBadParameterErr;
    return found;
}

// The error is discarded; 1 means both the host and a live resource of that list were found.
AIBoolean validate(const char* suite, const char* function, ResourceList list, const void* handle)
{
    SPErr err;
    Host* host = enter(suite, function, err);
    return host != nullptr && resourceIn(host, list, handle) != nullptr ? 1 : 0;
}

AIErr nameOf(const ResourceRecord* resource, ai::UnicodeString& name)
{
    setText(name, resource->name);
    return kNoErr;
}

// An empty name is refused and the old name is kept.
AIErr rename(ResourceRecord* resource, const ai::UnicodeString& name)
{
    const std::string text = textOf(name);
    if (text.empty())
        return kBadParameterErr;
    resource->name = text;
    return kNoErr;
}

AIErr artOfResource(const ResourceRecord* resource, AIArtHandle* art)
{
    return answer(art, resource->art);
}

// The resource takes a copy of live art of its own document.
AIErr setArtOfResource(ResourceRecord* resource, AIArtHandle art)
{
    // The art must belong to the resource's own document and have no layer; art placed in a layer
    // is refused with kBadParameterErr.
    ArtRecord* source = resource->document->findArt(art);
    if (source == nullptr || source->layer != nullptr)
        return kBadParameterErr;
    resource->document->setResourceArt(resource, source);
    return kNoErr;
}

// Gradients --------------------------------------------------------------------------------

AIColor grayColor(double level)
{
    AIColor color = {};
    color.kind = kGrayColor;
    color.c.g.gray = level;
    return color;
}

// The ramp's colour at a percentage (see AIGradient.h).
AIColor rampColor(const std::vector<AIGradientStop>& stops, double percent)
{
    // With no stops, a gray colour of level 0 is returned.
    if (stops.empty())
        return grayColor(0);
    // Picks the last stop whose ramp point is at or below percent; if none is, before stays 0, so
    // percents below the first stop take the first stop's colour through the test that follows.
    size_t before = 0;
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].rampPoint <= percent)
            before = i;
    const AIGradientStop& from = stops[before];
    if (before + 1 >= stops.size() || percent <= from.rampPoint)
        return from.color;
    const AIGradientStop& to = stops[before + 1];
    const AIColorTag kind = from.color.kind;
    // No blending when the two kinds differ, the ramp points do not increase, or the kind is not
    // gray, four-colour or three-colour; the lower stop's colour is returned as is.
    if (kind != to.color.kind || to.rampPoint <= from.rampPoint ||
        (kind != kGrayColor && kind != kFourColor && kind != kThreeColor))
        return from.color;
    // Fraction of the way between the two stops; for stops at 0 and 100 and percent 25, f is 0.25.
    const double f = (percent - from.rampPoint) / (to.rampPoint - from.rampPoint);
    AIColor color = from.color;
    // The colour data is read as consecutive doubles and the first one, four or three are blended
    // linearly; for gray 0.2 to 0.6 at f = 0.25 the result is 0.2 + 0.4 × 0.25 = 0.3.
    double* out = reinterpret_cast<double*>(&color.c);
    const double* a = reinterpret_cast<const double*>(&from.color.c);
    const double* b = reinterpret_cast<const double*>(&to.color.c);
    const int components = kind == kGrayColor ? 1 : kind == kFourColor ? 4 : 3;
    for (int i = 0; i < components; ++i)
        out[i] = a[i] + (b[i] - a[i]) * f;
    return color;
}

AIErr CountGradients(int32_t* n)
{
    SPErr err;
    Document* front = frontOf(kAIGradientSuite, "CountGradients", err);
    return front == nullptr ? err : count(front->gradients, n);
}

AIErr GetNthGradient(int32_t n, AIGradientHandle* gradient)
{
    SPErr err;
    Document* front = frontOf(kAIGradientSuite, "GetNthGradient", err);
    return front == nullptr ? err : nth(front->gradients, n, gradient);
}

// The front document is checked before the output pointer, so with no front document the enter
// error is returned even for a null pointer.
AIErr NewGradient(AIGradientHandle* gradient)
{
    SPErr err;
    Document* front = frontOf(kAIGradientSuite, "NewGradient", err);
    if (front == nullptr)
        return err;
    if (gradient == nullptr)
        return kBadParameterErr;
    ResourceRecord* made = front->addResource(front->gradients, "New Gradient");
    // A new gradient starts with Document::defaultGradientStops rather than with no stops.
    made->stops = Document::defaultGradientStops();
    *gradient = reinterpret_cast<AIGradientHandle>(made);
    return kNoErr;
}

ResourceRecord* gradientOf(const char* function, AIGradientHandle gradient, SPErr& err)
{
    return resourceOf(kAIGradientSuite, function, &Document::gradients, gradient, err);
}

// Deletion goes through the owning document's gradient list, which the handle was found in.
AIErr DeleteGradient(AIGradientHandle gradient)
{
    SPErr err;
    ResourceRecord* found = gradientOf("DeleteGradient", gradient, err);
    if (found == nullptr)
        return err;
    found->document->deleteResource(found->document->gradients, found);
    return kNoErr;
}

AIBoolean ValidateGradient(AIGradientHandle gradient)
{
    return validate(kAIGradientSuite, "ValidateGradient", &Document::gradients, gradient);
}

AIErr GetGradientType(AIGradientHandle gradient, int16_t* type)
{
    SPErr err;
    ResourceRecord* found = gradientOf("GetGradientType", gradient, err);
    if (found == nullptr)
        return err;
    if (type == nullptr)
        return kBadParameterErr;
    *type = found->gradientType;
    return kNoErr;
}

AIErr SetGradientType(AIGradientHandle gradient, int16_t type)
{
    SPErr err;
    ResourceRecord* found = gradientOf("SetGradientType", gradient, err);
    if (found == nullptr)
        return err;
    // Only linear and radial types are accepted; any other value leaves the stored type unchanged.
    if (type != kLinearGradient && type != kRadialGradient)
        return kBadParameterErr;
    found->gradientType = type;
    return kNoErr;
}

AIErr GetGradientName(AIGradientHandle gradient, ai::UnicodeString& name)
{
    SPErr err;
    ResourceRecord* found = gradientOf("GetGradientName", gradient, err);
    return found == nullptr ? err : nameOf(found, name);
}

AIErr SetGradientName(AIGradientHandle gradient, const ai::UnicodeString& name)
{
    SPErr err;
    ResourceRecord* found = gradientOf("SetGradientName", gradient, err);
    return found == nullptr ? err : rename(found, name);
}

AIErr GetGradientStopCount(AIGradientHandle gradient, int16_t* n)
{
    SPErr err;
    ResourceRecord* found = gradientOf("GetGradientStopCount", gradient, err);
    if (found == nullptr)
        return err;
    if (n == nullptr)
        return kBadParameterErr;
    *n = static_cast<int16_t>(found->stops.size());
    return kNoErr;
}

// The stop of an index 0 to count - 1, or null.
AIGradientStop* stopAt(ResourceRecord* gradient, int16_t n)
{
    return n >= 0 && static_cast<size_t>(n) < gradient->stops.size()
               ? &gradient->stops[static_cast<size_t>(n)]
               : nullptr;
}

AIErr GetNthGradientStop(AIGradientHandle gradient, int16_t n, AIGradientStop* stop)
{
    SPErr err;
    ResourceRecord* found = gradientOf("GetNthGradientStop", gradient, err);
    if (found == nullptr)
        return err;
    if (stop == nullptr)
        return kBadParameterErr;
    AIGradientStop* stored = stopAt(found, n);
    if (stored == nullptr)
        return kOutOfRangeErr;
    *stop = *stored;
    return kNoErr;
}

// The stop is stored as given, with no check on its ramp point; rampColor later falls back to the
// lower colour wherever ramp points do not increase.
AIErr SetNthGradientStop(AIGradientHandle gradient, int16_t n, AIGradientStop* stop)
{
    SPErr err;
    ResourceRecord* found = gradientOf("SetNthGradientStop", gradient, err);
    if (found == nullptr)
        return err;
    if (stop == nullptr)
        return kBadParameterErr;
    AIGradientStop* stored = stopAt(found, n);
    if (stored == nullptr)
        return kOutOfRangeErr;
    *stored = *stop;
    return kNoErr;
}

AIErr InsertGradientStop(AIGradientHandle gradient, int16_t n, AIGradientStop* stop)
{
    SPErr err;
    ResourceRecord* found = gradientOf("InsertGradientStop", gradient, err);
    if (found == nullptr)
        return err;
    if (stop == nullptr)
        return kBadParameterErr;
    std::vector<AIGradientStop>& stops = found->stops;
    // n may equal the count, which appends after the last stop.
    if (n < 0 || static_cast<size_t>(n) > stops.size())
        return kOutOfRangeErr;
    // The new stop sits halfway between its neighbours, with 0 and 100 standing in at the ends:
    // with stops at 0 and 100, n = 1 gives 50, n = 0 gives 0 and n = 2 gives 100.
    const double before = n > 0 ? stops[static_cast<size_t>(n) - 1].rampPoint : 0;
    const double after =
        static_cast<size_t>(n) < stops.size() ? stops[static_cast<size_t>(n)].rampPoint : 100;
    const double ramp = (before + after) / 2;
    // The colour is read from the ramp before the insertion, so the new stop matches the colour
    // already shown at that point.
    const AIGradientStop made = {50, ramp, rampColor(stops, ramp), 1};
    stops.insert(stops.begin() + n, made);
    *stop = made;
    return kNoErr;
}

AIErr DeleteGradientStop(AIGradientHandle gradient, int16_t n, AIGradientStop* stop)
{
    SPErr err;
    ResourceRecord* found = gradientOf("DeleteGradientStop", gradient, err);
    if (found == nullptr)
        return err;
    if (stop == nullptr)
        return kBadParameterErr;
    // The range check comes first, so a bad index reports kOutOfRangeErr even on a two-stop
    // gradient.
    if (stopAt(found, n) == nullptr)
        return kOutOfRangeErr;
    // A gradient is never reduced below two stops by this call.
    if (found->stops.size() <= 2)
        return kBadParameterErr;
    *stop = found->stops[static_cast<size_t>(n)];
    found->stops.erase(found->stops.begin() + n);
    return kNoErr;
}

AIErr GetGradientColorAt(AIGradientHandle gradient, AIReal percent, AIColor* color)
{
    SPErr err;
    ResourceRecord* found = gradientOf("GetGradientColorAt", gradient, err);
    if (found == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    *color = rampColor(found->stops, std::clamp(percent, 0.0, 100.0));
    return kNoErr;
}

// Patterns ---------------------------------------------------------------------------------

// The pattern suite answers for every pattern resource: patterns, brush patterns and symbols.
ResourceRecord* patternOf(const char* function, AIPatternHandle pattern, SPErr& err)
{
    Host* host = enter(kAIPatternSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // Lists are tried in this order, so a brush pattern or symbol handle is also accepted by every
    // pattern call that uses patternOf.
    for (ResourceList list : {&Document::patterns, &Document::brushPatterns, &Document::symbols})
        if (ResourceRecord* found = resourceIn(host, list, pattern))
            return found;
    err = kBadParameterErr;
    return nullptr;
}

// The list of the document that holds the resource.
Resources& listOf(ResourceRecord* resource)
{
    Document* document = resource->document;
    for (Resources* list : {&document->patterns, &document->brushPatterns, &document->symbols})
        if (document->findResource(*list, resource) != nullptr)
            return *list;
    // Returned only when none of the three lists holds the resource.
    return document->gradients;
}

// Counts only the patterns list, although patternOf also accepts brush patterns and symbols.
AIErr CountPatterns(int32_t* n)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "CountPatterns", err);
    return front == nullptr ? err : count(front->patterns, n);
}

AIErr GetNthPattern(int32_t n, AIPatternHandle* pattern)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "GetNthPattern", err);
    return front == nullptr ? err : nth(front->patterns, n, pattern);
}

AIErr GetPatternEditMode(AIBoolean* inEditMode, AIPatternHandle* pattern)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "GetPatternEditMode", err);
    if (front == nullptr)
        return err;
    // Both outputs are required; when nothing is being edited, the handle written is null.
    if (inEditMode == nullptr || pattern == nullptr)
        return kBadParameterErr;
    *inEditMode = front->patternInEdit != nullptr ? 1 : 0;
    *pattern = front->patternInEdit;
    return kNoErr;
}

AIErr EnterPatternEditMode(AIPatternHandle pattern)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "EnterPatternEditMode", err);
    if (front == nullptr)
        return err;
    // Only the front document's patterns list is searched; any pattern already in edit is replaced
    // without being ended.
    if (front->findResource(front->patterns, pattern) == nullptr)
        return kBadParameterErr;
    front->patternInEdit = pattern;
    return kNoErr;
}

AIErr EndPatternEditMode(AIPatternHandle pattern, AIBoolean)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "EndPatternEditMode", err);
    if (front == nullptr)
        return err;
    // A null pattern ends whatever is being edited; a non-null one must match it. The boolean
    // argument is ignored.
    if (front->patternInEdit == nullptr || (pattern != nullptr && pattern != front->patternInEdit))
        return kBadParameterErr;
    front->patternInEdit = nullptr;
    return kNoErr;
}

AIErr NewPattern(AIPatternHandle* pattern)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "NewPattern", err);
    if (front == nullptr)
        return err;
    if (pattern == nullptr)
        return kBadParameterErr;
    *pattern =
        reinterpret_cast<AIPatternHandle>(front->addResource(front->patterns, "New Pattern"));
    return kNoErr;
}

AIErr DeletePattern(AIPatternHandle pattern)
{
    SPErr err;
    ResourceRecord* found = patternOf("DeletePattern", pattern, err);
    if (found == nullptr)
        return err;
    // The record is removed from whichever of the three lists holds it, found through listOf.
    found->document->deleteResource(listOf(found), found);
    return kNoErr;
}

AIBoolean ValidatePattern(AIPatternHandle pattern)
{
    SPErr err;
    return patternOf("ValidatePattern", pattern, err) != nullptr ? 1 : 0;
}

AIErr GetPatternArt(AIPatternHandle pattern, AIArtHandle* art)
{
    SPErr err;
    ResourceRecord* found = patternOf("GetPatternArt", pattern, err);
    return found == nullptr ? err : artOfResource(found, art);
}

AIErr SetPatternArt(AIPatternHandle pattern, AIArtHandle art)
{
    SPErr err;
    ResourceRecord* found = patternOf("SetPatternArt", pattern, err);
    return found == nullptr ? err : setArtOfResource(found, art);
}

AIErr GetPatternName(AIPatternHandle pattern, ai::UnicodeString& name)
{
    SPErr err;
    ResourceRecord* found = patternOf("GetPatternName", pattern, err);
    return found == nullptr ? err : nameOf(found, name);
}

AIErr SetPatternName(AIPatternHandle pattern, const ai::UnicodeString& name)
{
    SPErr err;
    ResourceRecord* found = patternOf("SetPatternName", pattern, err);
    return found == nullptr ? err : rename(found, name);
}

AIErr GetPatternTileBounds(AIPatternHandle pattern, AIRealRect* bounds)
{
    SPErr err;
    ResourceRecord* found = patternOf("GetPatternTileBounds", pattern, err);
    if (found == nullptr)
        return err;
    if (bounds == nullptr)
        return kBadParameterErr;
    *bounds = {0, 0, 0, 0};
    if (found->art != nullptr)
        art::bounds(found->art, false, nullptr, *bounds);
    return kNoErr;
}

AIBoolean PatternIsBeingEdited(AIPatternHandle* pattern, AIArtHandle* editArt)
{
    SPErr err;
    Document* front = frontOf(kAIPatternSuite, "PatternIsBeingEdited", err);
    // editArt is cleared whenever a pointer is given, before the front document is checked and
    // also when the result is 1.
    if (editArt != nullptr)
        *editArt = nullptr;
    return front != nullptr && pattern != nullptr && *pattern != nullptr &&
                   front->patternInEdit == *pattern
               ? 1
               : 0;
}

// Symbols ----------------------------------------------------------------------------------

ResourceRecord* symbolOf(const char* function, AIPatternHandle symbol, SPErr& err)
{
    // Unlike patternOf, only the symbols list is searched.
    return resourceOf(kAISymbolSuite, function, &Document::symbols, symbol, err);
}

// The boolean argument is ignored.
AIErr CountSymbolPatterns(int32_t* n, AIBoolean)
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "CountSymbolPatterns", err);
    return front == nullptr ? err : count(front->symbols, n);
}

AIErr GetNthSymbolPattern(int32_t n, AIPatternHandle* symbol, AIBoolean)
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "GetNthSymbolPattern", err);
    return front == nullptr ? err : nth(front->symbols, n, symbol);
}

Document* documentNamed(const char* function, AIDocumentHandle handle, SPErr& err)
{
    Host* host = enter(kAISymbolSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // The document is found by handle without the open check that resourceIn applies.
    Document* document = host->documents().find(handle);
    if (document == nullptr)
        err = kBadParameterErr;
    return document;
}

AIErr CountSymbolPatternsFromDocument(int32_t* n, AIDocumentHandle document)
{
    SPErr err;
    Document* found = documentNamed("CountSymbolPatternsFromDocument", document, err);
    return found == nullptr ? err : count(found->symbols, n);
}

AIErr GetNthSymbolPatternFromDocument(int32_t n, AIPatternHandle* symbol, AIDocumentHandle document)
{
    SPErr err;
    Document* found = documentNamed("GetNthSymbolPatternFromDocument", document, err);
    return found == nullptr ? err : nth(found->symbols, n, symbol);
}

AIErr GetSymbolPatternOfSymbolArt(AIArtHandle art, AIPatternHandle* symbol)
{
    SPErr err;
    ArtRecord* record = artOf(kAISymbolSuite, "GetSymbolPatternOfSymbolArt", art, err);
    if (record == nullptr)
        return err;
    // Only art of the symbol type is answered; other art gives kBadParameterErr.
    if (symbol == nullptr || record->type != kAIArtTypeSymbol)
        return kBadParameterErr;
    *symbol = record->symbol;
    return kNoErr;
}

AIErr SetSymbolPatternOfSymbolArt(AIArtHandle art, AIPatternHandle symbol)
{
    SPErr err;
    ArtRecord* record = artOf(kAISymbolSuite, "SetSymbolPatternOfSymbolArt", art, err);
    if (record == nullptr)
        return err;
    // The symbol must be in the symbols list of the art's own document.
    if (record->type != kAIArtTypeSymbol ||
        record->document->findResource(record->document->symbols, symbol) == nullptr)
        return kBadParameterErr;
    record->symbol = symbol;
    return kNoErr;
}

AIBoolean InSymbolEditingMode()
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "InSymbolEditingMode", err);
    return front != nullptr && front->symbolInEdit != nullptr ? 1 : 0;
}

AIErr EnterSymbolEditMode(AIPatternHandle symbol, AIArtHandle)
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "EnterSymbolEditMode", err);
    if (front == nullptr)
        return err;
    // Only the front document's symbols are accepted; the art argument is ignored, and a symbol
    // already in edit is replaced.
    if (front->findResource(front->symbols, symbol) == nullptr)
        return kBadParameterErr;
    front->symbolInEdit = symbol;
    return kNoErr;
}

AIErr EndSymbolEditMode(AIPatternHandle symbol, AIBoolean)
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "EndSymbolEditMode", err);
    if (front == nullptr)
        return err;
    // A null symbol never matches here, unlike EndPatternEditMode, because it must equal the
    // symbol in edit.
    if (front->symbolInEdit == nullptr || symbol != front->symbolInEdit)
        return kBadParameterErr;
    front->symbolInEdit = nullptr;
    return kNoErr;
}

AIErr ExitSymbolEditMode()
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "ExitSymbolEditMode", err);
    if (front == nullptr)
        return err;
    // Succeeds even when no symbol is being edited.
    front->symbolInEdit = nullptr;
    return kNoErr;
}

AIErr NewSymbolPattern(AIPatternHandle* symbol, AIArtHandle definitionArt,
                       int16_t registrationPoint, AIBoolean, AIBoolean)
{
    SPErr err;
    ArtRecord* art = artOf(kAISymbolSuite, "NewSymbolPattern", definitionArt, err);
    if (art == nullptr)
        return err;
    // The definition art must be unplaced and the registration point between 1 and 9; the two
    // boolean arguments are ignored.
    if (symbol == nullptr || art->layer != nullptr || registrationPoint < 1 ||
        registrationPoint > 9)
        return kBadParameterErr;
    Document* document = art->document;
    // The symbol is added to the art's document, which need not be the front one, and takes a copy
    // of the art.
    ResourceRecord* made = document->addResource(document->symbols, "New Symbol");
    made->registrationPoint = registrationPoint;
    document->setResourceArt(made, art);
    *symbol = reinterpret_cast<AIPatternHandle>(made);
    return kNoErr;
}

AIErr DeleteSymbolPattern(AIPatternHandle symbol)
{
    SPErr err;
    ResourceRecord* found = symbolOf("DeleteSymbolPattern", symbol, err);
    if (found == nullptr)
        return err;
    // Deletion is refused while any symbol art in the document still refers to this symbol.
    for (ArtRecord* art : found->document->allArt())
        if (art->type == kAIArtTypeSymbol && art->symbol == symbol)
            return kBadParameterErr;
    found->document->deleteResource(found->document->symbols, found);
    return kNoErr;
}

AIBoolean ValidateSymbolPattern(AIPatternHandle symbol)
{
    return validate(kAISymbolSuite, "ValidateSymbolPattern", &Document::symbols, symbol);
}

AIErr GetSymbolPatternArt(AIPatternHandle symbol, AIArtHandle* definitionArt)
{
    SPErr err;
    ResourceRecord* found = symbolOf("GetSymbolPatternArt", symbol, err);
    return found == nullptr ? err : artOfResource(found, definitionArt);
}

AIErr SetSymbolPatternArt(AIPatternHandle symbol, AIArtHandle definitionArt, AIBoolean)
{
    SPErr err;
    ResourceRecord* found = symbolOf("SetSymbolPatternArt", symbol, err);
    return found == nullptr ? err : setArtOfResource(found, definitionArt);
}

AIErr NewInstanceAtLocation(AIPatternHandle symbol, AIRealPoint location, int16_t paintOrder,
                            AIArtHandle prep, AIArtHandle* newArt)
{
    SPErr err;
    ResourceRecord* found = symbolOf("NewInstanceAtLocation", symbol, err);
    if (found == nullptr)
        return err;
    if (newArt == nullptr)
        return kBadParameterErr;
    *newArt = nullptr;
    Document* document = found->document;
    ArtRecord* prepArt = nullptr;
    // A prep art is optional, but if given it must be art of the symbol's document.
    if (prep != nullptr && (prepArt = document->findArt(prep)) == nullptr)
        return kBadParameterErr;
    AIRealRect definition = {0, 0, 0, 0};
    if (found->art != nullptr)
        art::bounds(found->art, false, nullptr, definition);
    ArtRecord* instance = document->makeArt(kAIArtTypeSymbol);
    // If placing fails, the new art record is dropped and the placement error is returned, with
    // *newArt left null.
    const AIErr placed = document->place(instance, paintOrder, prepArt);
    if (placed != kNoErr)
    {
        document->forgetArt(instance);
        return placed;
    }
    // The instance is centred on location with the definition's size: a definition 40 wide and 20
    // high placed at (100, 50) gets left 80, top 60, right 120 and bottom 40.
    const double halfWidth = (definition.right - definition.left) / 2;
    const double halfHeight = (definition.top - definition.bottom) / 2;
    instance->symbol = symbol;
    instance->bounds = {location.h - halfWidth, location.v + halfHeight, location.h + halfWidth,
                        location.v - halfHeight};
    *newArt = instance->handle();
    return kNoErr;
}

AIBoolean SymbolIsBeingEdited(AIPatternHandle symbol)
{
    SPErr err;
    Document* front = frontOf(kAISymbolSuite, "SymbolIsBeingEdited", err);
    // A null symbol always gives 0, even when nothing is being edited.
    return front != nullptr && symbol != nullptr && front->symbolInEdit == symbol ? 1 : 0;
}

} // namespace

// The functions are listed in the member order of each suite struct, because aggregate
// initialisation assigns them by position.
const AIGradientSuite gGradientSuite = {
    CountGradients,     GetNthGradient,       NewGradient,        DeleteGradient,
    ValidateGradient,   GetGradientType,      SetGradientType,    GetGradientName,
    SetGradientName,    GetGradientStopCount, GetNthGradientStop, SetNthGradientStop,
    InsertGradientStop, DeleteGradientStop,   GetGradientColorAt};
const AIPatternSuite gPatternSuite = {
    CountPatterns,  GetNthPattern,  GetPatternEditMode,   EnterPatternEditMode, EndPatternEditMode,
    NewPattern,     DeletePattern,  ValidatePattern,      GetPatternArt,        SetPatternArt,
    GetPatternName, SetPatternName, GetPatternTileBounds, PatternIsBeingEdited};
const AISymbolSuite gSymbolSuite = {CountSymbolPatterns,
                                    GetNthSymbolPattern,
                                    CountSymbolPatternsFromDocument,
                                    GetNthSymbolPatternFromDocument,
                                    GetSymbolPatternOfSymbolArt,
                                    SetSymbolPatternOfSymbolArt,
                                    InSymbolEditingMode,
                                    EnterSymbolEditMode,
                                    EndSymbolEditMode,
                                    ExitSymbolEditMode,
                                    NewSymbolPattern,
                                    DeleteSymbolPattern,
                                    ValidateSymbolPattern,
                                    GetSymbolPatternArt,
                                    SetSymbolPatternArt,
                                    NewInstanceAtLocation,
                                    SymbolIsBeingEdited};

} // namespace host
} // namespace orv
