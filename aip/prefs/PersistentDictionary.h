// The host-side persistent dictionary: a view over a JSON object that hands out every member
// as a typed view. Objects in the layout of a typed value (point, size, rectangle, colour,
// matrix …) come back as that value's view, arrays and other objects as host-side containers
// again, so recognition reaches every depth. It adds a typed getter and get-or-create for
// each host value kind.
//
// Every view handed out is a new object owned by the caller; the dictionary keeps none. The
// inherited getters look members up through member(), so they see the typed views too.
// A get-or-create that cannot place its new value (the name is held by a value of another
// kind) leaves the stored value alone and answers null, so that no caller writes to a value
// that would never be saved.
#pragma once

#include "aip/paint/ArtColor.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/Color.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "aip/values/TransformMatrix.h"
#include "orv_plat/Sources/PersistentDictionary.h"

#include <string>

namespace orv
{
namespace aip
{

class PersistentArray;
class PersistentArtboardPoint;
class PersistentArtboardRect;
class PersistentArtColor;
class PersistentColor;
class Font;
class PersistentFont;
class PersistentMatrix;
class PersistentPoint;
class PersistentRect;
class PersistentSize;

class PersistentDictionary : public plat::PersistentDictionary
{
public:
    // A view over an existing object node, taking over the caller's reference.
    explicit PersistentDictionary(json::Node* node);
    // A new object named by the key, without parent, holding the listed values under their
    // own names in list order (a name already taken is skipped). The list and its values
    // stay the caller's; a null list gives an empty dictionary.
    PersistentDictionary(utils::Vector<plat::PersistentData*>* members, const std::string& key);
    ~PersistentDictionary() override;

    // The member's typed view (see __newTypedPersistentData); null when absent or a JSON null.
    plat::PersistentData* member(const std::string& key) const override;

    // Dictionaries come back as host-side dictionaries; a missing one is made as such.
    PersistentDictionary* getDictMember(const std::string& key) const override;
    PersistentDictionary*
    getOrCreateDictMember(const std::string& key,
                          utils::Vector<plat::PersistentData*>* members) override;

    virtual PersistentArray* aipGetArrayMember(const std::string& key) const;
    virtual PersistentArray*
    aipGetOrCreateArrayMember(const std::string& key,
                              utils::Vector<plat::PersistentData*>* elements);
    virtual PersistentArtboardPoint* getArtboardPointMember(const std::string& key) const;
    virtual PersistentArtboardPoint* getOrCreateArtboardPointMember(const std::string& key,
                                                                    const ArtboardPoint& value);
    virtual PersistentArtboardRect* getArtboardRectMember(const std::string& key) const;
    virtual PersistentArtboardRect* getOrCreateArtboardRectMember(const std::string& key,
                                                                  const ArtboardRect& value);
    virtual PersistentArtColor* getArtColorMember(const std::string& key) const;
    virtual PersistentArtColor* getOrCreateArtColorMember(const std::string& key,
                                                          const ArtColor& value);
    virtual PersistentColor* getColorMember(const std::string& key) const;
    virtual PersistentColor* getOrCreateColorMember(const std::string& key, const Color& value);
    // A new font member holds the face (the default font for null) at the size.
    virtual PersistentFont* getFontMember(const std::string& key) const;
    virtual PersistentFont* getOrCreateFontMember(const std::string& key, Font* face, double size);
    virtual PersistentMatrix* getMatrixMember(const std::string& key) const;
    virtual PersistentMatrix* getOrCreateMatrixMember(const std::string& key,
                                                      const TransformMatrix& value);
    virtual PersistentPoint* getPointMember(const std::string& key) const;
    virtual PersistentPoint* getOrCreatePointMember(const std::string& key, const Point& value);
    virtual PersistentRect* getRectMember(const std::string& key) const;
    virtual PersistentRect* getOrCreateRectMember(const std::string& key, const Rect& value);
    virtual PersistentSize* getSizeMember(const std::string& key) const;
    virtual PersistentSize* getOrCreateSizeMember(const std::string& key, const Size& value);

protected:
    // The member as a view of class T when recognition gives it that type; null otherwise.
    // Unlike the platform layer's lookup, which this one hides, the kind is settled on the
    // node before a view is made, so that looking for one kind never builds a view of
    // another. A rectangle's view looks up its own members this way; building whatever view
    // they have would follow a file that nests rectangle-shaped objects to its full depth.
    template <class T> T* __typedMember(const std::string& key, Type type) const
    {
        json::Node* node = __dataNodeRef();
        json::Node* found = node != nullptr ? node->member(key) : nullptr;
        if (__typedPersistentDataType(found) != type)
        {
            if (found != nullptr)
                found->release();
            return nullptr;
        }
        plat::PersistentData* view = __newTypedPersistentData(found);
        if (T* typed = dynamic_cast<T*>(view))
            return typed;
        delete view;
        return nullptr;
    }
};

} // namespace aip
} // namespace orv
