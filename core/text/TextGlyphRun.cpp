/*
 * Wraps a host-side glyph run in a counted handle and forwards each query to it, turning host
 * results into public types. Lines and character features go through __textHandle, points through
 * __accessCtor, and the font through a handle built here. Each query first checks for an empty
 * handle and then answers -1, 0.0, false, null or an empty text without asking the host. The
 * handle holds one count on its host object: acquire takes it, and the destructor and assignment
 * give it back with release.
 */
#include "core/text/TextGlyphRun.h"

#include "aip/text/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextGlyphRun.h"
#include "aip/text/TextLine.h"
#include "aip/values/ArtboardPoint.h"
#include "core/text/Font.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextHandles.h"
#include "core/text/TextLine.h"

namespace orv
{
namespace core
{

TextGlyphRun::TextGlyphRun() : __impl(nullptr) {}

TextGlyphRun::TextGlyphRun(const TextGlyphRun& other)
    : __impl(orv::aip::TextGlyphRun::acquire(other.__impl))
{
}

// Acquires through the engine reference, so handles built from different host objects on one
// engine run share one host object.
TextGlyphRun::TextGlyphRun(const orv::aip::TextGlyphRun& object)
    : __impl(orv::aip::TextGlyphRun::acquire(object.iGlyphRun().GetRef()))
{
}

TextGlyphRun::~TextGlyphRun()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

TextGlyphRun& TextGlyphRun::operator=(const TextGlyphRun& other)
{
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    // Cleared before acquire so that a throwing acquire leaves the handle empty rather than on the
    // released object.
    __impl = nullptr;
    __impl = orv::aip::TextGlyphRun::acquire(other.__impl);
    return *this;
}

bool TextGlyphRun::operator==(const TextGlyphRun& other) const
{
    return __impl == other.__impl;
}

bool TextGlyphRun::operator!=(const TextGlyphRun& other) const
{
    return !(*this == other);
}

std::unique_ptr<ATE::IGlyphRun> TextGlyphRun::ateGlyphRun() const
{
    if (__impl == nullptr)
        return nullptr;
    return std::unique_ptr<ATE::IGlyphRun>(new ATE::IGlyphRun(__impl->iGlyphRun()));
}

bool TextGlyphRun::isEmpty() const
{
    return __impl == nullptr;
}

TextGlyphRun __accessCtor(const orv::aip::TextGlyphRun& object)
{
    return TextGlyphRun(object);
}

// Friend that gives other handle files the host object behind a handle, without taking a count.
orv::aip::TextGlyphRun* __accessImpl(const TextGlyphRun& handle)
{
    return handle.__impl;
}

std::unique_ptr<TextLine> TextGlyphRun::textLine() const
{
    return __impl != nullptr ? __textHandle<TextLine>(__impl->textLine()) : nullptr;
}

int TextGlyphRun::glyphCount() const
{
    return __impl != nullptr ? __impl->glyphCount() : -1;
}

int TextGlyphRun::charCount() const
{
    return __impl != nullptr ? __impl->charCount() : -1;
}

int TextGlyphRun::originsCount() const
{
    return __impl != nullptr ? __impl->originsCount() : -1;
}

bool TextGlyphRun::origin(int index, ArtboardPoint& origin) const
{
    if (__impl == nullptr)
        return false;
    // A local host point takes the result, so origin is written only after the host reports
    // success.
    orv::aip::ArtboardPoint point;
    if (!__impl->origin(index, point))
        return false;
    origin = __accessCtor(point);
    return true;
}

int TextGlyphRun::glyphIDCount() const
{
    return __impl != nullptr ? __impl->glyphIDCount() : -1;
}

bool TextGlyphRun::glyphID(int index, int& glyphID) const
{
    if (__impl == nullptr)
        return false;
    // The local takes the engine's 32-bit id; the caller's glyphID is written only after the host
    // reports success and keeps its value otherwise.
    int32_t id = 0;
    if (!__impl->glyphID(index, id))
        return false;
    glyphID = id;
    return true;
}

std::unique_ptr<TextCharFeatures> TextGlyphRun::charFeatures() const
{
    return __impl != nullptr ? __textHandle<TextCharFeatures>(__impl->charFeatures()) : nullptr;
}

TextGlyphRun::GlyphOrientation TextGlyphRun::glyphOrientation() const
{
    if (__impl == nullptr)
        return static_cast<GlyphOrientation>(0);
    const int32_t code = __impl->glyphOrientation();
    // Maps engine codes 0 to 3 onto the enum's steps of ten. For example, code 2 gives 10 * 2 + 10
    // = 30, which is RotatedGlyphs. Any other code, such as 4 or -1, gives 0, which matches no
    // enumerator, just as an empty handle does.
    return static_cast<GlyphOrientation>(code >= 0 && code <= 3 ? 10 * code + 10 : 0);
}

double TextGlyphRun::ascent() const
{
    return __impl != nullptr ? __impl->ascent() : 0.0;
}

double TextGlyphRun::descent() const
{
    return __impl != nullptr ? __impl->descent() : 0.0;
}

double TextGlyphRun::tracking() const
{
    return __impl != nullptr ? __impl->tracking() : 0.0;
}

double TextGlyphRun::spaceGlyphWidth() const
{
    return __impl != nullptr ? __impl->spaceGlyphWidth() : 0.0;
}

double TextGlyphRun::distToBaseline() const
{
    return __impl != nullptr ? __impl->distToBaseline() : 0.0;
}

double TextGlyphRun::underlinePosition() const
{
    return __impl != nullptr ? __impl->underlinePosition() : 0.0;
}

double TextGlyphRun::underlineThickness() const
{
    return __impl != nullptr ? __impl->underlineThickness() : 0.0;
}

double TextGlyphRun::minCapHeight() const
{
    return __impl != nullptr ? __impl->minCapHeight() : 0.0;
}

double TextGlyphRun::maxCapHeight() const
{
    return __impl != nullptr ? __impl->maxCapHeight() : 0.0;
}

std::unique_ptr<Font> TextGlyphRun::flattenedFont() const
{
    orv::aip::Font* font = __impl != nullptr ? __impl->flattenedFont() : nullptr;
    if (font == nullptr)
        return nullptr;
    // The Font takes a count of its own, so the host's count on font is given back right after.
    std::unique_ptr<Font> out(new Font(__accessCtor(*font)));
    font->release();
    return out;
}

std::string TextGlyphRun::contents(const std::string& lineEnding) const
{
    // lineEnding passes to the host unchanged.
    return __impl != nullptr ? __impl->contents(lineEnding) : std::string();
}

} // namespace core
} // namespace orv
