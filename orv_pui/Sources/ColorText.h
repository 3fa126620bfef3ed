// The colour text that colour wells drag and accept: "Gray(50%)", "RGB(255,128,0)",
// "CMYK(0%,100%,100%,0%)", "Lab(53,128,129)" (a and b offset by 128), "HSB(120°,100%,50%)"
// (the hue in degrees) or "None". Each number is a run of ASCII digits; the writer rounds half
// away from zero and never writes a number the reader would refuse (below 0 it writes 0), and
// the reader takes a run too long for a 32-bit integer as that integer's largest value.
#pragma once

#include <string>

namespace orv
{
namespace aip
{
class ArtColor;
}

namespace pui
{

// The text of the colour; false, and no text, for patterns, gradients and colours of no kind
// the text knows.
bool writeColorText(const aip::ArtColor& color, std::string& text);
// The colour the text names. The kind word is case-sensitive; after it the text must follow
// the form exactly up to its closing bracket (no spaces, signs or decimal points), and
// whatever follows the bracket is ignored, as is everything after "None". Values are taken as
// they come, without any range check. False, and the colour untouched, when the text is
// refused.
bool readColorText(const std::string& text, aip::ArtColor& color);
// Whether the text begins with one of the kind words (a cheap test before a drop).
bool beginsAsColorText(const std::string& text);

} // namespace pui
} // namespace orv
