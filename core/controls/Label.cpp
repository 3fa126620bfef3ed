/*
 * Wraps a platform label behind the widget handle. Each constructor builds a pui::Label and binds
 * it only when globals exist, and every accessor first recovers that platform label by a dynamic
 * cast. When the cast fails, because the handle is unbound or bound to another kind of widget,
 * setters do nothing and getters return an empty default. Values cross between the public and
 * platform types through converter helpers for points, rects, colours, alignments, image IDs and
 * callbacks. Link getters return fresh handles that the caller owns.
 */
#include "core/controls/Label.h"

#include "core/bridge/AlignmentConverters.h"
#include "core/bridge/Converters.h"
#include "core/bridge/ImageIDConverters.h"
#include "core/controls/SVGWithRolloverIDs.h"
#include "core/controls/TextField.h"
#include "core/controls/TextView.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/TextField.h"
#include "orv_pui/Sources/TextView.h"

namespace orv
{
namespace core
{

Label::Label() : Widget() {}

Label::Label(const Label& other) : Widget(other) {}

// The width comes from measuring the text at height 16 with the window type's text size. With no
// globals the handle stays unbound, and every accessor below returns its default.
Label::Label(const Point& origin, const std::string& text, WindowType type) : Widget()
{
    if (core::globals() == nullptr)
        return;
    const double width = pui::TextWidget::idealWidth(text, 16, __textSizeForWindowType(type));
    _bind(new pui::Label(*__accessImpl(origin), width, text));
}

Label::Label(const Point& origin, const std::string& text, double width) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Label(*__accessImpl(origin), width, text));
}

// The false passed to the converter is the IDs' starting flag; setImageIDs later carries over
// whatever flag the label holds then.
Label::Label(const Rect& frame, const ImageWithRolloverIDs& ids) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Label(*__accessImpl(frame), __pubImageIDsToIntImageIDs(ids, false)));
}

// The SVG size is converted into an aip::Size and passed beside the converted vector IDs.
Label::Label(const Rect& frame, const SVGWithRolloverIDs& ids, const Size& svgSize) : Widget()
{
    if (core::globals() != nullptr)
        _bind(new pui::Label(*__accessImpl(frame), __pubSVGIDsToIntVectorIDs(ids, false),
                             aip::Size(*__accessImpl(svgSize))));
}

Label::~Label() {}

Label* Label::clone() const
{
    return new Label(*this);
}

Label* Label::duplicate() const
{
    // Delegates to the widget base, typed for the public label and its platform class.
    return _duplicateAs<Label, pui::Label>();
}

Label& Label::operator=(const Label& other)
{
    _assign(other);
    return *this;
}

pui::Label* Label::__label() const
{
    // The dynamic cast gives null rather than a wrong pointer when the bound platform widget is
    // not a label.
    return dynamic_cast<pui::Label*>(_impl());
}

std::string Label::text() const
{
    pui::Label* label = __label();
    return label != nullptr ? label->text() : std::string();
}

void Label::setText(const std::string& text)
{
    if (pui::Label* label = __label())
        label->setText(text);
}

Label::Alignment Label::alignment() const
{
    pui::Label* label = __label();
    // Alignment(0) matches no enumerator; it is what an unbound handle reports.
    return label != nullptr ? Alignment(__intAlignmentToPubAlignment(label->alignment()))
                            : Alignment(0);
}

void Label::setAlignment(Alignment alignment)
{
    if (pui::Label* label = __label())
        label->setAlignment(__pubAlignmentToIntAlignment(alignment));
}

bool Label::bold() const
{
    pui::Label* label = __label();
    return label != nullptr && label->bold();
}

void Label::setBold(bool bold)
{
    if (pui::Label* label = __label())
        label->setBold(bold);
}

bool Label::italic() const
{
    pui::Label* label = __label();
    return label != nullptr && label->italic();
}

void Label::setItalic(bool italic)
{
    if (pui::Label* label = __label())
        label->setItalic(italic);
}

Label::FrameShape Label::frameShape() const
{
    pui::Label* label = __label();
    // The platform shape is cast straight to the public enum, so this relies on both enums using
    // the same numbers 0, 10, 20 and 30.
    return label != nullptr ? FrameShape(label->frameShape()) : NoFrameShape;
}

