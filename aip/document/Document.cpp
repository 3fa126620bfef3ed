/*
 * Forwards each action on one host document handle to the host's document-list, document,
 * art-style and symbol suites. Saving, closing, activating, printing and url go through exists()
 * first, so a closed document turns them into no-ops. The resource queries are guarded by their
 * counts instead, which answer 0 when the suite is missing or fails.
 */
#include "aip/document/Document.h"

#include "aip/document/ArtStyle.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "utils/Strings.h"

namespace orv
{
namespace aip
{

// Acquires only the suites that are still missing, so building many Document objects does not
// acquire them again; the copy constructor skips this because its source already ran it.
void Document::__acquireSuites()
{
    Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion, __orvplugin_sAIArtStyle);
    Suite::AcquireIfMissing(kAIDocumentListSuite, kAIDocumentListSuiteVersion,
                            __orvplugin_sAIDocumentList);
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    Illustrator::acquireDocumentSuite();
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
}

ActionDialogStatus Document::dialogStatus(bool showDialog)
{
    return showDialog ? 1 : 3;
}

Document::Document(AIDocumentHandle document) : __document(document)
{
    __acquireSuites();
}

Document::Document(const std::string& title, const AINewDocumentPreset* preset, bool showDialog)
    : __document(nullptr)
{
    __acquireSuites();
    // Without the document-list suite the handle stays null, which is how a caller sees that no
    // document was made.
    if (__orvplugin_sAIDocumentList != nullptr)
        __orvplugin_sAIDocumentList->New(stdStringToUString(title), preset,
                                         dialogStatus(showDialog), &__document);
}

// Copies only the handle: both objects name the same host document, and neither closes it on
// destruction.
Document::Document(const Document& other) : __document(other.__document) {}

Document& Document::operator=(const Document& other)
{
    __document = other.__document;
    return *this;
}

Document::~Document() {}

AIDocumentHandle Document::docHandle() const
{
    return __document;
}

bool Document::exists() const
{
    // Starts at false, so a missing document suite and a failing host call both count as not
    // existing.
    AIBoolean exists = 0;
    if (__orvplugin_sAIDocument != nullptr)
        __orvplugin_sAIDocument->DocumentExists(__document, &exists);
    return exists != 0;
}

std::string Document::url() const
{
    // exists() answers false when the document suite pointer is null, so the call below never
    // reaches a null suite.
    if (!exists())
        return std::string();
    return utils::cStringToStdString(__orvplugin_sAIDocument->GetDocumentURL(__document));
}

void Document::save()
{
    if (exists() && __orvplugin_sAIDocumentList != nullptr)
        __orvplugin_sAIDocumentList->Save(__document);
}

void Document::close()
{
    if (exists() && __orvplugin_sAIDocumentList != nullptr)
        __orvplugin_sAIDocumentList->Close(__document);
}

void Document::activate()
{
    if (exists() && __orvplugin_sAIDocumentList != nullptr)
        __orvplugin_sAIDocumentList->Activate(__document, 1);
}

void Document::print(bool showDialog)
{
    if (exists() && __orvplugin_sAIDocumentList != nullptr)
        __orvplugin_sAIDocumentList->Print(__document, dialogStatus(showDialog));
}

uint32_t Document::artStyleCount() const
{
    int32_t count = 0;
    // A host error or a negative count both answer 0, which makes every index out of range for
    // artStyleAtIndex.
    if (__orvplugin_sAIArtStyle == nullptr ||
        __orvplugin_sAIArtStyle->CountArtStyles(__document, &count) != kNoErr || count < 0)
        return 0;
    return static_cast<uint32_t>(count);
}

ArtStyle* Document::artStyleAtIndex(uint32_t index) const
{
    AIArtStyleHandle style = nullptr;
    // The count check short-circuits first: with no art-style suite the count is 0 and any index
    // fails before the suite is dereferenced. With 3 styles, for example, index 3 answers null,
    // and index 2 fits in int32_t because it is below a count that came from one.
    if (index >= artStyleCount() ||
        __orvplugin_sAIArtStyle->GetNthArtStyle(__document, static_cast<int32_t>(index), &style) !=
            kNoErr ||
        style == nullptr)
        return nullptr;
    return new ArtStyle(style);
}

uint32_t Document::symbolDefCount() const
{
    int32_t count = 0;
    if (__orvplugin_sAISymbol == nullptr ||
        __orvplugin_sAISymbol->CountSymbolPatternsFromDocument(&count, __document) != kNoErr ||
        count < 0)
        return 0;
    return static_cast<uint32_t>(count);
}

AIPatternHandle Document::symbolDefAtIndex(uint32_t index) const
{
    AIPatternHandle symbol = nullptr;
    // Uses the same count guard as artStyleAtIndex.
    if (index >= symbolDefCount() ||
        __orvplugin_sAISymbol->GetNthSymbolPatternFromDocument(static_cast<int32_t>(index), &symbol,
                                                              __document) != kNoErr)
        return nullptr;
    return symbol;
}

} // namespace aip
} // namespace orv
