// The general pasteboard of the headless stand-in: an ordered list of items, each holding
// data under one or more type names. Text is kept as UTF-8 under PasteboardTypeString. The
// pasteboard is process-wide (there is no other application to share it with); a test can
// take it away to see how code copes without one. The general pasteboard is the frameworks'
// own, whoever asks for it first; each item on a pasteboard sits in a slot (Slot.h).
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Slot.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cocoa
{

class String;

extern const std::string PasteboardTypeString;

class PasteboardItem : public Object
{
public:
    ~PasteboardItem() override;
    // A new, empty item owned by the caller.
    PasteboardItem();

    // The item's types in the order they were first set.
    std::vector<std::string> types() const;
    // A copy of the data under the type; false (and data untouched) when there is none.
    bool dataForType(const std::string& type, std::string& data) const;
    // Replaces the data under the type; false once the item is on a pasteboard.
    bool setDataForType(const std::string& data, const std::string& type);
    // The text under the type as a string (autoreleased), or null.
    String* stringForType(const std::string& type) const;
    bool setStringForType(String* string, const std::string& type);

private:
    friend class Pasteboard;

    // Copies of the bytes by type: nothing of anyone's, so the item lists nothing.
    std::vector<std::pair<std::string, std::string>> __data;
    bool __written;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Pasteboard : public Object
{
public:
    // Not owned by the caller; null while a test has taken it away.
    static Pasteboard* generalPasteboard();
    static void setGeneralPasteboardAvailable(bool available);
    // A new, empty pasteboard of its own (autoreleased), as a drag session uses one.
    static Pasteboard* pasteboardWithUniqueName();

    // Counts every clearing of the contents.
    long changeCount() const;
    // Empties the pasteboard; answers the new change count.
    long clearContents();
    // The items in order, owned by the pasteboard (valid until its contents change).
    std::vector<PasteboardItem*> pasteboardItems() const;
    // Appends the objects in order: a PasteboardItem as it is (an item belongs to one
    // pasteboard only; each is kept in a slot: Slot.h), a String as an item holding its text.
    // Anything else, or an item already written, fails the whole call and nothing is written;
    // so does a call that a refusal picks. An item forgotten leaves the pasteboard.
    [[gnu::noinline]] bool writeObjects(const std::vector<Object*>& objects);
    // The texts of the items that hold text, in pasteboard order (autoreleased strings).
    std::vector<String*> readStrings() const;

private:
    friend class DraggingSession;
    Pasteboard();
    ~Pasteboard() override;

    // Writes the items as handed in; false, with nothing written, when a refusal picks it.
    bool __write(const std::vector<Object*>& objects, const Provenance& handedIn);

    mutable std::mutex __mutex;
    // An item each (a forgotten one stays empty in its place).
    std::vector<std::unique_ptr<RetainedSlot<PasteboardItem>>> __items;
    long __changeCount;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
