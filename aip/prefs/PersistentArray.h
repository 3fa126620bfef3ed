// The host-side persistent array: a view over a JSON array that hands out every element as
// a typed view, recognised as the host-side dictionary does (typed values by their member
// names, arrays and other objects as host-side containers), and adds a typed getter and
// get-or-create for each host value kind.
//
// Every view handed out is a new object owned by the caller; the array keeps none. The
// inherited getters look elements up through element(), so they see the typed views too.
// A get-or-create whose element at the index is of another kind inserts the new value
// there and moves the others up by one; when the index is above count() nothing changes
// and the answer is null, so that no caller writes to a value that would never be saved.
#pragma once

#include "aip/paint/ArtColor.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/Color.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "aip/values/TransformMatrix.h"
#include "orv_plat/Sources/PersistentArray.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class PersistentArtboardPoint;
class PersistentArtboardRect;
class PersistentArtColor;
class PersistentColor;
class Font;
class PersistentFont;
class PersistentDictionary;
class PersistentMatrix;
class PersistentPoint;
class PersistentRect;
class PersistentSize;

class PersistentArray : public plat::PersistentArray
{
public:
    // A view over an existing array node, taking over the caller's reference.
    explicit PersistentArray(json::Node* node);
    // A new array named by the key, without parent, holding the listed values in list
    // order. The list and its values stay the caller's; a null list gives an empty array.
    PersistentArray(utils::Vector<plat::PersistentData*>* elements, const std::string& key);
    ~PersistentArray() override;

    // The element's typed view (see __newTypedPersistentData); null when the index is not
    // below count() or the element is a JSON null.
    plat::PersistentData* element(uint32_t index) const override;

    // Arrays come back as host-side arrays; a missing one is made as such.
    PersistentArray* getArrayElement(uint32_t index) const override;
    PersistentArray*
    getOrCreateArrayElement(uint32_t index,
                            utils::Vector<plat::PersistentData*>* elements) override;

    virtual PersistentArtboardPoint* getArtboardPointElement(uint32_t index) const;
    virtual PersistentArtboardPoint* getOrCreateArtboardPointElement(uint32_t index,
                                                                     const ArtboardPoint& value);
    virtual PersistentArtboardRect* getArtboardRectElement(uint32_t index) const;
    virtual PersistentArtboardRect* getOrCreateArtboardRectElement(uint32_t index,
                                                                   const ArtboardRect& value);
    virtual PersistentArtColor* getArtColorElement(uint32_t index) const;
    virtual PersistentArtColor* getOrCreateArtColorElement(uint32_t index, const ArtColor& value);
    virtual PersistentColor* getColorElement(uint32_t index) const;
    virtual PersistentColor* getOrCreateColorElement(uint32_t index, const Color& value);
    virtual PersistentDictionary* aipGetDictElement(uint32_t index) const;
    virtual PersistentDictionary*
    aipGetOrCreateDictElement(uint32_t index, utils::Vector<plat::PersistentData*>* members);
    // A new font element holds the face (the default font for null) at the size.
    virtual PersistentFont* getFontElement(uint32_t index) const;
    virtual PersistentFont* getOrCreateFontElement(uint32_t index, Font* face, double size);
    virtual PersistentMatrix* getMatrixElement(uint32_t index) const;
    virtual PersistentMatrix* getOrCreateMatrixElement(uint32_t index,
                                                       const TransformMatrix& value);
    virtual PersistentPoint* getPointElement(uint32_t index) const;
    virtual PersistentPoint* getOrCreatePointElement(uint32_t index, const Point& value);
    virtual PersistentRect* getRectElement(uint32_t index) const;
    virtual PersistentRect* getOrCreateRectElement(uint32_t index, const Rect& value);
    virtual PersistentSize* getSizeElement(uint32_t index) const;
    virtual PersistentSize* getOrCreateSizeElement(uint32_t index, const Size& value);
};

} // namespace aip
} // namespace orv
