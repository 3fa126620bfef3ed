// "AI ATE Text Util Suite" 1004: the frontmost document's current font.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextModel.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIATETextUtilSuite;

// Returns the frontmost document's text, or null with err set: by enter when the host cannot be
// entered, or to kNoDocumentErr when the frontmost document has no text.
DocumentText* frontText(const char* function, Host*& host, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    DocumentText* text = host->text().documentText(host->documents().frontmost());
    if (text == nullptr)
        err = kNoDocumentErr;
    return text;
}

AIErr GetCurrentFont(AIFontKey* font)
{
    SPErr err;
    Host* host;
    DocumentText* text = frontText("GetCurrentFont", host, err);
    if (text == nullptr)
        return err;
    // The document is checked before the pointer, so with no document a null font pointer still
    // answers kNoDocumentErr.
    if (font == nullptr)
        return kBadParameterErr;
    *font = text->currentFont != nullptr ? text->currentFont->key() : nullptr;
    return kNoErr;
}

AIErr SetCurrentFont(AIFontKey font)
{
    SPErr err;
    Host* host;
    DocumentText* text = frontText("SetCurrentFont", host, err);
    if (text == nullptr)
        return err;
    // An unknown key answers kBadParameterErr and leaves the current font as it was.
    FontRecord* record = host->fonts().find(font);
    if (record == nullptr)
        return kBadParameterErr;
    text->currentFont = record;
    return kNoErr;
}

} // namespace

// Positional initialisation: the two functions fill the suite's members in declaration order.
const AIATETextUtilSuite gATETextUtilSuite = {GetCurrentFont, SetCurrentFont};

} // namespace host
} // namespace orv
