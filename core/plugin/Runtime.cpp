/*
 * Answers facts about the running system, filtered so that only values it knows pass, and copies
 * text to and from the general pasteboard. It can also save the whole pasteboard and put it back
 * later. storeClipboardData fills __clipboardArchive and restoreClipboardData empties it, so each
 * restore needs an earlier store. A second store before a restore fails.
 */
#include "core/plugin/Runtime.h"

#include "aip/plugin/Runtime.h"
#include "orv_plat/Sources/Runtime.h"
#include "orv_plat/Sources/Strings.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"

#include <vector>

namespace orv
{
namespace core
{

// The one saved copy of the general pasteboard, or null when nothing is saved. Process-wide
// and main-thread only, like the pasteboard itself.
std::vector<cocoa::PasteboardItem*>* __clipboardArchive = nullptr;

int version()
{
    return 801;
}

std::string versionString()
{
    return "0.8.1";
}

int systemVersion()
{
    // Only the listed numbers pass through; any other, such as 101600, becomes 0.
    const int number = orv::plat::systemVersion();
    switch (number)
    {
    case 101100:
    case 101200:
    case 101300:
    case 101400:
    case 101500:
    case 110000:
        return number;
    default:
        return 0;
    }
}

std::string machineUUID()
{
    return orv::plat::machineUUID();
}

Size screenDimensions()
{
    Size size;
    orv::plat::screenDimensions(size.width, size.height);
    return size;
}

bool browserAvailable()
{
    return orv::aip::browserAvailable();
}

MouseButton mouseButtonsPressed()
{
    // Keeps the low three bits, so a raw 9 becomes 1.
    return static_cast<MouseButton>(orv::plat::mouseButtonsPressed() & 7);
}

ModifierKey modifierKeysPressed()
{
    // Keeps the low four bits.
    return static_cast<ModifierKey>(orv::plat::modifierKeysPressed() & 15);
}

KeyboardLayout keyboardLayout()
{
    const int code = orv::plat::keyboardLayout();
    // Accepts multiples of 100 from 100 to 15400; 150 or 0 gives UnknownKeyboardLayout.
    return code >= 100 && code <= 15400 && code % 100 == 0 ? static_cast<KeyboardLayout>(code)
                                                           : UnknownKeyboardLayout;
}

KeyboardLanguage keyboardLanguage()
{
    const int code = orv::plat::keyboardLanguage();
    // Accepts multiples of 10 from 10 to 790; anything else gives NoKeyboardLanguage.
    return code >= 10 && code <= 790 && code % 10 == 0 ? static_cast<KeyboardLanguage>(code)
                                                       : NoKeyboardLanguage;
}

bool storeClipboardData()
{
    // An existing archive is never overwritten, so the first saved contents survive until
    // restored.
    if (__clipboardArchive != nullptr)
        return false;
    cocoa::Pasteboard* board = cocoa::Pasteboard::generalPasteboard();
    if (board == nullptr)
        return false;
    auto* archive = new std::vector<cocoa::PasteboardItem*>;
    for (cocoa::PasteboardItem* item : board->pasteboardItems())
    {
        auto* copy = new cocoa::PasteboardItem;
        for (const std::string& type : item->types())
        {
            std::string data;
            // A type whose data cannot be read is left out of the copy; the item itself is still
            // archived.
            if (item->dataForType(type, data))
                copy->setDataForType(data, type);
        }
        archive->push_back(copy);
    }
    __clipboardArchive = archive;
    return true;
}

bool restoreClipboardData()
{
    if (__clipboardArchive == nullptr)
        return false;
    cocoa::Pasteboard* board = cocoa::Pasteboard::generalPasteboard();
    if (board == nullptr)
        return false;
    // The saved items replace whatever is there now. The archive's own references are then
    // released and the archive is cleared, so a second restore answers false.
    board->clearContents();
    board->writeObjects(
        std::vector<cocoa::Object*>(__clipboardArchive->begin(), __clipboardArchive->end()));
    for (cocoa::PasteboardItem* item : *__clipboardArchive)
        item->release();
    delete __clipboardArchive;
    __clipboardArchive = nullptr;
    return true;
}

bool clipboardData(ClipboardData& data)
{
    cocoa::Pasteboard* board = cocoa::Pasteboard::generalPasteboard();
    if (board == nullptr)
        return false;
    std::string joined;
    // Strings are joined by newlines, so "a" and "b" give "a\nb". An empty board gives an empty
    // string and still answers true.
    for (cocoa::String* string : board->readStrings())
    {
        if (!joined.empty())
            joined += "\n";
        joined += orv::plat::nsStringToStdString(string);
    }
    data.setStringData(joined);
    return true;
}

bool setClipboardData(const ClipboardData& data)
{
    if (data.dataType() == NoClipboardData)
        return false;
    cocoa::Pasteboard* board = cocoa::Pasteboard::generalPasteboard();
    // Only text is written; any other data type answers false without touching the board.
    if (board == nullptr || data.dataType() != TextClipboardData)
        return false;
    cocoa::String* text = orv::plat::stdStringToNSString(data.stringData());
    if (text == nullptr)
        return false;
    board->clearContents();
    return board->writeObjects({text});
}

} // namespace core
} // namespace orv
