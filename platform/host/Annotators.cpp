/*
 * Creates annotator records, finds one by name, and hands out each view's marked areas for a pass.
 */
#include "platform/host/Annotators.h"

#include <memory>

namespace orv
{
namespace host
{

AnnotatorRecord* Annotators::add(SPPluginRef plugin, const std::string& name)
{
    std::unique_ptr<AnnotatorRecord> record(new AnnotatorRecord{plugin, name});
    return HandleRegistry::add(std::move(record));
}

AnnotatorRecord* Annotators::byName(const std::string& name) const
{
    // The first record with a matching name in snapshot order wins, since names are not unique.
    for (AnnotatorRecord* record : snapshot())
        if (record->name == name)
            return record;
    return nullptr;
}

std::vector<AIRect> Annotators::takeInvalid(AIDocumentViewHandle view)
{
    auto it = __invalid.find(view);
    if (it == __invalid.end())
        return {};
    // The areas are moved out and the entry erased, so the next pass starts with no marks. A view
    // with no marks gives an empty list.
    std::vector<AIRect> areas = std::move(it->second);
    __invalid.erase(it);
    return areas;
}

} // namespace host
} // namespace orv
