// "AI Art Style Suite" 1008.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Implements the art style suite over the host's style records. Each entry first resolves its
// handle through enter, artOf, styleOf or documentOf; these set err on failure, and the entry
// returns that err unchanged. Otherwise the entry reads or writes fields of ArtStyleRecord,
// ArtRecord or Document. styleOf searches every open document for a style, but SetArtStyle accepts
// only a style of the art's own document. gArtStyleSuite exposes the entries to callers.
const char* const kSuite = kAIArtStyleSuite;

// The style a handle names in any open document; err holds the answer when none.
ArtStyleRecord* styleOf(const char* function, AIArtStyleHandle style, SPErr& err)
{
    // When enter fails it has already set err, so callers return err rather than choosing a code
    // of their own.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // Linear search across all documents; the first document whose findArtStyle matches wins.
    for (size_t i = 0; i < host->documents().size(); ++i)
        if (ArtStyleRecord* found = host->documents().at(i)->findArtStyle(style))
            return found;
    // err is written only on this path, so callers must test for nullptr before trusting err.
    err = kBadParameterErr;
    return nullptr;
}

AIErr GetArtStyle(AIArtHandle art, AIArtStyleHandle* style)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtStyle", art, err);
    if (record == nullptr)
        return err;
    if (style == nullptr)
        return kBadParameterErr;
    *style = record->style != nullptr ? record->style->handle() : nullptr;
    return kNoErr;
}

AIErr SetArtStyle(AIArtHandle art, AIArtStyleHandle style)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetArtStyle", art, err);
    if (record == nullptr)
        return err;
    // The lookup is limited to the art's own document, so a style from another open document is
    // refused here even though ValidArtStyle accepts it.
    ArtStyleRecord* found = record->document->findArtStyle(style);
    if (found == nullptr)
        return kBadParameterErr;
    record->style = found;
    return kNoErr;
}

AIErr GetStyledArt(AIArtHandle art, AIArtHandle* styledArt)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetStyledArt", art, err);
    if (record == nullptr)
        return err;
    // Art that no live effect has run on is drawn as itself.
    return answer(styledArt, record->styledArt != nullptr ? record->styledArt : record);
}

AIErr FlattenStyledArt(AIArtHandle art, AIArtHandle* flattened)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "FlattenStyledArt", art, err);
    if (record == nullptr)
        return err;
    // Unstyled art cannot be flattened. The output is cleared before the replacement, so a failed
    // replaceByGroup leaves it null.
    if (flattened == nullptr || record->style == nullptr)
        return kBadParameterErr;
    *flattened = nullptr;
    ArtRecord* group = record->document->replaceByGroup(record);
    return group != nullptr ? answer(flattened, group) : kBadParameterErr;
}

AIBoolean ValidArtStyle(AIArtStyleHandle style)
{
    SPErr err;
    return styleOf("ValidArtStyle", style, err) != nullptr ? 1 : 0;
}

AIErr GetArtStyleName(AIArtStyleHandle style, ai::UnicodeString& name, AIBoolean* anonymous)
{
    SPErr err;
    ArtStyleRecord* record = styleOf("GetArtStyleName", style, err);
    if (record == nullptr)
        return err;
    // Anonymous styles report an empty name whatever name is stored; the anonymous flag is
    // optional output.
    setText(name, record->anonymous ? std::string() : record->name);
    if (anonymous != nullptr)
        *anonymous = record->anonymous ? 1 : 0;
    return kNoErr;
}

AIErr SetArtStyleName(AIArtStyleHandle style, const ai::UnicodeString& name)
{
    SPErr err;
    ArtStyleRecord* record = styleOf("SetArtStyleName", style, err);
    if (record == nullptr)
        return err;
    record->name = textOf(name);
    // Any rename, even to an empty string, marks the style as named.
    record->anonymous = false;
    return kNoErr;
}

AIErr GetArtStyleType(AIArtStyleHandle style, int16_t* type)
{
    SPErr err;
    ArtStyleRecord* record = styleOf("GetArtStyleType", style, err);
    if (record == nullptr)
        return err;
    if (type == nullptr)
        return kBadParameterErr;
    *type = record->type;
    return kNoErr;
}

AIErr GetArtStyleAttributes(AIArtStyleHandle style, int32_t mask, int32_t* attributes)
{
    SPErr err;
    ArtStyleRecord* record = styleOf("GetArtStyleAttributes", style, err);
    if (record == nullptr)
        return err;
    if (attributes == nullptr)
        return kBadParameterErr;
    *attributes = record->attributes & mask;
    return kNoErr;
}

Document* documentOf(const char* function, AIDocumentHandle document, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // Only the host's open documents are searched for the handle.
    Document* found = host->documents().find(document);
    if (found == nullptr)
        err = kBadParameterErr;
    return found;
}

AIErr CountArtStyles(AIDocumentHandle document, int32_t* count)
{
    SPErr err;
    Document* found = documentOf("CountArtStyles", document, err);
    if (found == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(found->artStyles.size());
    return kNoErr;
}

AIErr GetNthArtStyle(AIDocumentHandle document, int32_t n, AIArtStyleHandle* style)
{
    SPErr err;
    Document* found = documentOf("GetNthArtStyle", document, err);
    if (found == nullptr)
        return err;
    if (style == nullptr)
        return kBadParameterErr;
    *style = nullptr;
    // Valid n runs from 0 to size minus 1: with 3 styles, n = 3 or n = -1 gives kOutOfRangeErr.
    // The negative test comes first because casting -1 to size_t yields a huge value.
    if (n < 0 || static_cast<size_t>(n) >= found->artStyles.size())
        return kOutOfRangeErr;
    *style = found->artStyles[static_cast<size_t>(n)]->handle();
    return kNoErr;
}

} // namespace

// Aggregate initialisation is positional, so this order must match the field order of
// AIArtStyleSuite.
const AIArtStyleSuite gArtStyleSuite = {GetArtStyle,         SetArtStyle,     GetStyledArt,
                                        FlattenStyledArt,    ValidArtStyle,   GetArtStyleName,
                                        SetArtStyleName,     GetArtStyleType, GetArtStyleAttributes,
                                        CountArtStyles,      GetNthArtStyle};

} // namespace host
} // namespace orv
