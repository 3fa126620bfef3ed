// The host's colour services: the custom (named) colours, the conversion of sample colours
// between colour spaces, and the colour picker.
//
// Custom colours belong to the application, not to a document, and live as long as the host;
// names need not be unique (every request makes a new colour). Conversions go through
// device formulas (below) in single precision, and each one is logged with its spaces and
// the purpose of its options. The colour picker answers from a script or a queue, as the file
// dialogs do.
#pragma once

#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIColorConversion.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct CustomColorRecord
{
    AICustomColor definition;
    std::string name; // UTF-8

    AICustomColorHandle handle() const
    {
        return reinterpret_cast<AICustomColorHandle>(const_cast<CustomColorRecord*>(this));
    }
};

class Paint
{
public:
    struct Conversion
    {
        AIColorConversionSpaceValue source;
        AIColorConversionSpaceValue destination;
        int32_t purpose;
    };

    // Custom colours, in the order they were made.
    CustomColorRecord* newCustomColor(const AICustomColor& definition, const std::string& name);
    CustomColorRecord* findCustomColor(const void* handle) const;
    const std::vector<std::unique_ptr<CustomColorRecord>>& customColors() const
    {
        return __customColors;
    }

    // The number of components of a space (1 mono, 3 RGB and Lab, 4 CMYK); 0 for an unknown
    // code.
    static int componentCount(AIColorConversionSpaceValue space);
    // Converts in single precision; false for an unknown space. The formulas:
    //   mono m ↔ RGB: (m, m, m); RGB → mono: 0.299 r + 0.587 g + 0.114 b.
    //   CMYK → RGB: ((1 − c)(1 − k), (1 − m)(1 − k), (1 − y)(1 − k)); RGB → CMYK: k = 1 − max,
    //   the others (1 − component − k) / (1 − k), all 0 when k is 1.
    //   RGB ↔ Lab: sRGB companding, the D65 matrices and the CIE Lab function with the D65
    //   white; Lab beyond the RGB gamut is clamped to 0..1 and reported out of gamut.
    //   Everything else goes through RGB. Equal spaces copy the components.
    static bool convert(AIColorConversionSpaceValue source, const float* in,
                        AIColorConversionSpaceValue destination, float* out, bool& inGamut);
    // Every conversion asked through the suite, in order.
    std::vector<Conversion> conversions;

    // The colour picker. The script, when set, decides: it is given the colour shown and
    // answers the colour the user accepts, or nullopt for a cancel. Without a script the
    // answers come from the queue; an empty queue is a cancel.
    std::function<std::optional<AIColor>(const AIColor& shown)> colorPickerScript;
    void answerNextColorPicker(std::optional<AIColor> color) { __pickerAnswers.push_back(color); }
    // The colours the picker was shown on, in order.
    std::vector<AIColor> colorPickers;
    // What the picker answers for the colour shown (records the showing).
    std::optional<AIColor> showColorPicker(const AIColor& shown);

private:
    std::vector<std::unique_ptr<CustomColorRecord>> __customColors;
    std::deque<std::optional<AIColor>> __pickerAnswers;
};

} // namespace host
} // namespace orv
