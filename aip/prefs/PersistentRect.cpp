/*
 * Keeps a Rect as an object whose two members are nested point and size objects. __constructCommon
 * wraps the node in the host-side typed dictionary and asks it for a point member and a size
 * member. Each of these is a PersistentPoint or PersistentSize view over its own sub-object.
 * rect() and setRect() delegate to those views.
 */
#include "aip/prefs/PersistentRect.h"

#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/prefs/PersistentSize.h"

namespace orv
{
namespace aip
{

const char* const __persistentRectOrigin = "__origin";
const char* const __persistentRectSize = "__size";

PersistentRect::PersistentRect(json::Node* node) : plat::PersistentData(node, RectType)
{
    __constructCommon();
}

PersistentRect::PersistentRect(const Rect& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), RectType)
{
    __constructCommon();
    // Must follow __constructCommon, since setRect writes through the two views it creates.
    setRect(value);
}

PersistentRect::~PersistentRect()
{
    delete __size;
    delete __origin;
    delete __dict;
}

void PersistentRect::__constructCommon()
{
    // The typed dictionary recognises the two members by their layouts; one stored in
    // another shape gives no view and stays as it is.
    __dict = new PersistentDictionary(dataNode());
    // Point() and Size() are the values an absent origin or size is created with.
    __origin = __dict->getOrCreatePointMember(__persistentRectOrigin, Point());
    __size = __dict->getOrCreateSizeMember(__persistentRectSize, Size());
}

Rect PersistentRect::rect() const
{
    return Rect(__origin != nullptr ? __origin->point() : Point(),
                __size != nullptr ? __size->size() : Size());
}

bool PersistentRect::setRect(const Rect& value)
{
    // A null view counts as not written, and the other side is still written. With the origin
    // stored as a string, only the size changes and the result is false.
    const bool originWritten = __origin != nullptr && __origin->setPoint(Point(value.origin));
    const bool sizeWritten = __size != nullptr && __size->setSize(Size(value.size));
    return originWritten && sizeWritten;
}

bool PersistentRect::validRectNode(json::Node* node)
{
    // Only names count, so an object whose "__size" is a plain number still passes as a rectangle.
    return __nodeHoldsMembers(node, {__persistentRectOrigin, __persistentRectSize});
}

} // namespace aip
} // namespace orv
