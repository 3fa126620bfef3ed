/*
 * Wraps a platform text field behind the Widget handle, forwarding style, label link, selection,
 * typing and drop queries to the pui::TextField found by __field. Unbound handles give defaults
 * (false, null, empty, Alignment 0) and ignore setters. Byte selections are not kept by the
 * platform: they are converted to and from its character selection over the widget's current
 * text(), so both depend on that text matching what the field shows.
 */
#include "core/controls/TextField.h"

#include "core/bridge/AlignmentConverters.h"
#include "core/bridge/Converters.h"
#include "core/controls/Label.h"
#include "core/controls/Utf8Selection.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Label.h"
#include "orv_pui/Sources/TextField.h"

namespace orv
{
namespace core
{

TextField::TextField() : Widget() {}

TextField::TextField(const TextField& other) : Widget(other) {}

TextField::TextField(const Point& origin, const std::string& text, double width) : Widget()
{
    // Without globals the handle stays unbound. pui::TextField takes the width before the text.
    if (core::globals() != nullptr)
        _bind(new pui::TextField(*__accessImpl(origin), width, text));
}

TextField::~TextField() {}

TextField* TextField::clone() const
{
    return new TextField(*this);
}

TextField* TextField::duplicate() const
{
    return _duplicateAs<TextField, pui::TextField>();
}

TextField& TextField::operator=(const TextField& other)
{
    _assign(other);
    return *this;
}

pui::TextField* TextField::__field() const
{
    // Null when the handle is unbound, or when its implementation is not a platform text field.
    return dynamic_cast<pui::TextField*>(_impl());
}

TextField::Alignment TextField::alignment() const
{
    pui::TextField* field = __field();
    // An unbound field answers Alignment(0), which matches none of the declared enumerators.
    return field != nullptr ? Alignment(__intAlignmentToPubAlignment(field->alignment())) : Alignment(0);
}

void TextField::setAlignment(Alignment alignment)
{
    if (pui::TextField* field = __field())
        field->setAlignment(__pubAlignmentToIntAlignment(alignment));
}

bool TextField::bold() const
{
    pui::TextField* field = __field();
    return field != nullptr && field->bold();
}

void TextField::setBold(bool bold)
{
    if (pui::TextField* field = __field())
        field->setBold(bold);
}

bool TextField::italic() const
{
    pui::TextField* field = __field();
    return field != nullptr && field->italic();
}

void TextField::setItalic(bool italic)
{
    if (pui::TextField* field = __field())
        field->setItalic(italic);
}

std::unique_ptr<Label> TextField::label() const
{
    pui::TextField* field = __field();
    // The platform's linked label is wrapped in a new Label handle; with no field, the result is
    // null.
    return field != nullptr ? __handleAs<Label>(field->linkedLabel()) : nullptr;
}

void TextField::setLabel(const Label& label)
{
    pui::TextField* field = __field();
    pui::Label* platform = dynamic_cast<pui::Label*>(__accessImpl(label));
    // Nothing happens unless both this handle and the label are bound, and the label's
    // implementation is a platform label.
    if (field != nullptr && platform != nullptr)
        field->setLinkedLabel(platform);
}

void TextField::removeLabel()
{
    // Passing null clears the link on the platform side.
    if (pui::TextField* field = __field())
        field->setLinkedLabel(nullptr);
}

bool TextField::selectionRange(uint32_t& start, uint32_t& length) const
{
    uint32_t first = 0, count = 0;
    // The character range comes first. If the field gives none, the outputs are left untouched.
    if (!selectionRangeUTF32(first, count))
        return false;
    // Characters are mapped to bytes. With the text "aéb" (byte boundaries 0, 1, 3, 4), characters
    // 1…2 give a start of 1 and a length of 2. The result is false when the range runs past the
    // text.
    return __utf8RangeOfCharacters(text(), first, count, start, length);
}

void TextField::setSelectionRange(uint32_t start, uint32_t length)
{
    uint32_t first = 0, count = 0;
    // Only a start beyond the text is dropped; a Caret result still sets (start, 0). With "aéb",
    // bytes 2…3 fall inside é, so character 1 is selected with length 1.
    if (__charactersOfUtf8Range(text(), start, length, first, count) != __CharacterRange::None)
        setSelectionRangeUTF32(first, count);
}

bool TextField::selectionRangeUTF32(uint32_t& start, uint32_t& length) const
{
    pui::TextField* field = __field();
    // False when the handle is unbound, without touching the outputs; otherwise the platform
    // decides.
    return field != nullptr && field->selectionRangeUTF32(start, length);
}

void TextField::setSelectionRangeUTF32(uint32_t start, uint32_t length)
{
    if (pui::TextField* field = __field())
        field->setSelectionRangeUTF32(start, length);
}

std::string TextField::lastCharTyped() const
{
    pui::TextField* field = __field();
    // The platform's text is returned as is; an unbound field gives an empty string.
    return field != nullptr ? field->lastCharTyped() : std::string();
}

void TextField::valueChanging()
{
    if (pui::TextField* field = __field())
        field->valueChanging();
}

Callback* TextField::valueChangingCallback() const
{
    pui::TextField* field = __field();
    // The platform stores its own callback type; the cast yields null when the stored object is
    // not a public Callback.
    return field != nullptr ? dynamic_cast<Callback*>(field->valueChangingCallback()) : nullptr;
}

void TextField::setValueChangingCallback(const Callback& callback)
{
    // Converted to the platform's callback type. The value-changed and drop setters below convert
    // in the same way.
    if (pui::TextField* field = __field())
        field->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void TextField::valueChanged()
{
    if (pui::TextField* field = __field())
        field->valueChanged();
}

Callback* TextField::valueChangedCallback() const
{
    pui::TextField* field = __field();
    return field != nullptr ? dynamic_cast<Callback*>(field->valueChangedCallback()) : nullptr;
}

void TextField::setValueChangedCallback(const Callback& callback)
{
    if (pui::TextField* field = __field())
        field->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

bool TextField::droppable() const
{
    pui::TextField* field = __field();
    return field != nullptr && field->droppable();
}

void TextField::setDroppable(bool droppable)
{
    if (pui::TextField* field = __field())
        field->setDroppable(droppable);
}

Callback* TextField::dropCallback() const
{
    pui::TextField* field = __field();
    return field != nullptr ? dynamic_cast<Callback*>(field->dropCallback()) : nullptr;
}

void TextField::setDropCallback(const Callback& callback)
{
    if (pui::TextField* field = __field())
        field->setDropCallback(__pubCallbackToIntCallback(callback));
}

std::string TextField::droppedData() const
{
    pui::TextField* field = __field();
    // Empty when unbound; otherwise whatever the platform holds from the last drop.
    return field != nullptr ? field->droppedData() : std::string();
}

Point TextField::droppedPoint() const
{
    pui::TextField* field = __field();
    // The platform point is converted into a public Point; an unbound field gives a default Point.
    return field != nullptr ? __accessCtor(field->droppedPoint()) : Point();
}

} // namespace core
} // namespace orv
