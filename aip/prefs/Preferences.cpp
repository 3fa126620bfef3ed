/*
 * Extends the platform preferences store so that the values it hands out are recognised as host
 * types. getPref is overridden to route every member through __newTypedPersistentData. Each typed
 * getter calls __typedPref with the type code it expects. Each get-or-create first tries that
 * getter, and only on a miss builds a new unparented view from the supplied value and hands it to
 * __addedPref. Loading goes through the platform's __loadStore template, instantiated with this
 * class so that the loaded store uses the overridden getPref.
 */
#include "aip/prefs/Preferences.h"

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
namespace plugin
{
const char* const __prefsContainerName = "Prefs";
const char* const __prefsSaveCountName = "SaveCount";
} // namespace plugin

namespace aip
{

Preferences::Preferences(json::Node* container) : plat::Preferences(container) {}

Preferences::~Preferences() {}

Preferences* Preferences::aipLoad(const std::string& path)
{
    // Instantiating with this class is what makes the loaded store recognise host values.
    return __loadStore<Preferences>(path);
}

Preferences* Preferences::aipLoadReadOnly(const std::string& path, bool& usable)
{
    // Only readOnly is set before the load; the load fills in usable.
    Loading loading;
    loading.readOnly = true;
    Preferences* store = __loadStore<Preferences>(path, loading);
    // Copied after __loadStore returns, so it reports what that load recorded.
    usable = loading.usable;
    return store;
}

plat::PersistentData* Preferences::getPref(const std::string& key) const
{
    json::Node* container = __dataNodeRef();
    // A missing or non-object container has no members, so no key can be found.
    if (container == nullptr || container->nodeType() != json::Node::ObjectType)
        return nullptr;
    // The stored shape, not the getter the caller chose, decides the kind of view returned.
    return __newTypedPersistentData(container->member(key));
}

PersistentArray* Preferences::aipGetArrayPref(const std::string& key) const
{
    return __typedPref<PersistentArray>(key, ArrayType);
}

PersistentArray*
Preferences::aipGetOrCreateArrayPref(const std::string& key,
                                     utils::Vector<plat::PersistentData*>* elements)
{
    // A key holding another kind also misses here, so construction below runs, and __addedPref
    // then settles the clash.
    if (PersistentArray* found = aipGetArrayPref(key))
        return found;
    return __addedPref(new PersistentArray(elements, key));
}

PersistentArtboardPoint* Preferences::getArtboardPointPref(const std::string& key) const
{
    return __typedPref<PersistentArtboardPoint>(key, ArtboardPointType);
}

PersistentArtboardPoint* Preferences::getOrCreateArtboardPointPref(const std::string& key,
                                                                   const ArtboardPoint& value)
{
    // A stored artboard point is found only here. Its layout is tested before the plain point, so
    // getPointPref misses it.
    if (PersistentArtboardPoint* found = getArtboardPointPref(key))
        return found;
    return __addedPref(new PersistentArtboardPoint(value, key));
}

PersistentArtboardRect* Preferences::getArtboardRectPref(const std::string& key) const
{
    return __typedPref<PersistentArtboardRect>(key, ArtboardRectType);
}

PersistentArtboardRect* Preferences::getOrCreateArtboardRectPref(const std::string& key,
                                                                 const ArtboardRect& value)
{
    if (PersistentArtboardRect* found = getArtboardRectPref(key))
        return found;
    return __addedPref(new PersistentArtboardRect(value, key));
}

PersistentArtColor* Preferences::getArtColorPref(const std::string& key) const
{
    return __typedPref<PersistentArtColor>(key, ArtColorType);
}

PersistentArtColor* Preferences::getOrCreateArtColorPref(const std::string& key,
                                                         const ArtColor& value)
{
    if (PersistentArtColor* found = getArtColorPref(key))
        return found;
    return __addedPref(new PersistentArtColor(value, key));
}

PersistentColor* Preferences::getColorPref(const std::string& key) const
{
    return __typedPref<PersistentColor>(key, ColorType);
}

PersistentColor* Preferences::getOrCreateColorPref(const std::string& key, const Color& value)
{
    if (PersistentColor* found = getColorPref(key))
        return found;
    return __addedPref(new PersistentColor(value, key));
}

PersistentDictionary* Preferences::aipGetDictPref(const std::string& key) const
{
    // Only objects matching no typed layout are found. {"__w": 1, "__h": 2} has SizeType, so it is
    // not returned as a dictionary.
    return __typedPref<PersistentDictionary>(key, DictionaryType);
}

PersistentDictionary*
Preferences::aipGetOrCreateDictPref(const std::string& key,
                                    utils::Vector<plat::PersistentData*>* members)
{
    if (PersistentDictionary* found = aipGetDictPref(key))
        return found;
    return __addedPref(new PersistentDictionary(members, key));
}

PersistentFont* Preferences::getFontPref(const std::string& key) const
{
    return __typedPref<PersistentFont>(key, FontType);
}

PersistentFont* Preferences::getOrCreateFontPref(const std::string& key, Font* face, double size)
{
    // The stored size is kept even when it differs from the size argument; the arguments are used
    // only for a new preference.
    if (PersistentFont* found = getFontPref(key))
        return found;
    return __addedPref(new PersistentFont(face, size, key));
}

PersistentMatrix* Preferences::getMatrixPref(const std::string& key) const
{
    return __typedPref<PersistentMatrix>(key, MatrixType);
}

PersistentMatrix* Preferences::getOrCreateMatrixPref(const std::string& key,
                                                     const TransformMatrix& value)
{
    if (PersistentMatrix* found = getMatrixPref(key))
        return found;
    return __addedPref(new PersistentMatrix(value, key));
}

PersistentPoint* Preferences::getPointPref(const std::string& key) const
{
    return __typedPref<PersistentPoint>(key, PointType);
}

// If the key holds an object with "__abx", "__aby", "__x" and "__y", getPointPref misses because
// that object is an artboard point. The new point then cannot be placed.
PersistentPoint* Preferences::getOrCreatePointPref(const std::string& key, const Point& value)
{
    if (PersistentPoint* found = getPointPref(key))
        return found;
    return __addedPref(new PersistentPoint(value, key));
}

PersistentRect* Preferences::getRectPref(const std::string& key) const
{
    return __typedPref<PersistentRect>(key, RectType);
}

PersistentRect* Preferences::getOrCreateRectPref(const std::string& key, const Rect& value)
{
    // An object holding "__face" and "__size" as well as "__origin" is a font, so it misses here.
    if (PersistentRect* found = getRectPref(key))
        return found;
    return __addedPref(new PersistentRect(value, key));
}

PersistentSize* Preferences::getSizePref(const std::string& key) const
{
    return __typedPref<PersistentSize>(key, SizeType);
}

PersistentSize* Preferences::getOrCreateSizePref(const std::string& key, const Size& value)
{
    // A stored rectangle's nested "__size" object is never met here, because only top-level keys
    // are looked up.
    if (PersistentSize* found = getSizePref(key))
        return found;
    return __addedPref(new PersistentSize(value, key));
}

} // namespace aip
} // namespace orv
