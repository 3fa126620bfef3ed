#include "platform/cocoa/TextView.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/Window.h"

#include <algorithm>

namespace cocoa
{

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6 && i + 1 < text.size())
        {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            n = 2;
        }
        else if ((c >> 4) == 0xE && i + 2 < text.size())
        {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            n = 3;
        }
        else if ((c >> 3) == 0x1E && i + 3 < text.size())
        {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            n = 4;
        }
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        }
        else
            out.push_back(char16_t(cp));
        i += n;
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
        {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        if (cp < 0x80)
            out += char(cp);
        else if (cp < 0x800)
        {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
        else
        {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

TextView::TextView(NSRect frame)
    : View(frame), __selection{0, 0}, __fieldEditor(false), __inset{0, 0}, __delegate(nullptr)
{
}

TextView::~TextView()
{
    releaseAndClear(__backgroundColor);
}

void TextView::setBackgroundColor(Color* color)
{
    retained(color);
    releaseAndClear(__backgroundColor);
    __backgroundColor = color;
}

std::string TextView::string() const
{
    return utf16ToUtf8(__text);
}

void TextView::setString(const std::string& text)
{
    __text = utf8ToUtf16(text);
    __selection = NSMakeRange(__text.size(), 0);
    setNeedsDisplay(true);
}

void TextView::setSelectedRange(NSRange range)
{
    const unsigned long length = __text.size();
    const unsigned long location = std::min(range.location, length);
    __selection = NSMakeRange(location, std::min(range.length, length - location));
    setNeedsDisplay(true);
}

void TextView::replaceCharactersInRange(NSRange range, const std::string& text)
{
    const unsigned long length = __text.size();
    const unsigned long location = std::min(range.location, length);
    const unsigned long count = std::min(range.length, length - location);
    const std::u16string inserted = utf8ToUtf16(text);
    __text.replace(location, count, inserted);
    __selection = NSMakeRange(location + inserted.size(), 0);
    __changed();
}

void TextView::insertText(const std::string& text)
{
    replaceCharactersInRange(__selection, text);
}

void TextView::deleteBackward()
{
    if (__selection.length > 0)
        replaceCharactersInRange(__selection, std::string());
    else if (__selection.location > 0)
    {
        unsigned long start = __selection.location - 1;
        // A surrogate pair goes as one character.
        if (start > 0 && __text[start] >= 0xDC00 && __text[start] < 0xE000 &&
            __text[start - 1] >= 0xD800 && __text[start - 1] < 0xDC00)
            --start;
        replaceCharactersInRange(NSMakeRange(start, __selection.location - start), std::string());
    }
}

void TextView::__changed()
{
    setNeedsDisplay(true);
    if (__delegate != nullptr)
        __delegate->textDidChange(this);
}

bool TextView::resignFirstResponder()
{
    if (__fieldEditor && __delegate != nullptr)
    {
        TextField* field = __delegate;
        field->textDidEndEditing(this);
        __delegate = nullptr;
        removeFromSuperview();
        field->setNeedsDisplay(true);
    }
    return true;
}

void TextView::keyDown(Event* event)
{
    const std::string& characters = event->characters();
    if (characters == ReturnCharacter || characters == EnterCharacter)
        doCommandBySelector("insertNewline:");
    else if (characters == TabCharacter)
        doCommandBySelector("insertTab:");
    else if (characters == BackTabCharacter)
        doCommandBySelector("insertBacktab:");
    else if (characters == EscapeCharacter)
        doCommandBySelector("cancelOperation:");
    else if (characters == BackspaceCharacter)
        doCommandBySelector("deleteBackward:");
    else if ((event->modifierFlags() & (EventModifierFlagCommand | EventModifierFlagControl)) == 0 &&
             !characters.empty())
        insertText(characters);
}

void TextView::doCommandBySelector(const std::string& selector)
{
    TextField* field = __delegate;
    if (field != nullptr && field->textViewDoCommandBySelector(this, selector))
        return;
    if (selector == "deleteBackward:")
        deleteBackward();
    else if (selector == "insertNewline:" && __fieldEditor && field != nullptr)
    {
        // The field takes the text and ends its editing; then it is edited again, all selected.
        field->__setTextMovement(0x10);
        field->textDidEndEditing(this);
        if (__delegate == field)
        {
            __text = utf8ToUtf16(field->stringValue());
            __selection = NSMakeRange(0, __text.size());
        }
    }
    else if ((selector == "insertTab:" || selector == "insertBacktab:") && __fieldEditor &&
             field != nullptr && window() != nullptr)
    {
        field->__setTextMovement(selector == "insertTab:" ? 0x11 : 0x12);
        if (selector == "insertTab:")
            window()->selectNextKeyView(field);
        else
            window()->selectPreviousKeyView(field);
    }
    else if (selector == "insertTab:" && !__fieldEditor)
        insertText("\t");
    else if (nextResponder() != nullptr && !__fieldEditor)
        View::doCommandBySelector(selector);
}

} // namespace cocoa
