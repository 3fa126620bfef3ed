// The host-side object of one open document, frontmost or not: its URL, whether it still
// exists, and saving, closing, activating and printing it. It names the document by the host
// handle and does not own it; every operation but docHandle first asks the host whether the
// document still exists and does nothing (or answers "") when it does not.
#pragma once

#include "platform/sdk/AIDocumentList.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class ArtStyle;

class Document
{
public:
    explicit Document(AIDocumentHandle document);
    // A new document made by the host from the title (a host preset or none) and the dialog
    // status (1 to let the host show its dialog, 3 not to); docHandle() is null when the
    // host made none.
    Document(const std::string& title, const AINewDocumentPreset* preset, bool showDialog);
    Document(const Document& other);
    Document& operator=(const Document& other);
    virtual ~Document();

    virtual AIDocumentHandle docHandle() const;
    virtual void save();
    virtual void close();
    virtual void activate();
    virtual void print(bool showDialog);
    virtual std::string url() const;
    virtual bool exists() const;

    uint32_t artStyleCount() const;
    // A new host-side style (the caller's), or null for an index past the end or a host error.
    ArtStyle* artStyleAtIndex(uint32_t index) const;
    uint32_t symbolDefCount() const;
    // The host's symbol definition at the index; null past the end or on a host error.
    AIPatternHandle symbolDefAtIndex(uint32_t index) const;

    // 1 when the host may show its dialog, 3 when not.
    static ActionDialogStatus dialogStatus(bool showDialog);

private:
    static void __acquireSuites();

    AIDocumentHandle __document;
};

} // namespace aip
} // namespace orv
