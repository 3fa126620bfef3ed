// Converters between the public enumerations and bit sets of the framework and the host's
// codes. Public values never equal host values; each function turns one into the other, keeps
// no state and needs no plug-in object. An input outside a converter's table gives that
// converter's fixed default.
#pragma once

#include "core/values/BoundsPinPointType.h"
#include "core/Core.h"
#include "core/dispatch/FileFormat.h"
#include "core/document/DocumentTypes.h"
#include "core/text/TextTypes.h"
#include "core/values/Locale.h"
#include "orv_plat/Sources/Locale.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/ATETypes.h"

#include <vector>

namespace orv
{
namespace utils
{
class Callback;
}

namespace core
{

class Callback;

// The 39 locales keep their number; any other value gives English (United States).
orv::plat::Locale __pubLocaleToIntLocale(Locale locale);
Locale __intLocaleToPubLocale(orv::plat::Locale locale);

// 1 to 9 keep their number; any other value gives NoPinPoint.
BoundsPinPointType __intPinPointToPubPinPoint(aip::BoundsPinPointType pin);
// The other way: __pubPinPointToIntPinPoint (core/values/BoundsPinPointType.h).

// The eleven kinds of art; any other value gives 0 (either way).
AIArtType __pubArtTypeToIntArtType(ArtType type);
ArtType __intArtTypeToPubArtType(AIArtType type);

// Five orders keep their host place; any other value gives above all (5).
AIPaintOrder __pubPaintOrderToIntPaintOrder(PaintOrder order);
// Host 1 to 6 give 100 to 150; any other value above all (140).
PaintOrder __intPaintOrderToPubPaintOrder(AIPaintOrder order);

// Eight units; any other value gives 0 (either way).
int16_t __pubRulerUnitsToIntRulerUnits(RulerUnits units);
RulerUnits __intRulerUnitsToPubRulerUnits(int16_t units);

// Vertical gives the host's 1; anything else horizontal (0).
int32_t __pubTextOrientToIntTextOrient(TextOrientation orientation);
// Host 0 and 1 give horizontal and vertical; any other value 0.
TextOrientation __intTextOrientToPubTextOrient(int32_t orientation);

// Each of the twelve public attribute bits maps to one host attribute bit; other bits are
// dropped.
AIArtUserAttr __pubArtAttrToIntArtAttr(ArtAttribute attributes);
ArtAttribute __intArtAttrToPubArtAttr(AIArtUserAttr attributes);

// The twelve bits of ArtAttribute and eight more; other bits are dropped.
AIArtUserAttr __pubMatchArtAttrToIntArtAttr(MatchArtAttribute attributes);
MatchArtAttribute __intArtAttrToPubMatchArtAttr(AIArtUserAttr attributes);

// One host art type per set bit, in the order of the bits; MatchAnyArt gives [-1].
std::vector<AIArtType> __pubMatchArtTypeToIntArtType(MatchArtType types);
// The bit of one host art type; -1 gives MatchAnyArt, an unknown type 0.
MatchArtType __intArtTypeToPubMatchArtType(AIArtType type);

// -1 and -65537 pass unchanged; any other request keeps only the bits 0x1001f.
AIHitRequest __pubHitRequestToIntHitRequest(HitRequest request);

// The text engine's enumerations. Towards the engine each known public value gives its code and
// any other value the code 0 (the left justification for the two justifications); from the
// engine a code in range gives its public value and any other code 0 (100, left, for the
// justifications).
ATE::AutoKernType __pubKernTypeToIntKernType(AutoKernType type);
AutoKernType __intKernTypeToPubKernType(ATE::AutoKernType type);
ATE::FontCapsOption __pubFontCapsToIntFontCaps(FontCapsType caps);
FontCapsType __intFontCapsToPubFontCaps(ATE::FontCapsOption caps);
ATE::FontBaselineOption __pubFontBaselineToIntFontBaseline(FontBaseline baseline);
FontBaseline __intFontBaselineToPubFontBaseline(ATE::FontBaselineOption baseline);
ATE::FontOpenTypePositionOption
__pubFontOTPositionToIntFontOTPosition(FontOpenTypePosition position);
FontOpenTypePosition
__intFontOTPositionToPubFontOTPosition(ATE::FontOpenTypePositionOption position);
ATE::StrikethroughPosition
__pubStrikethroughPositionToIntStrikethroughPosition(StrikethroughPosition position);
StrikethroughPosition
__intStrikethroughPositionToPubStrikethroughPosition(ATE::StrikethroughPosition position);
ATE::UnderlinePosition __pubUnderlinePositionToIntUnderlinePosition(UnderlinePosition position);
UnderlinePosition __intUnderlinePositionToPubUnderlinePosition(ATE::UnderlinePosition position);
ATE::FigureStyle __pubFigureStyleToIntFigureStyle(FigureStyle style);
FigureStyle __intFigureStyleToPubFigureStyle(ATE::FigureStyle style);
ATE::ParagraphJustification __pubParaJustToIntParaJust(ParagraphJustification justification);
ParagraphJustification __intParaJustToPubParaJust(ATE::ParagraphJustification justification);
ATE::LeadingType __pubLeadingToIntLeading(LeadingType type);
LeadingType __intLeadingToPubLeading(ATE::LeadingType type);
ATE::ComposerEngine __pubComposerEngineToIntComposerEngine(ComposerEngine engine);
ComposerEngine __intComposerEngineToPubComposerEngine(ATE::ComposerEngine engine);

// A new heap clone of the callback, owned by the caller.
orv::utils::Callback* __pubCallbackToIntCallback(const Callback& callback);

// File-format options have the host's bit values; both directions keep bits 0 to 15 and 21
// to 30 and clear the others.
AIFileFormatOptions __pubFileFormatOptToIntFileFormatOpt(FileFormat::Options options);
FileFormat::Options __intFileFormatOptToPubFileFormatOpt(AIFileFormatOptions options);

} // namespace core
} // namespace orv
