#include "platform/host/Documents.h"

#include <algorithm>

namespace orv
{
namespace host
{

Document* Documents::create(const std::string& title)
{
    __documents.push_back(std::unique_ptr<Document>(new Document(title)));
    __order.push_back(__documents.back().get());
    return __documents.back().get();
}

bool Documents::activate(Document* document)
{
    if (find(document) == nullptr)
        return false;
    __order.erase(std::remove(__order.begin(), __order.end(), document), __order.end());
    __order.push_back(document);
    return true;
}

bool Documents::close(Document* document)
{
    auto it = std::find_if(__documents.begin(), __documents.end(),
                           [document](const std::unique_ptr<Document>& d)
                           { return d.get() == document; });
    if (document == nullptr || it == __documents.end())
        return false;
    __order.erase(std::remove(__order.begin(), __order.end(), document), __order.end());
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

ViewRecord* Documents::findView(const void* handle) const
{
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

} // namespace host
} // namespace orv