void Label::setFrameShape(FrameShape shape)
{
    // The public value is cast unchanged to the platform enum.
    if (pui::Label* label = __label())
        label->setFrameShape(pui::Label::FrameShape(shape));
}

void Label::frameColors(Color& light, Color& dark) const
{
    pui::Label* label = __label();
    // When unbound, light and dark keep the values the caller passed in.
    if (label == nullptr)
        return;
    aip::Color l, d;
    label->frameColors(l, d);
    light = __accessCtor(l);
    dark = __accessCtor(d);
}

void Label::setFrameColors(const Color& light, const Color& dark)
{
    if (pui::Label* label = __label())
        label->setFrameColors(*__accessImpl(light), *__accessImpl(dark));
}

bool Label::textColors(Color& light, Color& dark) const
{
    pui::Label* label = __label();
    aip::Color l, d;
    // Both outputs are written only when the platform reports text colours; otherwise they keep
    // their values and false is returned.
    if (label == nullptr || !label->textColors(l, d))
        return false;
    light = __accessCtor(l);
    dark = __accessCtor(d);
    return true;
}

void Label::setTextColors(const Color& light, const Color& dark)
{
    if (pui::Label* label = __label())
        label->setTextColors(*__accessImpl(light), *__accessImpl(dark));
}

std::unique_ptr<TextField> Label::textField() const
{
    pui::Label* label = __label();
    // The result is built by __handleAs from the platform's linked field, or is null when unbound.
    return label != nullptr ? __handleAs<TextField>(label->linkedTextField()) : nullptr;
}

void Label::setTextField(TextField& field)
{
    pui::Label* label = __label();
    // The field's platform widget must really be a pui::TextField; a field bound to nothing or to
    // another kind of widget leaves the current link unchanged.
    pui::TextField* platform = dynamic_cast<pui::TextField*>(__accessImpl(field));
    if (label != nullptr && platform != nullptr)
        label->setLinkedTextField(platform);
}

void Label::removeTextField()
{
    // Passing null to the platform is how the link is cleared.
    if (pui::Label* label = __label())
        label->setLinkedTextField(nullptr);
}

std::unique_ptr<TextView> Label::textView() const
{
    pui::Label* label = __label();
    return label != nullptr ? __handleAs<TextView>(label->linkedTextView()) : nullptr;
}

void Label::setTextView(TextView& view)
{
    pui::Label* label = __label();
    // Same rule as for text fields: only a real platform text view is linked.
    pui::TextView* platform = dynamic_cast<pui::TextView*>(__accessImpl(view));
    if (label != nullptr && platform != nullptr)
        label->setLinkedTextView(platform);
}

void Label::removeTextView()
{
    if (pui::Label* label = __label())
        label->setLinkedTextView(nullptr);
}

std::unique_ptr<Panel> Label::linkedPanel() const
{
    pui::Label* label = __label();
    // Checks the platform link first so that no Panel is built around a null platform panel.
    if (label == nullptr || label->linkedPanel() == nullptr)
        return nullptr;
    // __accessCtor builds a new Panel for the platform panel, and the unique_ptr passes its
    // ownership to the caller.
    return std::unique_ptr<Panel>(__accessCtor(label->linkedPanel()));
}

void Label::setLinkedPanel(const Panel& panel)
{
    pui::Label* label = __label();
    pui::Panel* platform = __accessImpl(panel);
    // An unbound panel gives a null platform panel and leaves any existing link in place.
    if (label != nullptr && platform != nullptr)
        label->setLinkedPanel(platform);
}

void Label::removeLinkedPanel()
{
    if (pui::Label* label = __label())
        label->setLinkedPanel(nullptr);
}

void Label::click()
{
    if (pui::Label* label = __label())
        label->click();
}

Callback* Label::clickCallback() const
{
    pui::Label* label = __label();
    // The platform stores its own callback type; the dynamic cast gives null when the stored
    // object is not a public Callback.
    return label != nullptr ? dynamic_cast<Callback*>(label->clickCallback()) : nullptr;
}

void Label::setClickCallback(const Callback& callback)
{
    // Converted to the platform's callback type by __pubCallbackToIntCallback before it is stored.
    if (pui::Label* label = __label())
        label->setClickCallback(__pubCallbackToIntCallback(callback));
}

