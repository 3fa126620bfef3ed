/*
 * Wraps a platform text view behind the Widget handle, forwarding style, label link, selection and
 * typing queries to the pui::TextView found by __view. Editability is fixed by the constructor,
 * since only a getter exists. Byte selections are converted to and from the platform's character
 * selection over the widget's current text(), as for text fields. Unbound handles give defaults
 * and ignore setters.
 */
#include "core/controls/TextView.h"

#include "core/bridge/AlignmentConverters.h"
#include "core/bridge/Converters.h"
#include "core/controls/Label.h"
#include "core/controls/Utf8Selection.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/TextView.h"

namespace orv
{
namespace core
{

TextView::TextView() : Widget() {}

TextView::TextView(const TextView& other) : Widget(other) {}

TextView::TextView(const Rect& frame, const std::string& text, bool editable) : Widget()
{
    // Without globals the handle stays unbound. Otherwise the frame, text and editability go to
    // the platform view.
    if (core::globals() != nullptr)
        _bind(new pui::TextView(*__accessImpl(frame), text, editable));
}

TextView::~TextView() {}

TextView* TextView::clone() const
{
    return new TextView(*this);
}

TextView* TextView::duplicate() const
{
    return _duplicateAs<TextView, pui::TextView>();
}

TextView& TextView::operator=(const TextView& other)
{
    _assign(other);
    return *this;
}

pui::TextView* TextView::__view() const
{
    // Null when the handle is unbound, or when its implementation is not a platform text view.
    return dynamic_cast<pui::TextView*>(_impl());
}

bool TextView::editable() const
{
    pui::TextView* view = __view();
    // An unbound view reports that it is not editable.
    return view != nullptr && view->editable();
}

TextView::Alignment TextView::alignment() const
{
    pui::TextView* view = __view();
    // An unbound view answers Alignment(0), which is none of the declared enumerators.
    return view != nullptr ? Alignment(__intAlignmentToPubAlignment(view->alignment()))
                           : Alignment(0);
}

void TextView::setAlignment(Alignment alignment)
{
    if (pui::TextView* view = __view())
        view->setAlignment(__pubAlignmentToIntAlignment(alignment));
}

bool TextView::bold() const
{
    pui::TextView* view = __view();
    return view != nullptr && view->bold();
}

void TextView::setBold(bool bold)
{
    if (pui::TextView* view = __view())
        view->setBold(bold);
}

bool TextView::italic() const
{
    pui::TextView* view = __view();
    return view != nullptr && view->italic();
}

void TextView::setItalic(bool italic)
{
    if (pui::TextView* view = __view())
        view->setItalic(italic);
}

std::unique_ptr<Label> TextView::label() const
{
    pui::TextView* view = __view();
    // The platform's linked label is wrapped in a new Label handle; with no view, the result is
    // null.
    return view != nullptr ? __handleAs<Label>(view->linkedLabel()) : nullptr;
}

void TextView::setLabel(const Label& label)
{
    pui::TextView* view = __view();
    pui::Label* platform = dynamic_cast<pui::Label*>(__accessImpl(label));
    // Requires both handles to be bound, and the label's implementation to be a platform label;
    // otherwise nothing changes.
    if (view != nullptr && platform != nullptr)
        view->setLinkedLabel(platform);
}

void TextView::removeLabel()
{
    if (pui::TextView* view = __view())
        view->setLinkedLabel(nullptr);
}

bool TextView::selectionRange(uint32_t& start, uint32_t& length) const
{
    uint32_t first = 0, count = 0;
    // If the view reports no character selection, the method returns false and the outputs stay
    // untouched.
    if (!selectionRangeUTF32(first, count))
        return false;
    // Character indices become byte offsets in text(). The result is false when the range ends
    // beyond the text.
    return __utf8RangeOfCharacters(text(), first, count, start, length);
}

void TextView::setSelectionRange(uint32_t start, uint32_t length)
{
    uint32_t first = 0, count = 0;
    // Only a start beyond the text is ignored. An end beyond the text still places a caret,
    // because Caret differs from None.
    if (__charactersOfUtf8Range(text(), start, length, first, count) != __CharacterRange::None)
        setSelectionRangeUTF32(first, count);
}

bool TextView::selectionRangeUTF32(uint32_t& start, uint32_t& length) const
{
    pui::TextView* view = __view();
    // False when unbound, without writing the outputs.
    return view != nullptr && view->selectionRangeUTF32(start, length);
}

void TextView::setSelectionRangeUTF32(uint32_t start, uint32_t length)
{
    if (pui::TextView* view = __view())
        view->setSelectionRangeUTF32(start, length);
}

std::string TextView::lastCharTyped() const
{
    pui::TextView* view = __view();
    return view != nullptr ? view->lastCharTyped() : std::string();
}

void TextView::valueChanging()
{
    if (pui::TextView* view = __view())
        view->valueChanging();
}

Callback* TextView::valueChangingCallback() const
{
    pui::TextView* view = __view();
    // The platform stores its own callback type; the cast yields null when the stored object is
    // not a public Callback.
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangingCallback()) : nullptr;
}

void TextView::setValueChangingCallback(const Callback& callback)
{
    // Converted to the platform's callback type; the value-changed setter below does the same.
    if (pui::TextView* view = __view())
        view->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void TextView::valueChanged()
{
    if (pui::TextView* view = __view())
        view->valueChanged();
}

Callback* TextView::valueChangedCallback() const
{
    pui::TextView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangedCallback()) : nullptr;
}

void TextView::setValueChangedCallback(const Callback& callback)
{
    if (pui::TextView* view = __view())
        view->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

} // namespace core
} // namespace orv
