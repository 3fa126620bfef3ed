// The open documents: listed in the order they were opened; the frontmost one is the one
// most recently created, opened or activated. Closing the frontmost document brings the one
// activated before it to the front. A closed document is kept (it answers no handle any more)
// until the host goes, so that no document handle is ever handed out twice.
#pragma once

#include "platform/host/Document.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class Documents
{
public:
    Document* create(const std::string& title);
    // Takes a document made elsewhere (one read from a file) and brings it to the front.
    Document* adopt(std::unique_ptr<Document> document);
    bool activate(Document* document);
    bool close(Document* document);

    Document* frontmost() const { return __order.empty() ? nullptr : __order.back(); }
    // The open document a handle names, or null.
    Document* find(const void* handle) const;
    // Whether a handle names a document that was open once (open or closed).
    bool known(const void* handle) const;
    // The view, layer or art a handle names in any open document, or null.
    ViewRecord* findView(const void* handle) const;
    LayerRecord* findLayer(const void* handle) const;
    ArtRecord* findArt(const void* handle) const;
    // Art of any open document, alive or gone (for safe handles), or null.
    ArtRecord* findArtEver(const void* handle) const;
    size_t size() const { return __documents.size(); }
    Document* at(size_t index) const
    {
        return index < __documents.size() ? __documents[index].get() : nullptr;
    }
    // "Untitled-<n>" with the next number.
    std::string untitledName();

private:
    std::vector<std::unique_ptr<Document>> __documents;
    std::vector<std::unique_ptr<Document>> __closed;
    std::vector<Document*> __order; // least recently activated first
    int __untitled = 0;
};

} // namespace host
} // namespace orv
