#include "aip/prefs/PersistentFont.h"

#include "aip/plugin/Illustrator.h"
#include "aip/prefs/PersistentRecognition.h"
#include "aip/text/Font.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace aip
{

const char* const __persistentFontFaceName = "__face";
const char* const __persistentFontSizeName = "__size";

namespace
{

// The host's font of the name with one count for the caller, else its default font (null
// only when the host has none).
Font* fontNamed(const std::string& name)
{
    Illustrator* host = Illustrator::instance();
    Font* found = host != nullptr ? host->fontWithName(name) : nullptr;
    return found != nullptr ? found : Font::acquireDefault();
}

} // namespace

PersistentFont::PersistentFont(json::Node* node) : plat::PersistentData(node, FontType)
{
    __constructCommon();
}

PersistentFont::PersistentFont(Font* face, double size, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), FontType)
{
    __constructCommon();
    if (!setFace(face))
    {
        Font* fallback = Font::acquireDefault();
        setFace(fallback);
        if (fallback != nullptr)
            fallback->release();
    }
    setSize(size);
}

PersistentFont::~PersistentFont()
{
    delete __faceMember;
    delete __sizeMember;
    delete __dict;
    if (__face != nullptr)
        __face->release();
}

void PersistentFont::__constructCommon()
{
    // Without a default font of the host the stored name defaults to the empty text and the
    // face stays null until a font is set.
    __face = Font::acquireDefault();
    const std::string defaultName = __face != nullptr ? __face->name() : std::string();
    __dict = new plat::PersistentDictionary(dataNode());
    __faceMember = __dict->getOrCreateStringMember(__persistentFontFaceName, defaultName);
    __sizeMember = __dict->getOrCreateDoubleMember(__persistentFontSizeName, 12.0);
    // A member of another kind gives no view: the face is then the default font.
    const std::string stored = __faceMember != nullptr ? __faceMember->stringValue() : defaultName;
    if (stored == defaultName)
        return;
    if (__face != nullptr)
        __face->release();
    __face = fontNamed(stored);
}

Font* PersistentFont::face() const
{
    return __face;
}

bool PersistentFont::setFace(Font* face)
{
    if (face == nullptr)
        return false;
    face->acquire();
    if (__face != nullptr)
        __face->release();
    __face = face;
    return __faceMember != nullptr && __faceMember->setStringValue(face->name());
}

bool PersistentFont::setFaceFromString(const std::string& name)
{
    Font* font = fontNamed(name);
    const bool written = setFace(font);
    if (font != nullptr)
        font->release();
    return written;
}

double PersistentFont::size() const
{
    return __numberMemberOr(__sizeMember, 12.0);
}

bool PersistentFont::setSize(double points)
{
    return __setNumberMember(__sizeMember, points);
}

bool PersistentFont::validFontNode(json::Node* node)
{
    return __nodeHoldsMembers(node, {__persistentFontFaceName, __persistentFontSizeName});
}

} // namespace aip
} // namespace orv