void Label::doubleClick()
{
    if (pui::Label* label = __label())
        label->doubleClick();
}

Callback* Label::doubleClickCallback() const
{
    pui::Label* label = __label();
    return label != nullptr ? dynamic_cast<Callback*>(label->doubleClickCallback()) : nullptr;
}

void Label::setDoubleClickCallback(const Callback& callback)
{
    if (pui::Label* label = __label())
        label->setDoubleClickCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<ImageWithRolloverIDs> Label::imageIDs() const
{
    pui::Label* label = __label();
    // Never returns null: an unbound label gives a default-constructed set of IDs.
    return std::unique_ptr<ImageWithRolloverIDs>(
        new ImageWithRolloverIDs(label != nullptr ? __intImageIDsToPubImageIDs(label->allImageIDs())
                                                  : ImageWithRolloverIDs()));
}

void Label::setImageIDs(const ImageWithRolloverIDs& ids)
{
    // Reuses the label's current flag rather than the false used at construction, so replacing the
    // images does not reset it.
    if (pui::Label* label = __label())
        label->setAllImageIDs(__pubImageIDsToIntImageIDs(ids, label->allImageIDs().flag));
}

std::unique_ptr<SVGWithRolloverIDs> Label::svgIDs() const
{
    pui::Label* label = __label();
    return std::unique_ptr<SVGWithRolloverIDs>(
        new SVGWithRolloverIDs(label != nullptr ? __intVectorIDsToPubSVGIDs(label->allVectorIDs())
                                                : SVGWithRolloverIDs()));
}

void Label::setSVGIDs(const SVGWithRolloverIDs& ids)
{
    // Carries over the current vector flag in the same way as setImageIDs.
    if (pui::Label* label = __label())
        label->setAllVectorIDs(__pubSVGIDsToIntVectorIDs(ids, label->allVectorIDs().flag));
}

bool Label::backgroundRollover() const
{
    pui::Label* label = __label();
    return label != nullptr && __backgroundRollover(*label);
}

void Label::setBackgroundRollover(bool rollover)
{
    // Held as pui::ImageWidget because __setBackgroundRollover works on the image-widget base of
    // the platform label.
    if (pui::ImageWidget* label = __label())
        __setBackgroundRollover(*label, rollover);
}

bool Label::draggable() const
{
    pui::Label* label = __label();
    return label != nullptr && label->draggable();
}

void Label::setDraggable(bool draggable)
{
    if (pui::Label* label = __label())
        label->setDraggable(draggable);
}

std::string Label::dragData() const
{
    pui::Label* label = __label();
    return label != nullptr ? label->dragData() : std::string();
}

void Label::setDragData(const std::string& data)
{
    if (pui::Label* label = __label())
        label->setDragData(data);
}

bool Label::droppable() const
{
    pui::Label* label = __label();
    return label != nullptr && label->droppable();
}

void Label::setDroppable(bool droppable)
{
    if (pui::Label* label = __label())
        label->setDroppable(droppable);
}

Callback* Label::dropCallback() const
{
    pui::Label* label = __label();
    return label != nullptr ? dynamic_cast<Callback*>(label->dropCallback()) : nullptr;
}

void Label::setDropCallback(const Callback& callback)
{
    if (pui::Label* label = __label())
        label->setDropCallback(__pubCallbackToIntCallback(callback));
}

std::string Label::droppedData() const
{
    pui::Label* label = __label();
    // Empty when unbound; otherwise whatever the platform recorded for the current drop.
    return label != nullptr ? label->droppedData() : std::string();
}

Point Label::droppedPoint() const
{
    pui::Label* label = __label();
    // A default Point when unbound.
    return label != nullptr ? __accessCtor(label->droppedPoint()) : Point();
}

// Static: needs no label and makes no globals check, only the platform's text measurement at the
// window type's text size.
double Label::idealWidth(const std::string& text, double height, WindowType type)
{
    return pui::TextWidget::idealWidth(text, height, __textSizeForWindowType(type));
}

double Label::idealHeight(const std::string& text, double width, WindowType type)
{
    // The counterpart of idealWidth: the height the text needs when wrapped to the given width.
    return pui::TextWidget::idealHeight(text, width, __textSizeForWindowType(type));
}

} // namespace core
} // namespace orv
