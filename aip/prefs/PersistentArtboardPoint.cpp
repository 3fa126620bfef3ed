/*
 * Keeps an artboard point as a JSON object with the numbers "__abx" and "__aby". Both constructors
 * run __constructCommon, which wraps the node in a platform dictionary and gets or creates one
 * number view per coordinate; the value constructor then writes the point over the zero defaults.
 * Reads go to the members on every call, with no cache, and the destructor deletes the two member
 * views before the dictionary that made them.
 */
#include "aip/prefs/PersistentArtboardPoint.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

// These names are shared with the header's declarations and with validArtboardPointNode; objects
// stored under other names would no longer be recognised as artboard points.
const char* const __persistentABPointXName = "__abx";
const char* const __persistentABPointYName = "__aby";

PersistentArtboardPoint::PersistentArtboardPoint(json::Node* node)
    : plat::PersistentData(node, ArtboardPointType)
{
    __constructCommon();
}

PersistentArtboardPoint::PersistentArtboardPoint(const ArtboardPoint& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), ArtboardPointType)
{
    __constructCommon();
    setArtboardPoint(value);
}

PersistentArtboardPoint::~PersistentArtboardPoint()
{
    delete __yMember;
    delete __xMember;
    delete __dict;
}

void PersistentArtboardPoint::__constructCommon()
{
    // A member of another kind gives no view (the dictionary refuses to replace it): the
    // getter then reads the default and the setter answers false.
    __dict = new plat::PersistentDictionary(dataNode());
    // Get-or-create keeps a number already stored, so a view over a saved object keeps its
    // coordinates; 0.0 only fills a member that is absent.
    __xMember = __dict->getOrCreateDoubleMember(__persistentABPointXName, 0.0);
    __yMember = __dict->getOrCreateDoubleMember(__persistentABPointYName, 0.0);
}

ArtboardPoint PersistentArtboardPoint::artboardPoint() const
{
    return ArtboardPoint(__numberMemberOr(__xMember, 0.0), __numberMemberOr(__yMember, 0.0));
}

bool PersistentArtboardPoint::setArtboardPoint(const ArtboardPoint& value)
{
    // Each write runs in its own statement, so a failed x write does not skip the y write, as an
    // inline && would.
    const bool xWritten = __setNumberMember(__xMember, value.x);
    const bool yWritten = __setNumberMember(__yMember, value.y);
    return xWritten && yWritten;
}

bool PersistentArtboardPoint::validArtboardPointNode(json::Node* node)
{
    return __nodeHoldsMembers(node, {__persistentABPointXName, __persistentABPointYName});
}

} // namespace aip
} // namespace orv
