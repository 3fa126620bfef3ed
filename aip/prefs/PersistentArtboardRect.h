// An artwork rectangle kept in a JSON object whose "__aborigin" is an artboard-point object
// ("__abx"/"__aby") and whose "__absize" is an ordinary size object ("__w"/"__h").
//
// The two members are typed views found through the typed dictionary; an origin or size
// stored in another shape reads as zero and refuses writes, and is never replaced.
#pragma once

#include "aip/values/ArtboardRect.h"
#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace aip
{

class PersistentArtboardPoint;
class PersistentDictionary;
class PersistentSize;

extern const char* const __persistentABRectOrigin;
extern const char* const __persistentABRectSize;

class PersistentArtboardRect : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentArtboardRect(json::Node* node);
    // A new object named by the key, without parent, holding the rectangle.
    PersistentArtboardRect(const ArtboardRect& value, const std::string& key);
    ~PersistentArtboardRect() override;

    virtual ArtboardRect artboardRect() const;
    // True when origin and size were both written.
    virtual bool setArtboardRect(const ArtboardRect& value);

    // Whether the node is an object holding "__aborigin" and "__absize", of any kind.
    static bool validArtboardRectNode(json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* __dict;
    PersistentArtboardPoint* __origin;
    PersistentSize* __size;
};

} // namespace aip
} // namespace orv
