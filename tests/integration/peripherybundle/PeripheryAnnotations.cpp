// The periphery plug-in's annotator: over every view it draws a framed card of shapes, an
// image of the bundle and texts in several font types and justifications, one of them boxed
// by its measured bounds, and records what the drawer reported (see PeripheryAnnotations.h).
#include "PeripheryAnnotations.h"
#include "PeripheryPlugin.h"

#include "aip/dispatch/Annotate.h"
#include "aip/text/Font.h"
#include "core/dispatch/Annotator.h"
#include "core/dispatch/Dispatcher.h"
#include "core/document/DocumentView.h"
#include "core/messages/AnnotatorMessage.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{

namespace annotate = orv::aip::annotate;
using orv::aip::Color;
using orv::aip::Point;
using orv::aip::Rect;

// Formats with %g, at most six significant digits and no trailing zeros: 0.93 gives "0.93" and
// 12.3456789 gives "12.3457"; the 32-byte buffer holds any double in this form.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Writes "x,y wxh": origin (20, 20) with size 360 by 240 gives "20,20 360x240", the form the
// header lists for bounds.
std::string rect(const Rect& r)
{
    return number(r.origin.x) + "," + number(r.origin.y) + " " + number(r.size.width) + "x" +
           number(r.size.height);
}

// The drawer's font and size now.
std::string face()
{
    // The name is copied into a std::string before the font is released, so the text outlives the
    // font; a null font is recorded as "none".
    orv::aip::Font* font = annotate::font();
    const std::string name = font != nullptr ? font->name() : "none";
    if (font != nullptr)
        font->release();
    return name + " " + number(annotate::fontSize());
}

// Holds the plug-in's one annotator: the constructor registers it with the dispatcher and the
// destructor unregisters it, so draw can be called only while a Marks exists.
class Marks
{
public:
    explicit Marks(orv::core::Plugin* plugin)
        : __plugin(plugin),
          __annotator(kPeripheryAnnotatorName,
                      orv::core::__Callback<Marks>(this, &Marks::draw))
    {
        __plugin->dispatcher()->registerAnnotator(__annotator);
    }
    ~Marks() { __plugin->dispatcher()->unregisterAnnotator(__annotator); }

private:
    // Called by the dispatcher for each draw pass. It records the drawer's font, colour and
    // opacity before setting anything, so the test sees the state each pass starts with, then
    // draws a fixed scene and records what the drawer reports after some of the steps. A missing
    // message or an empty view is recorded as "view=none".
    void draw()
    {
        const orv::core::AnnotatorMessage* message =
            dynamic_cast<const orv::core::AnnotatorMessage*>(__plugin->dispatcher()->lastMessage());
        const orv::core::DocumentView* view = message != nullptr ? message->docView() : nullptr;
        const Color start = annotate::color();
        peripheryRecord("annotate start " + face() + " colour=" + number(start.r) + "," +
                        number(start.g) + "," + number(start.b) + " opacity=" + number(start.a) +
                        " view=" + (view != nullptr && !view->isEmpty()
                                        ? "zoom " + number(view->zoom())
                                        : std::string("none")));

        // The card and its shapes.
        annotate::setColor(Color(0.93, 0.95, 1.0, 1.0));
        annotate::rect(Rect(20, 20, 360, 240), true);
        annotate::setColor(Color(0.1, 0.2, 0.6, 1.0));
        annotate::rect(Rect(20, 20, 360, 240), false);
        annotate::setColor(Color(0.9, 0.2, 0.1, 0.5));
        annotate::ellipse(Rect(40, 120, 90, 60), true);
        const Point triangle[] = {Point(160, 180), Point(200, 120), Point(240, 180)};
        annotate::setColor(Color(0.1, 0.6, 0.2, 1.0));
        annotate::polygon(triangle, 3, true);
        annotate::setColor(Color(0.2, 0.2, 0.2, 1.0));
        annotate::line(Point(40, 200), Point(360, 200));
        annotate::image(10009, Point(330, 30));
        peripheryRecord(std::string("annotate missing image ") +
                        (annotate::image(9999, Point(0, 0)) ? "drawn" : "refused"));

        // A title in bold, boxed by its measured bounds.
        annotate::setColor(Color(0, 0, 0, 1));
        annotate::setFontType(annotate::FontType2);
        const std::string title = "Periphery marks";
        // The bounds are measured at the same point and with the same last argument as the text
        // drawn next, so the orange frame drawn from them shows whether measuring and drawing
        // agree.
        const Rect bounds = annotate::textBounds(title, Point(40, 40), false);
        annotate::text(title, Point(40, 40), false);
        annotate::setColor(Color(0.9, 0.5, 0.0, 1.0));
        annotate::rect(bounds, false);
        peripheryRecord("annotate title " + face() + " bounds=" + rect(bounds) +
                        " padded=" + rect(annotate::textBounds(title, true)));

        // Italic text ending at the card's right edge, and a centred line.
        annotate::setColor(Color(0.3, 0.0, 0.5, 1.0));
        annotate::setFontType(annotate::FontType3);
        annotate::text("right edge", Point(360, 80), ATE::kJustifyRight, false);
        peripheryRecord("annotate right " + face() + " bounds=" +
                        rect(annotate::textBounds("right edge", Point(360, 80), false)));
        annotate::setFontType(annotate::FontType0);
        annotate::text("centred", Point(200, 210), ATE::kJustifyCenter, false);

        // Three lines under the title, in the small face.
        annotate::setColor(Color(0, 0, 0, 1));
        annotate::setFontType(annotate::FontType5);
        annotate::text("first line\r\nsecond\rthird", Point(40, 64), false);
        peripheryRecord("annotate lines " + face());

        // The drawer's limits.
        annotate::setFontSize(5000);
        const double largest = annotate::fontSize();
        annotate::setFontSize(0);
        peripheryRecord("annotate sizes " + number(largest) + " " + number(annotate::fontSize()));
    }

    orv::core::Plugin* __plugin;
    orv::core::Annotator __annotator;
};

// Set at start-up and cleared at shut-down; replacing or clearing it runs the Marks destructor,
// which unregisters the annotator.
std::unique_ptr<Marks> gMarks;

void startup(orv::core::Plugin* plugin)
{
    gMarks.reset(new Marks(plugin));
}

void shutdown(orv::core::Plugin*)
{
    gMarks.reset();
}

const PeripheryPart::Registration registration(PeripheryPart{"annotations", startup, nullptr,
                                                             shutdown});

} // namespace
