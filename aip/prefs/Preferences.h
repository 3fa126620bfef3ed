// The host-side preferences store: the platform store over one preferences file, made to
// know the host's typed values. Objects of the file in the layout of a typed value (point,
// size, rectangle, colour, matrix …) come back as that value's view, arrays and other
// objects as host-side containers, so that recognition reaches every depth of the file. It
// adds a typed getter and get-or-create for each host value kind.
//
// The file format, the counting of saves, the version members and saving are the platform
// store's. Every value handed out is a new object owned by the caller. A get-or-create that
// cannot place its new value (the key is held by a value of another kind) leaves the stored
// value alone and answers null, so that no caller writes to a value that would never be
// saved.
#pragma once

#include "aip/paint/ArtColor.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/Color.h"
#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/Size.h"
#include "aip/values/TransformMatrix.h"
#include "orv_plat/Sources/Preferences.h"

#include <string>

namespace orv
{
namespace plugin
{
// The same names as the platform store's, for the code of the host side.
extern const char* const __prefsContainerName;
extern const char* const __prefsSaveCountName;
} // namespace plugin

namespace aip
{

class PersistentArray;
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

class Preferences : public plat::Preferences
{
public:
    // The platform store's construction over the container, taking over its reference.
    explicit Preferences(json::Node* container);
    ~Preferences() override;

    // Reads the file at path exactly as the platform store's load does, into a new host-side
    // store owned by the caller; never null.
    static Preferences* aipLoad(const std::string& path);
    // Reads the file as the platform store's loadReadOnly does: the file is never changed
    // and the store never saves; usable tells whether the file was read and understood.
    static Preferences* aipLoadReadOnly(const std::string& path, bool& usable);

    // The member's typed view (see __newTypedPersistentData); null when absent or a JSON
    // null.
    plat::PersistentData* getPref(const std::string& key) const override;

    virtual PersistentArray* aipGetArrayPref(const std::string& key) const;
    virtual PersistentArray*
    aipGetOrCreateArrayPref(const std::string& key, utils::Vector<plat::PersistentData*>* elements);
    virtual PersistentArtboardPoint* getArtboardPointPref(const std::string& key) const;
    virtual PersistentArtboardPoint* getOrCreateArtboardPointPref(const std::string& key,
                                                                  const ArtboardPoint& value);
    virtual PersistentArtboardRect* getArtboardRectPref(const std::string& key) const;
    virtual PersistentArtboardRect* getOrCreateArtboardRectPref(const std::string& key,
                                                                const ArtboardRect& value);
    virtual PersistentArtColor* getArtColorPref(const std::string& key) const;
    virtual PersistentArtColor* getOrCreateArtColorPref(const std::string& key,
                                                        const ArtColor& value);
    virtual PersistentColor* getColorPref(const std::string& key) const;
    virtual PersistentColor* getOrCreateColorPref(const std::string& key, const Color& value);
    virtual PersistentDictionary* aipGetDictPref(const std::string& key) const;
    virtual PersistentDictionary*
    aipGetOrCreateDictPref(const std::string& key, utils::Vector<plat::PersistentData*>* members);
    // A new font preference holds the face (the default font for null) at the size.
    virtual PersistentFont* getFontPref(const std::string& key) const;
    virtual PersistentFont* getOrCreateFontPref(const std::string& key, Font* face, double size);
    virtual PersistentMatrix* getMatrixPref(const std::string& key) const;
    virtual PersistentMatrix* getOrCreateMatrixPref(const std::string& key,
                                                    const TransformMatrix& value);
    virtual PersistentPoint* getPointPref(const std::string& key) const;
    virtual PersistentPoint* getOrCreatePointPref(const std::string& key, const Point& value);
    virtual PersistentRect* getRectPref(const std::string& key) const;
    virtual PersistentRect* getOrCreateRectPref(const std::string& key, const Rect& value);
    virtual PersistentSize* getSizePref(const std::string& key) const;
    virtual PersistentSize* getOrCreateSizePref(const std::string& key, const Size& value);
};

} // namespace aip
} // namespace orv
