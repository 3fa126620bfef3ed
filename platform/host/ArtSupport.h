// What the art suites share: finding the art or layer a handle names, and writing a handle
// out.
#pragma once

#include "platform/host/SuiteSupport.h"

namespace orv
{
namespace host
{

// The live art a handle names in any open document; err holds the answer when there is none
// (or the call is to fail).
inline ArtRecord* artOf(const char* suite, const char* function, AIArtHandle art, SPErr& err)
{
    Host* host = enter(suite, function, err);
    if (host == nullptr)
        return nullptr;
    ArtRecord* record = host->documents().findArt(art);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// The frontmost document; err holds the answer when there is none.
inline Document* frontOf(const char* suite, const char* function, SPErr& err)
{
    Host* host = enter(suite, function, err);
    if (host == nullptr)
        return nullptr;
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        err = kNoDocumentErr;
    return front;
}

// Writes the art's handle (null for none) and answers success; a null out-parameter is
// kBadParameterErr.
inline AIErr answer(AIArtHandle* out, const ArtRecord* art)
{
    if (out == nullptr)
        return kBadParameterErr;
    *out = art != nullptr ? art->handle() : nullptr;
    return kNoErr;
}

} // namespace host
} // namespace orv
