// Annotators ("AI Annotator Suite") and the areas of each view marked for the next
// annotation pass.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AITypes.h"

#include <map>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

// One thing an annotator drew through "AI Annotator Drawer Suite", with the drawer's state
// at that moment. kind is "line", "rect", "polygon", "ellipse", "image" or "text"; points
// holds the line's two points, the polygon's points or the image's corner; rect the
// rectangle, ellipse box or text rectangle.
struct Drawing
{
    int64_t pass;
    AIDocumentViewHandle view;
    std::string annotator;
    std::string kind;
    std::vector<AIPoint> points;
    AIRect rect;
    bool fill;
    std::string text;  // UTF-8
    int32_t alignment; // of a text
    size_t imageBytes; // of an image
    std::vector<unsigned char> image; // the image's PNG data
    AIRGBColor color;
    AIReal opacity;
    AIReal lineWidth;
    std::string font;      // the font's full name
    std::string fontStyle; // its style ("Regular", "Bold", "Italic" …)
    AIReal fontSize;
};

struct AnnotatorRecord
{
    SPPluginRef plugin;
    std::string name;
    bool active = true;
    int32_t options = 0;
    AIAnnotatorHandle handle() const
    {
        return reinterpret_cast<AIAnnotatorHandle>(const_cast<AnnotatorRecord*>(this));
    }
};

class Annotators : public HandleRegistry<AnnotatorRecord>
{
public:
    AnnotatorRecord* add(SPPluginRef plugin, const std::string& name);
    AnnotatorRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    AnnotatorRecord* byName(const std::string& name) const;

    void invalidate(AIDocumentViewHandle view, const AIRect& area)
    {
        __invalid[view].push_back(area);
    }
    // The areas marked for a view since the last pass; the marks are cleared.
    std::vector<AIRect> takeInvalid(AIDocumentViewHandle view);
    const std::vector<AIRect>& invalid(AIDocumentViewHandle view) { return __invalid[view]; }
    void forgetView(AIDocumentViewHandle view) { __invalid.erase(view); }

    // What annotators drew, over all passes, in order; tests clear it.
    std::vector<Drawing>& drawings() { return __drawings; }
    // The drawer of the pass in progress and the annotator it was handed to; null outside a
    // pass. The drawing suite answers only for this drawer.
    AIAnnotatorDrawer* activeDrawer() const { return __activeDrawer; }
    const std::string& drawingAnnotator() const { return __drawingAnnotator; }
    void setActiveDrawer(AIAnnotatorDrawer* drawer, const std::string& annotator = std::string())
    {
        __activeDrawer = drawer;
        __drawingAnnotator = annotator;
    }

private:
    std::map<AIDocumentViewHandle, std::vector<AIRect>> __invalid;
    std::vector<Drawing> __drawings;
    AIAnnotatorDrawer* __activeDrawer = nullptr;
    std::string __drawingAnnotator;
};

} // namespace host
} // namespace orv
