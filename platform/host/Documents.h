// The open documents: listed in the order they were opened; the frontmost one is the one
// most recently created or activated. Closing the frontmost document brings the one
// activated before it to the front.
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
    bool activate(Document* document);
    bool close(Document* document);

    Document* frontmost() const { return __order.empty() ? nullptr : __order.back(); }
    Document* find(const void* handle) const;
    // The view a handle names in any open document, or null.
    ViewRecord* findView(const void* handle) const;
    // The layer a handle names in any open document, or null.
    LayerRecord* findLayer(const void* handle) const;
    size_t size() const { return __documents.size(); }
    Document* at(size_t index) const
    {
        return index < __documents.size() ? __documents[index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<Document>> __documents;
    std::vector<Document*> __order; // least recently activated first
};

} // namespace host
} // namespace orv
