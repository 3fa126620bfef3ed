// The fonts of the framework's controls: 10 points in host panels, borderless pop-ups and
// control bars, 12 points in modal and floating dialogs, always times the host's interface
// scaling factor. The first installed family of a fixed list is used, else the system font;
// the italic variants are the upright faces slanted by 11 degrees, because the preferred
// families have no italic face. Each function answers an autoreleased font.
#pragma once

#include "platform/cocoa/Font.h"

namespace orv
{
namespace pui
{

// The slant of the fake italics: a shear of tan(11°).
extern const cocoa::AffineTransformStruct __fakeItalTransformStruct;

cocoa::Font* basePlainFontMac(double size);
cocoa::Font* baseBoldFontMac(double size);
cocoa::Font* panelPlainFontMac();
cocoa::Font* panelPlainTextFieldFontMac();
cocoa::Font* panelBoldFontMac();
cocoa::Font* panelItalicFontMac();
cocoa::Font* panelBoldItalicFontMac();
cocoa::Font* modalPlainFontMac();
cocoa::Font* modalBoldFontMac();
cocoa::Font* modalItalicFontMac();
cocoa::Font* modalBoldItalicFontMac();

} // namespace pui
} // namespace orv
