// An interface rectangle kept in a JSON object whose "__origin" is a point object and whose
// "__size" is a size object, each in its own layout ("__x"/"__y", "__w"/"__h").
//
// The two members are themselves typed views, found through the typed dictionary, so that an
// origin or size stored in another shape is recognised as foreign: the view then reads the
// zero value for it and refuses to write it, and never replaces what is stored.
#pragma once

#include "aip/values/Rect.h"
#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace aip
{

class PersistentDictionary;
class PersistentPoint;
class PersistentSize;

extern const char* const __persistentRectOrigin;
extern const char* const __persistentRectSize;

class PersistentRect : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentRect(json::Node* node);
    // A new object named by the key, without parent, holding the rectangle.
    PersistentRect(const Rect& value, const std::string& key);
    ~PersistentRect() override;

    virtual Rect rect() const;
    // True when origin and size were both written.
    virtual bool setRect(const Rect& value);

    // Whether the node is an object holding "__origin" and "__size", of any kind.
    static bool validRectNode(json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* __dict;
    PersistentPoint* __origin;
    PersistentSize* __size;
};

} // namespace aip
} // namespace orv
