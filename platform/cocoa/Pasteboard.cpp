/*
 * Keeps pasteboard items as ordered lists of type and bytes, and pasteboards that hold them in
 * slots behind one mutex each. Writing checks and wraps every object first, fills a slot for each,
 * and only then appends them all under the lock and marks each item written, after which its data
 * cannot change. Clearing swaps the items out under the lock and bumps the change count. The
 * general pasteboard is made once and can be hidden from callers by a process-wide flag.
 */
#include "platform/cocoa/Pasteboard.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/String.h"

#include <algorithm>
#include <atomic>

namespace cocoa
{

// The type name under which __write stores a String's text and readStrings looks for it.
const std::string PasteboardTypeString = "public.utf8-plain-text";

namespace
{
// Read by generalPasteboard and set by setGeneralPasteboardAvailable, possibly on different
// threads, hence atomic; it starts true.
std::atomic<bool> generalAvailable{true};
} // namespace

void PasteboardItem::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, PasteboardItem, __data, __written);
}

PasteboardItem::PasteboardItem() : __written(false) {}

std::vector<std::string> PasteboardItem::types() const
{
    std::vector<std::string> types;
    for (const auto& entry : __data)
        types.push_back(entry.first);
    return types;
}

bool PasteboardItem::dataForType(const std::string& type, std::string& data) const
{
    for (const auto& entry : __data)
        if (entry.first == type)
        {
            data = entry.second;
            return true;
        }
    return false;
}

bool PasteboardItem::setDataForType(const std::string& data, const std::string& type)
{
    if (__written)
        return false;
    // Replacing in place keeps the type's first position, which is the order types answers.
    for (auto& entry : __data)
        if (entry.first == type)
        {
            entry.second = data;
            return true;
        }
    __data.emplace_back(type, data);
    return true;
}

String* PasteboardItem::stringForType(const std::string& type) const
{
    std::string data;
    if (!dataForType(type, data))
        return nullptr;
    return String::stringWithUTF8String(data.c_str());
}

bool PasteboardItem::setStringForType(String* string, const std::string& type)
{
    // A null string, or one with no UTF-8 form, writes nothing and answers false.
    if (string == nullptr)
        return false;
    const char* bytes = string->UTF8String();
    return bytes != nullptr && setDataForType(bytes, type);
}

void Pasteboard::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    std::lock_guard<std::mutex> lock(__mutex);
    for (const std::unique_ptr<RetainedSlot<PasteboardItem>>& item : __items)
        holdings.slot(*item, "Pasteboard::__items");
}

void Pasteboard::__layout(Layout& layout) const
{
    Object::__layout(layout);
    std::lock_guard<std::mutex> lock(__mutex);
    ORV_LAYOUT(layout, Pasteboard, __mutex, __items, __changeCount);
}

Pasteboard::Pasteboard() : __changeCount(0) {}

Pasteboard::~Pasteboard() = default;

Pasteboard* Pasteboard::generalPasteboard()
{
    static Pasteboard* general = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        Pasteboard* made = new Pasteboard;
        Census::__shared(made);
        return made;
    }();
    // Taking it away only hides it: giving it back answers the same pasteboard.
    return generalAvailable.load() ? general : nullptr;
}

Pasteboard* Pasteboard::pasteboardWithUniqueName()
{
    Pasteboard* pasteboard = new Pasteboard;
    pasteboard->autorelease();
    return pasteboard;
}

void Pasteboard::setGeneralPasteboardAvailable(bool available)
{
    generalAvailable.store(available);
}

long Pasteboard::changeCount() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return __changeCount;
}

long Pasteboard::clearContents()
{
    std::vector<std::unique_ptr<RetainedSlot<PasteboardItem>>> items;
    long count;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        items.swap(__items);
        // Pre-increment, so the answer is the new count: a fresh pasteboard's first clearing
        // answers 1.
        count = ++__changeCount;
    }
    // The items go outside the lock: what they run as they go may use the pasteboard.
    items.clear();
    return count;
}

std::vector<PasteboardItem*> Pasteboard::pasteboardItems() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    std::vector<PasteboardItem*> items;
    // An item forgotten left its place empty.
    for (const std::unique_ptr<RetainedSlot<PasteboardItem>>& slot : __items)
        if (PasteboardItem* item = slot->get())
            items.push_back(item);
    return items;
}

bool Pasteboard::writeObjects(const std::vector<Object*>& objects)
{
    // The return address records who called writeObjects (declared noinline, so the address is the
    // caller's); the slots are set with it.
    return __write(objects, Provenance::here(__builtin_return_address(0)));
}

bool Pasteboard::__write(const std::vector<Object*>& objects, const Provenance& handedIn)
{
    // Each entry here carries one reference of this call, either an existing item retained or a
    // newly made one; all are released at the end, whatever the outcome.
    std::vector<PasteboardItem*> items;
    bool valid = true;
    for (Object* object : objects)
    {
        if (auto* item = dynamic_cast<PasteboardItem*>(object))
        {
            // An item already on a pasteboard, or named twice in this call, fails the call; so
            // does anything but an item or a String.
            valid = !item->__written && std::find(items.begin(), items.end(), item) == items.end();
            if (valid)
                items.push_back(retained(item));
        }
        else if (auto* string = dynamic_cast<String*>(object))
        {
            auto* item = new PasteboardItem;
            valid = item->setStringForType(string, PasteboardTypeString);
            // Pushed even when its text could not be set, so the release below frees it.
            items.push_back(item);
        }
        else
            valid = false;
        if (!valid)
            break;
    }
    std::vector<std::unique_ptr<RetainedSlot<PasteboardItem>>> slots;
    // Once a slot refuses its item the rest are not tried, and the slots made so far go with the
    // local vector, leaving the pasteboard untouched.
    for (PasteboardItem* item : items)
        if (valid)
        {
            slots.push_back(
                std::make_unique<RetainedSlot<PasteboardItem>>(this, "an item on a pasteboard"));
            valid = slots.back()->set(item, handedIn);
        }
    if (valid)
    {
        std::lock_guard<std::mutex> lock(__mutex);
        for (std::unique_ptr<RetainedSlot<PasteboardItem>>& slot : slots)
        {
            // Filled, a slot is among everyone's: a program that lets go of the code that wrote
            // may have forgotten it since, and it stays empty in its place. The references
            // taken above keep every item alive until the end.
            if (PasteboardItem* item = slot->get())
                item->__written = true;
            __items.push_back(std::move(slot));
        }
    }
    for (PasteboardItem* item : items)
        item->release();
    return valid;
}

std::vector<String*> Pasteboard::readStrings() const
{
    std::vector<String*> strings;
    // pasteboardItems copies the list under the lock, so the text is read outside it; items with
    // no text under the type are skipped.
    for (PasteboardItem* item : pasteboardItems())
        if (String* string = item->stringForType(PasteboardTypeString))
            strings.push_back(string);
    return strings;
}

PasteboardItem::~PasteboardItem() = default;

} // namespace cocoa
