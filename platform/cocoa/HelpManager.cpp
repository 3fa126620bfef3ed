/*
 * Keeps the shared help manager's help texts, keyed by each object's address, and the state of the
 * one help tag. Each entry names its object in a slot whose forgetting erases the entry.
 * showContextHelpForObject copies an entry's text and the hint into the tag fields and counts the
 * showing.
 */
#include "platform/cocoa/HelpManager.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"

#include <vector>

namespace cocoa
{

HelpManager* HelpManager::sharedHelpManager()
{
    // Built once, on the first call, by a function-local static whose initialisation the language
    // runs only once even under concurrent callers; the instance is handed to Census::__shared.
    static HelpManager* manager = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        HelpManager* made = new HelpManager;
        Census::__shared(made);
        return made;
    }();
    return manager;
}

void HelpManager::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    for (const auto& entry : __help)
        holdings.slot(*entry.second.object, "HelpManager::__help");
}

void HelpManager::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, HelpManager, __help, __shown, __text, __location, __count);
}

void HelpManager::setContextHelp(const std::string& text, Object* object)
{
    if (object == nullptr)
        return;
    auto it = __help.find(object);
    if (it == __help.end())
    {
        Help help{std::make_unique<ObjectSlot<Object>>(this, "a help text's object"), text};
        // Forgotten, the object has no help any more.
        help.object->whenForgotten([this, object] { __help.erase(object); });
        // The return address names the caller as whoever handed the object in. On refusal no entry
        // is added, the text is dropped, and the Help and its slot are destroyed on return.
        if (!help.object->set(object, Provenance::here(__builtin_return_address(0))))
            return;
        it = __help.emplace(object, std::move(help)).first;
    }
    // For an existing entry only the text changes; the slot keeps the object and hand-in it got
    // first.
    it->second.text = text;
}

void HelpManager::removeContextHelpForObject(Object* object)
{
    __help.erase(object);
}

bool HelpManager::showContextHelpForObject(Object* object, NSPoint locationHint)
{
    auto it = __help.find(object);
    if (it == __help.end())
        return false;
    __shown = true;
    __text = it->second.text;
    __location = locationHint;
    ++__count;
    return true;
}

HelpManager::~HelpManager() = default;

} // namespace cocoa
