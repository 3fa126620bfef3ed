// A font with a size in points, kept in a JSON object under "__face" (the font's full name,
// a string; the host's default font's name by default) and "__size" (a number, 12 by
// default).
//
// The view holds the face it resolved from the stored name when it was made (one count of
// the font), and after each of its own writes: the host's font of that name, compared in
// lower case, or the host's default font when the host has none of that name. Resolving
// never rewrites the stored name. The size is read from its member at each call.
#pragma once

#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{
class PersistentDictionary;
class PersistentNumber;
class PersistentString;
} // namespace plat

namespace aip
{

class Font;

extern const char* const __persistentFontFaceName;
extern const char* const __persistentFontSizeName;

class PersistentFont : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentFont(json::Node* node);
    // A new object named by the key, without parent, holding the face (the default font for
    // a null face) and the size.
    PersistentFont(Font* face, double size, const std::string& key);
    ~PersistentFont() override;

    // The face the view holds, with no count for the caller: valid while the view holds it.
    // Null only when the host has no default font and nothing else was set.
    virtual Font* face() const;
    // False, changing nothing, for a null font; else the view holds the font (counted before
    // the former face is let go) and writes its name, answering the write.
    virtual bool setFace(Font* face);
    // The host's font of the name (lower case compared), or the default font when there is
    // none, set as the face.
    virtual bool setFaceFromString(const std::string& name);
    virtual double size() const;
    virtual bool setSize(double points);

    // Whether the node is an object holding "__face" and "__size", of any kind.
    static bool validFontNode(json::Node* node);

private:
    void __constructCommon();

    Font* __face;
    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __sizeMember;
    plat::PersistentString* __faceMember;
};

} // namespace aip
} // namespace orv
