/*
 * Owns the open documents in __documents, which keeps them in opening order, and tracks
 * front-to-back order separately in __order, whose last entry is the frontmost. create() builds a
 * document and hands it to adopt(), which takes ownership and appends it to both lists. activate()
 * moves an open document to the end of __order. close() drops a document from both lists, calls
 * its close() and moves its ownership into __closed. Every lookup except known() scans only the
 * open documents, delegating view, layer and art searches to each document in turn.
 */
#include "platform/host/Documents.h"

#include <algorithm>

namespace orv
{
namespace host
{

Document* Documents::create(const std::string& title)
{
    return adopt(std::unique_ptr<Document>(new Document(title)));
}

Document* Documents::adopt(std::unique_ptr<Document> document)
{
    __documents.push_back(std::move(document));
    __order.push_back(__documents.back().get());
    return __documents.back().get();
}

bool Documents::activate(Document* document)
{
    if (find(document) == nullptr)
        return false;
    // Erasing and then appending moves the document to the front: order [A, B, C] with A activated
    // becomes [B, C, A].
    __order.erase(std::remove(__order.begin(), __order.end(), document), __order.end());
    __order.push_back(document);
    return true;
}

bool Documents::close(Document* document)
{
    auto it = std::find_if(__documents.begin(), __documents.end(),
                           [document](const std::unique_ptr<Document>& d)
                           { return d.get() == document; });
    // An unknown or already closed document answers false and changes nothing.
    if (document == nullptr || it == __documents.end())
        return false;
    __order.erase(std::remove(__order.begin(), __order.end(), document), __order.end());
    // The document is closed before its ownership moves to __closed, where the object stays alive.
    document->close();
    __closed.push_back(std::move(*it));
    __documents.erase(it);
    return true;
}

Document* Documents::find(const void* handle) const
{
    for (const auto& document : __documents)
        if (document.get() == handle)
            return document.get();
    return nullptr;
}

bool Documents::known(const void* handle) const
{
    if (find(handle) != nullptr)
        return true;
    for (const auto& document : __closed)
        if (document.get() == handle)
            return true;
    return false;
}

ViewRecord* Documents::findView(const void* handle) const
{
    // Documents are searched in opening order, and the first match wins.
    for (const auto& document : __documents)
        if (ViewRecord* view = document->findView(handle))
            return view;
    return nullptr;
}

LayerRecord* Documents::findLayer(const void* handle) const
{
    for (const auto& document : __documents)
        if (LayerRecord* layer = document->findLayer(handle))
            return layer;
    return nullptr;
}

ArtRecord* Documents::findArt(const void* handle) const
{
    for (const auto& document : __documents)
        if (ArtRecord* art = document->findArt(handle))
            return art;
    return nullptr;
}

ArtRecord* Documents::findArtEver(const void* handle) const
{
    for (const auto& document : __documents)
        if (ArtRecord* art = document->findArtEver(handle))
            return art;
    return nullptr;
}

std::string Documents::untitledName()
{
    // Pre-increment: the first name is "Untitled-1", the next "Untitled-2", and numbers are not
    // reused after a close.
    return "Untitled-" + std::to_string(++__untitled);
}

} // namespace host
} // namespace orv
