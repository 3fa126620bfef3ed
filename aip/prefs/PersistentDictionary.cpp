/*
 * Extends the platform dictionary so that its members come back as host-side typed views. member()
 * passes each node to __newTypedPersistentData, each typed getter calls __typedMember with the
 * matching type tag, and each get-or-create first tries its getter and builds a new value view
 * under the key only when nothing of that kind is found, returning what __added gives back. Every
 * view returned is new and belongs to the caller.
 */
#include "aip/prefs/PersistentDictionary.h"

#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentArtColor.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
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

PersistentDictionary::PersistentDictionary(json::Node* node) : plat::PersistentDictionary(node) {}

PersistentDictionary::PersistentDictionary(utils::Vector<plat::PersistentData*>* members,
                                           const std::string& key)
    : plat::PersistentDictionary(members, key)
{
}

PersistentDictionary::~PersistentDictionary() {}

// This override lets the inherited platform getters, which look members up through member(),
// receive typed views; with no data node the answer is null.
plat::PersistentData* PersistentDictionary::member(const std::string& key) const
{
    json::Node* node = __dataNodeRef();
    return node != nullptr ? __newTypedPersistentData(node->member(key)) : nullptr;
}

PersistentDictionary* PersistentDictionary::getDictMember(const std::string& key) const
{
    // Only objects recognised as plain dictionaries match; an object in the layout of a typed
    // value, such as one holding "__r", "__g", "__b" and "__o", is recognised as a colour, so this
    // gives null for it.
    return __typedMember<PersistentDictionary>(key, DictionaryType);
}

PersistentDictionary*
PersistentDictionary::getOrCreateDictMember(const std::string& key,
                                            utils::Vector<plat::PersistentData*>* members)
{
    // A found dictionary is returned as stored; the members list is used only when one has to be
    // made.
    if (PersistentDictionary* found = getDictMember(key))
        return found;
    // The new dictionary copies the listed values under their own names, and the list stays the
    // caller's.
    return __added(new PersistentDictionary(members, key));
}

PersistentArray* PersistentDictionary::aipGetArrayMember(const std::string& key) const
{
    return __typedMember<PersistentArray>(key, ArrayType);
}

PersistentArray*
PersistentDictionary::aipGetOrCreateArrayMember(const std::string& key,
                                                utils::Vector<plat::PersistentData*>* elements)
{
    // As for dictionaries, the elements only fill a newly made array.
    if (PersistentArray* found = aipGetArrayMember(key))
        return found;
    return __added(new PersistentArray(elements, key));
}

PersistentArtboardPoint* PersistentDictionary::getArtboardPointMember(const std::string& key) const
{
    return __typedMember<PersistentArtboardPoint>(key, ArtboardPointType);
}

PersistentArtboardPoint*
PersistentDictionary::getOrCreateArtboardPointMember(const std::string& key,
                                                     const ArtboardPoint& value)
{
    if (PersistentArtboardPoint* found = getArtboardPointMember(key))
        return found;
    // The value only seeds a new point: asking with (5, 5) for a key that already holds (1, 2)
    // returns a view reading (1, 2).
    return __added(new PersistentArtboardPoint(value, key));
}

PersistentArtboardRect* PersistentDictionary::getArtboardRectMember(const std::string& key) const
{
    return __typedMember<PersistentArtboardRect>(key, ArtboardRectType);
}

PersistentArtboardRect*
PersistentDictionary::getOrCreateArtboardRectMember(const std::string& key,
                                                    const ArtboardRect& value)
{
    if (PersistentArtboardRect* found = getArtboardRectMember(key))
        return found;
    // A new rectangle view makes its own nested origin and size objects before the whole object is
    // added under the key.
    return __added(new PersistentArtboardRect(value, key));
}

PersistentArtColor* PersistentDictionary::getArtColorMember(const std::string& key) const
{
    return __typedMember<PersistentArtColor>(key, ArtColorType);
}

PersistentArtColor* PersistentDictionary::getOrCreateArtColorMember(const std::string& key,
                                                                    const ArtColor& value)
{
    if (PersistentArtColor* found = getArtColorMember(key))
        return found;
    // The new art colour object is named by the key and holds the colour's kind and components as
    // that view writes them.
    return __added(new PersistentArtColor(value, key));
}

PersistentColor* PersistentDictionary::getColorMember(const std::string& key) const
{
    return __typedMember<PersistentColor>(key, ColorType);
}

PersistentColor* PersistentDictionary::getOrCreateColorMember(const std::string& key,
                                                              const Color& value)
{
    if (PersistentColor* found = getColorMember(key))
        return found;
    return __added(new PersistentColor(value, key));
}

PersistentFont* PersistentDictionary::getFontMember(const std::string& key) const
{
    return __typedMember<PersistentFont>(key, FontType);
}

PersistentFont* PersistentDictionary::getOrCreateFontMember(const std::string& key, Font* face,
                                                            double size)
{
    if (PersistentFont* found = getFontMember(key))
        return found;
    // If the face is null or cannot be set, the font view falls back to the host's default font;
    // the size is then stored as given.
    return __added(new PersistentFont(face, size, key));
}

PersistentMatrix* PersistentDictionary::getMatrixMember(const std::string& key) const
{
    return __typedMember<PersistentMatrix>(key, MatrixType);
}

PersistentMatrix* PersistentDictionary::getOrCreateMatrixMember(const std::string& key,
                                                                const TransformMatrix& value)
{
    if (PersistentMatrix* found = getMatrixMember(key))
        return found;
    // An existing matrix under the key is returned unchanged, so the value given here is ignored
    // for it.
    return __added(new PersistentMatrix(value, key));
}

PersistentPoint* PersistentDictionary::getPointMember(const std::string& key) const
{
    return __typedMember<PersistentPoint>(key, PointType);
}

PersistentPoint* PersistentDictionary::getOrCreatePointMember(const std::string& key,
                                                              const Point& value)
{
    if (PersistentPoint* found = getPointMember(key))
        return found;
    return __added(new PersistentPoint(value, key));
}

PersistentRect* PersistentDictionary::getRectMember(const std::string& key) const
{
    // RectType differs from ArtboardRectType, so an artboard rectangle under the key gives null
    // here and is not read as an interface rectangle.
    return __typedMember<PersistentRect>(key, RectType);
}

PersistentRect* PersistentDictionary::getOrCreateRectMember(const std::string& key,
                                                            const Rect& value)
{
    if (PersistentRect* found = getRectMember(key))
        return found;
    // Reached also when the key holds an artboard rectangle, since getRectMember gives null for
    // that kind.
    return __added(new PersistentRect(value, key));
}

PersistentSize* PersistentDictionary::getSizeMember(const std::string& key) const
{
    return __typedMember<PersistentSize>(key, SizeType);
}

PersistentSize* PersistentDictionary::getOrCreateSizeMember(const std::string& key,
                                                            const Size& value)
{
    if (PersistentSize* found = getSizeMember(key))
        return found;
    // A size nested in an artboard rectangle's "__absize" has the same layout, so this getter also
    // recognises such a size when it is looked up from that inner object.
    return __added(new PersistentSize(value, key));
}

} // namespace aip
} // namespace orv
