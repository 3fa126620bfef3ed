/*
 * Keeps an artboard rectangle as an object whose origin and size are themselves typed objects,
 * each handled by its own view from the host-side dictionary. Construction gets or creates both
 * views, the value constructor writes the rectangle through them, and reading and writing only
 * delegate to the two views. The destructor deletes the size and origin views before the
 * dictionary.
 */
#include "aip/prefs/PersistentArtboardRect.h"

#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/prefs/PersistentSize.h"

namespace orv
{
namespace aip
{

const char* const __persistentABRectOrigin = "__aborigin";
const char* const __persistentABRectSize = "__absize";

PersistentArtboardRect::PersistentArtboardRect(json::Node* node)
    : plat::PersistentData(node, ArtboardRectType)
{
    __constructCommon();
}

PersistentArtboardRect::PersistentArtboardRect(const ArtboardRect& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), ArtboardRectType)
{
    __constructCommon();
    setArtboardRect(value);
}

PersistentArtboardRect::~PersistentArtboardRect()
{
    delete __size;
    delete __origin;
    delete __dict;
}

void PersistentArtboardRect::__constructCommon()
{
    // As for the interface rectangle: members of another shape give no view and stay.
    __dict = new PersistentDictionary(dataNode());
    // Default values only seed members that are absent; a stored origin and size keep their
    // values.
    __origin = __dict->getOrCreateArtboardPointMember(__persistentABRectOrigin, ArtboardPoint());
    __size = __dict->getOrCreateSizeMember(__persistentABRectSize, Size());
}

ArtboardRect PersistentArtboardRect::artboardRect() const
{
    // A null view is replaced one side at a time: an origin stored as (10, 20) with a size in
    // another shape gives origin (10, 20) and a default size.
    return ArtboardRect(__origin != nullptr ? __origin->artboardPoint() : ArtboardPoint(),
                        __size != nullptr ? __size->size() : Size());
}

bool PersistentArtboardRect::setArtboardRect(const ArtboardRect& value)
{
    // Both sides are evaluated before combining, so a null origin does not stop the size from
    // being written.
    const bool originWritten = __origin != nullptr && __origin->setArtboardPoint(value.origin);
    const bool sizeWritten = __size != nullptr && __size->setSize(value.size);
    return originWritten && sizeWritten;
}

bool PersistentArtboardRect::validArtboardRectNode(json::Node* node)
{
    return __nodeHoldsMembers(node, {__persistentABRectOrigin, __persistentABRectSize});
}

} // namespace aip
} // namespace orv
