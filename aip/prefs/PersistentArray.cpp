/*
 * Host-side array over JSON. element() turns each raw child into a typed view through
 * __newTypedPersistentData, and each kind's getter asks __typedElement for the index together with
 * that kind's type code. Each get-or-create tries its getter first and only on a miss builds a
 * fresh value with an empty key, because array elements carry no name. It then hands that value to
 * __placed for the index. The inherited base getters go through the overridden element(), so they
 * also see host-typed views.
 */
#include "aip/prefs/PersistentArray.h"

#include "aip/prefs/PersistentArtColor.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"

namespace orv
{
namespace aip
{

// Only wraps the node; no element is typed until it is read.
PersistentArray::PersistentArray(json::Node* node) : plat::PersistentArray(node) {}

PersistentArray::PersistentArray(utils::Vector<plat::PersistentData*>* elements,
                                 const std::string& key)
    : plat::PersistentArray(elements, key)
{
}

// Holds nothing of its own to free, because every view it hands out belongs to the caller.
PersistentArray::~PersistentArray() {}

plat::PersistentData* PersistentArray::element(uint32_t index) const
{
    // A view without a data node has no elements, so element() answers null for every index.
    json::Node* node = __dataNodeRef();
    // Each call builds a new view. Two reads of one index give two distinct objects, both the
    // caller's to delete, so comparing the pointers does not tell whether they are the same
    // element.
    return node != nullptr ? __newTypedPersistentData(node->element(index)) : nullptr;
}

PersistentArray* PersistentArray::getArrayElement(uint32_t index) const
{
    // The type code goes with the C++ type, so an element of another kind gives null rather than a
    // view of the wrong type.
    return __typedElement<PersistentArray>(index, ArrayType);
}

PersistentArray*
PersistentArray::getOrCreateArrayElement(uint32_t index,
                                         utils::Vector<plat::PersistentData*>* elements)
{
    if (PersistentArray* found = getArrayElement(index))
        return found;
    // An array already at the index is returned as it is, and elements is then ignored. Example:
    // if index 2 holds a dictionary, the getter gives null, and a new array built from elements is
    // placed at 2.
    return __placed(index, new PersistentArray(elements, std::string()));
}

PersistentDictionary* PersistentArray::aipGetDictElement(uint32_t index) const
{
    return __typedElement<PersistentDictionary>(index, DictionaryType);
}

PersistentDictionary*
PersistentArray::aipGetOrCreateDictElement(uint32_t index,
                                           utils::Vector<plat::PersistentData*>* members)
{
    if (PersistentDictionary* found = aipGetDictElement(index))
        return found;
    // Same pattern as for arrays: members is used only when the index holds no dictionary.
    return __placed(index, new PersistentDictionary(members, std::string()));
}

PersistentFont* PersistentArray::getFontElement(uint32_t index) const
{
    return __typedElement<PersistentFont>(index, FontType);
}

PersistentFont* PersistentArray::getOrCreateFontElement(uint32_t index, Font* face, double size)
{
    if (PersistentFont* found = getFontElement(index))
        return found;
    // face and size are used only for a new element. A font already at the index is returned
    // unchanged, not updated to them.
    return __placed(index, new PersistentFont(face, size, std::string()));
}

PersistentArtboardPoint* PersistentArray::getArtboardPointElement(uint32_t index) const
{
    return __typedElement<PersistentArtboardPoint>(index, ArtboardPointType);
}

PersistentArtboardPoint*
PersistentArray::getOrCreateArtboardPointElement(uint32_t index, const ArtboardPoint& value)
{
    if (PersistentArtboardPoint* found = getArtboardPointElement(index))
        return found;
    // value only seeds a new element; an existing artboard point keeps its stored value.
    return __placed(index, new PersistentArtboardPoint(value, std::string()));
}

PersistentArtboardRect* PersistentArray::getArtboardRectElement(uint32_t index) const
{
    return __typedElement<PersistentArtboardRect>(index, ArtboardRectType);
}

PersistentArtboardRect* PersistentArray::getOrCreateArtboardRectElement(uint32_t index,
                                                                        const ArtboardRect& value)
{
    if (PersistentArtboardRect* found = getArtboardRectElement(index))
        return found;
    return __placed(index, new PersistentArtboardRect(value, std::string()));
}

PersistentArtColor* PersistentArray::getArtColorElement(uint32_t index) const
{
    return __typedElement<PersistentArtColor>(index, ArtColorType);
}

PersistentArtColor* PersistentArray::getOrCreateArtColorElement(uint32_t index,
                                                                const ArtColor& value)
{
    if (PersistentArtColor* found = getArtColorElement(index))
        return found;
    // The colour goes through PersistentArtColor's own encoding when the element is new; an
    // existing colour element is returned without being overwritten.
    return __placed(index, new PersistentArtColor(value, std::string()));
}

PersistentColor* PersistentArray::getColorElement(uint32_t index) const
{
    return __typedElement<PersistentColor>(index, ColorType);
}

PersistentColor* PersistentArray::getOrCreateColorElement(uint32_t index, const Color& value)
{
    if (PersistentColor* found = getColorElement(index))
        return found;
    return __placed(index, new PersistentColor(value, std::string()));
}

PersistentMatrix* PersistentArray::getMatrixElement(uint32_t index) const
{
    return __typedElement<PersistentMatrix>(index, MatrixType);
}

PersistentMatrix* PersistentArray::getOrCreateMatrixElement(uint32_t index,
                                                            const TransformMatrix& value)
{
    if (PersistentMatrix* found = getMatrixElement(index))
        return found;
    // As with every get-or-create here, value is ignored when the index already holds a matrix.
    return __placed(index, new PersistentMatrix(value, std::string()));
}

PersistentPoint* PersistentArray::getPointElement(uint32_t index) const
{
    return __typedElement<PersistentPoint>(index, PointType);
}

PersistentPoint* PersistentArray::getOrCreatePointElement(uint32_t index, const Point& value)
{
    if (PersistentPoint* found = getPointElement(index))
        return found;
    return __placed(index, new PersistentPoint(value, std::string()));
}

PersistentRect* PersistentArray::getRectElement(uint32_t index) const
{
    return __typedElement<PersistentRect>(index, RectType);
}

PersistentRect* PersistentArray::getOrCreateRectElement(uint32_t index, const Rect& value)
{
    if (PersistentRect* found = getRectElement(index))
        return found;
    return __placed(index, new PersistentRect(value, std::string()));
}

PersistentSize* PersistentArray::getSizeElement(uint32_t index) const
{
    return __typedElement<PersistentSize>(index, SizeType);
}

PersistentSize* PersistentArray::getOrCreateSizeElement(uint32_t index, const Size& value)
{
    if (PersistentSize* found = getSizeElement(index))
        return found;
    // Returns the existing size if there is one; otherwise a new size holding value goes to
    // __placed.
    return __placed(index, new PersistentSize(value, std::string()));
}

} // namespace aip
} // namespace orv
