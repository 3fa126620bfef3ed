// "AI Gradient Suite" 1009, "AI Pattern Suite" 1010 and "AI Symbol Suite" 1008: the named
// resources of the documents. Nothing makes them through a suite on this host; a test adds
// them to a document (Document::patterns, symbols, gradients).
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

typedef std::vector<std::unique_ptr<ResourceRecord>> Resources;

AIErr count(const Resources& resources, int32_t* out)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = static_cast<int32_t>(resources.size());
    return kNoErr;
}

template <class Handle> AIErr nth(const Resources& resources, int32_t n, Handle* out)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = nullptr;
    if (n < 0 || static_cast<size_t>(n) >= resources.size())
        return kOutOfRangeErr;
    *out = reinterpret_cast<Handle>(resources[static_cast<size_t>(n)].get());
    return kNoErr;
}

// The resource a handle names in the document's list, or null.
ResourceRecord* find(const Resources& resources, const void* handle)
{
    for (const auto& resource : resources)
        if (resource.get() == handle)
            return resource.get();
    return nullptr;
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
    if (find(front->patterns, pattern) == nullptr)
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
    if (front->patternInEdit == nullptr ||
        (pattern != nullptr && pattern != front->patternInEdit))
        return kBadParameterErr;
    front->patternInEdit = nullptr;
    return kNoErr;
}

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

AIErr GetNthSymbolPatternFromDocument(int32_t n, AIPatternHandle* symbol,
                                      AIDocumentHandle document)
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
    if (record->type != kAIArtTypeSymbol || find(record->document->symbols, symbol) == nullptr)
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
    if (find(front->symbols, symbol) == nullptr)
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
    front->symbolInEdit = nullptr;
    return kNoErr;
}

} // namespace

const AIGradientSuite gGradientSuite = {CountGradients, GetNthGradient};
const AIPatternSuite gPatternSuite = {CountPatterns, GetNthPattern, GetPatternEditMode,
                                      EnterPatternEditMode, EndPatternEditMode};
const AISymbolSuite gSymbolSuite = {CountSymbolPatterns,
                                    GetNthSymbolPattern,
                                    CountSymbolPatternsFromDocument,
                                    GetNthSymbolPatternFromDocument,
                                    GetSymbolPatternOfSymbolArt,
                                    SetSymbolPatternOfSymbolArt,
                                    InSymbolEditingMode,
                                    EnterSymbolEditMode,
                                    EndSymbolEditMode,
                                    ExitSymbolEditMode};

} // namespace host
} // namespace orv
