/*
 * Implements the record storage and two-ended linking shared by P and Q art. Each __LinkedArt
 * reads and writes its side's record in the art's host dictionary, keyed by the side constants
 * defined here and by the linker's text. Reads go through __record, which never creates anything;
 * writes go through __makeRecord, which creates the record on first use. Partner operations call
 * the same list methods on both objects: the near end is written first when linking and the far
 * end first when unlinking, and the first write is undone if the second fails. Partner lookup
 * copies Partner objects out of the service's loaded map, or else walks every layer's art tree,
 * and can keep the answer in a per-object cache that this object's link edits keep in step.
 */
#include "common/links/LinkedArt.h"

#include "common/document/CurrentDocument.h"
#include "common/links/PQLinker.h"
#include "common/links/P_Art.h"
#include "common/links/Q_Art.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/CurrentDocument.h"
#include "core/document/CustomArt.h"
#include "core/document/Layer.h"
#include "core/plugin/Illustrator.h"

#include <cstdint>

namespace orv
{
namespace common
{

namespace
{
// Each side writes this key inside its own record, so the P and Q records of one art keep separate
// versions.
const char* const dataVersionKey = "ORV_CMN_DATA_VERSION";

// The host keeps 32-bit integers; an ID it cannot keep makes no record either.
bool storable(int64_t id)
{
    // Example: 0 and -1 fail the lower bound and 2147483648 fails the upper one, so these IDs
    // write nothing and add no list entry.
    return id >= 1 && id <= INT32_MAX;
}

// Null when there is no application instance or no current document; __partners then answers an
// empty list.
core::CurrentDocument* hostDocument()
{
    core::Illustrator* app = core::Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}
} // namespace

const char* const __PSide::recordPrefix = "ORV_CMN_P_";
const char* const __PSide::ownIDKey = "ORV_CMN_P_ID";
// P records list Q IDs, so the P side's list key carries the Q name; the Q side mirrors this.
const char* const __PSide::listKey = "ORV_CMN_Q_ID_LIST";

std::string __PSide::text(const PQLinker& linker)
{
    return linker.pID();
}

const LinkedArtMap<Q_Art>* __PSide::partnerMap(const CurrentDocument& service,
                                               const PQLinker& linker)
{
    // The P side's partners are Q art, so it asks for the Q map; a null answer makes __partners
    // search the document instead.
    return service.qMap(linker);
}

const char* const __QSide::recordPrefix = "ORV_CMN_Q_";
const char* const __QSide::ownIDKey = "ORV_CMN_Q_ID";
const char* const __QSide::listKey = "ORV_CMN_P_ID_LIST";

std::string __QSide::text(const PQLinker& linker)
{
    return linker.qID();
}

const LinkedArtMap<P_Art>* __QSide::partnerMap(const CurrentDocument& service,
                                               const PQLinker& linker)
{
    return service.pMap(linker);
}

template <class Side> __LinkedArt<Side>::__LinkedArt() : core::Art(), __cacheFilled(false) {}

// The linker and each cached partner are copied, so a later cache edit on one object never shows
// in the other.
template <class Side>
__LinkedArt<Side>::__LinkedArt(const __LinkedArt& other)
    : core::Art(other), __pqLinker(other.__pqLinker ? new PQLinker(*other.__pqLinker) : nullptr),
      __cacheFilled(other.__cacheFilled)
{
    for (const std::shared_ptr<Partner>& partner : other.__cache)
        __cache.push_back(std::make_shared<Partner>(*partner));
}

template <class Side>
__LinkedArt<Side>::__LinkedArt(const core::Art& art, const PQLinker& linker)
    : core::Art(art), __pqLinker(new PQLinker(linker)), __cacheFilled(false)
{
}

template <class Side> __LinkedArt<Side>::~__LinkedArt() {}

// The new cache is built aside and swapped in, so the old one is released only after every copy is
// made.
template <class Side> void __LinkedArt<Side>::__assign(const __LinkedArt& other)
{
    if (this == &other)
        return;
    core::Art::operator=(other);
    __pqLinker.reset(other.__pqLinker ? new PQLinker(*other.__pqLinker) : nullptr);
    __cacheFilled = other.__cacheFilled;
    std::vector<std::shared_ptr<Partner>> cache;
    for (const std::shared_ptr<Partner>& partner : other.__cache)
        cache.push_back(std::make_shared<Partner>(*partner));
    __cache.swap(cache);
}

template <class Side>
std::unique_ptr<core::Art> __LinkedArt<Side>::duplicate(core::PaintOrder order,
                                                        const core::Art* relative) const
{
    if (isEmpty())
        return nullptr;
    // Deleting this side's record from the copy keeps it from carrying this art's own ID and
    // links; without a linker no record key can be built.
    std::unique_ptr<core::Art> copy = core::Art::duplicate(order, relative);
    if (copy != nullptr && __pqLinker != nullptr)
        if (std::unique_ptr<core::ai::Dictionary> dictionary = copy->dictionary())
            dictionary->deleteEntry(__recordKey());
    return copy;
}

template <class Side> bool __LinkedArt<Side>::__usable() const
{
    // Every record access needs both the art handle, for its dictionary, and the linker, for the
    // record key.
    return !isEmpty() && __pqLinker != nullptr;
}

template <class Side> std::string __LinkedArt<Side>::__recordKey() const
{
    // Example: a linker whose P text is "A" gives the P key "ORV_CMN_P_A_DICT".
    return std::string(Side::recordPrefix) + Side::text(*__pqLinker) + "_DICT";
}

template <class Side> bool __LinkedArt<Side>::__record(core::ai::Dictionary& record) const
{
    if (!__usable())
        return false;
    // Reads only: an art without a record answers false here and nothing is created.
    std::unique_ptr<core::ai::Dictionary> dictionary = this->dictionary();
    return dictionary != nullptr && dictionary->getDictEntry(__recordKey(), record);
}

template <class Side> bool __LinkedArt<Side>::__makeRecord(core::ai::Dictionary& record)
{
    if (!__usable())
        return false;
    std::unique_ptr<core::ai::Dictionary> dictionary = this->dictionary();
    if (dictionary == nullptr)
        return false;
    // An existing record is reused so a later write keeps the stored ID and list.
    if (dictionary->getDictEntry(__recordKey(), record))
        return true;
    // The host stores the new dictionary itself; reading it back hands out the stored one.
    return dictionary->setDictEntry(__recordKey(), core::ai::Dictionary()) &&
           dictionary->getDictEntry(__recordKey(), record);
}

template <class Side> bool __LinkedArt<Side>::__list(core::ai::Array& list) const
{
    core::ai::Dictionary record(nullptr);
    // False both for a missing record and for a record without a list; callers treat both as an
    // empty list.
    return __record(record) && record.getArrayEntry(Side::listKey, list);
}

template <class Side>
bool __LinkedArt<Side>::__mightBe(const core::Art& art, const PQLinker& linker)
{
    if (art.isEmpty())
        return false;
    std::unique_ptr<core::ai::Dictionary> dictionary = art.dictionary();
    core::ai::Dictionary record(nullptr);
    // The key is built from the given linker rather than a member, so plain art can be tested
    // before any linked object exists.
    const std::string key = std::string(Side::recordPrefix) + Side::text(linker) + "_DICT";
    return dictionary != nullptr && dictionary->getDictEntry(key, record) &&
           record.hasKey(Side::ownIDKey);
}

template <class Side> const PQLinker* __LinkedArt<Side>::__linker() const
{
    return __pqLinker.get();
}

template <class Side> std::string __LinkedArt<Side>::__dataVersion() const
{
    core::ai::Dictionary record(nullptr);
    std::string version;
    if (!__record(record) || !record.getStringEntry(dataVersionKey, version))
        return std::string();
    return version;
}

template <class Side> void __LinkedArt<Side>::__setDataVersion(const std::string& version)
{
    core::ai::Dictionary record(nullptr);
    if (__makeRecord(record))
        record.setStringEntry(dataVersionKey, version);
}

template <class Side> int64_t __LinkedArt<Side>::__ownID() const
{
    core::ai::Dictionary record(nullptr);
    int64_t id = -1;
    if (!__record(record) || !record.getIntEntry(Side::ownIDKey, id))
        return -1;
    return id;
}

template <class Side> void __LinkedArt<Side>::__setOwnID(int64_t id)
{
    core::ai::Dictionary record(nullptr);
    // The range check comes first so a refused ID leaves no empty record behind.
    if (storable(id) && __makeRecord(record))
        record.setIntEntry(Side::ownIDKey, id);
}

template <class Side> void __LinkedArt<Side>::__eraseOwnID()
{
    core::ai::Dictionary record(nullptr);
    // Uses the reading path, so an art without a record stays without one; the list and the data
    // version are kept.
    if (__record(record))
        record.deleteEntry(Side::ownIDKey);
}

template <class Side> std::vector<int64_t> __LinkedArt<Side>::__listedIDs() const
{
    std::vector<int64_t> ids;
    core::ai::Array list(AIArrayRef(nullptr));
    if (!__list(list))
        return ids;
    const uint32_t count = list.count();
    // Example: a list holding 3, a text entry and 9 gives {3, 9}.
    for (uint32_t index = 0; index < count; ++index)
    {
        int64_t id = 0;
        if (list.getIntEntry(index, id))
            ids.push_back(id);
    }
    return ids;
}

template <class Side> bool __LinkedArt<Side>::__lists(int64_t id) const
{
    if (id < 1 || !__usable())
        return false;
    // The stored list is rescanned on every call.
    for (int64_t listed : __listedIDs())
        if (listed == id)
            return true;
    return false;
}

template <class Side> bool __LinkedArt<Side>::__addListedID(int64_t id)
{
    if (!storable(id) || !__usable() || __lists(id))
        return false;
    core::ai::Dictionary record(nullptr);
    if (!__makeRecord(record))
        return false;
    core::ai::Array list(AIArrayRef(nullptr));
    // A record without a list gets an empty array stored and read back, so the append below lands
    // in the stored array.
    if (!record.getArrayEntry(Side::listKey, list) &&
        !(record.setArrayEntry(Side::listKey, core::ai::Array()) &&
          record.getArrayEntry(Side::listKey, list)))
        return false;
    return list.appendEntry(core::ai::Entry::FromInt(id));
}

template <class Side> void __LinkedArt<Side>::__uncache(int64_t partnerID)
{
    // An unfilled cache is rebuilt by the next __partners call, so there is nothing to keep in
    // step; only the first cached match is dropped.
    if (!__cacheFilled)
        return;
    for (auto at = __cache.begin(); at != __cache.end(); ++at)
        if ((*at)->__ownID() == partnerID)
        {
            __cache.erase(at);
            return;
        }
}

template <class Side> bool __LinkedArt<Side>::__removeListedID(int64_t id)
{
    core::ai::Array list(AIArrayRef(nullptr));
    // __lists checks usability too, so an unusable art stops here before the list is touched.
    if (id <= 0 || !__lists(id) || !__list(list))
        return false;
    // Uncaching before the delete keeps a filled cache from answering a partner that is about to
    // be unlisted.
    __uncache(id);
    const uint32_t count = list.count();
    for (uint32_t index = 0; index < count; ++index)
    {
        int64_t listed = 0;
        if (list.getIntEntry(index, listed) && listed == id)
            return list.deleteEntry(index);
    }
    return false;
}

template <class Side> bool __LinkedArt<Side>::__replaceListedID(int64_t from, int64_t to)
{
    // Answers true before any check, even for an unusable art or an unlisted ID.
    if (from == to)
        return true;
    core::ai::Array list(AIArrayRef(nullptr));
    if (from < 1 || to < 1 || !__lists(from) || !__list(list))
        return false;
    __uncache(from);
    const uint32_t count = list.count();
    for (uint32_t index = 0; index < count; ++index)
    {
        int64_t listed = 0;
        // Only the first entry equal to from changes, and it keeps its place in the list.
        if (list.getIntEntry(index, listed) && listed == from)
            return list.setIntEntry(index, to);
    }
    return false;
}

template <class Side> bool __LinkedArt<Side>::__sameLinker(const Partner& partner) const
{
    // Both texts of the two linkers must match, so a partner of another linker is never linked or
    // unlinked here.
    return __usable() && partner.__pqLinker != nullptr && !(*partner.__pqLinker != *__pqLinker);
}

template <class Side> bool __LinkedArt<Side>::__hasPartner(const Partner& partner) const
{
    // A partner without an own ID reads -1, which __lists refuses.
    return __sameLinker(partner) && __lists(partner.__ownID());
}

template <class Side> bool __LinkedArt<Side>::__addPartner(Partner& partner)
{
    if (!__sameLinker(partner))
        return false;
    const int64_t partnerID = partner.__ownID();
    // Checked before writing, so an existing link answers false instead of adding a second entry.
    if (partnerID <= 0 || __lists(partnerID))
        return false;
    if (!__addListedID(partnerID))
        return false;
    // A link lives at both ends or at neither.
    if (!partner.__addListedID(__ownID()))
    {
        // The far end also refuses when this art has no own ID, since -1 fails storable.
        __removeListedID(partnerID);
        return false;
    }
    // A filled cache gets a copy of the new partner; an unfilled one stays empty.
    if (__cacheFilled)
        __cache.push_back(std::make_shared<Partner>(partner));
    return true;
}

template <class Side> bool __LinkedArt<Side>::__removePartner(Partner& partner)
{
    if (!__sameLinker(partner))
        return false;
    const int64_t partnerID = partner.__ownID();
    const int64_t ownID = __ownID();
    // The far end first: a partner that does not list this art leaves the link alone.
    if (partnerID <= 0 || !__lists(partnerID) || !partner.__removeListedID(ownID))
        return false;
    // If the near end fails, the far entry is written back so the link stays at both ends; being
    // appended, it may move within the far list.
    if (__removeListedID(partnerID))
        return true;
    partner.__addListedID(ownID);
    return false;
}

template <class Side> void __LinkedArt<Side>::__removeAllPartners()
{
    if (!__usable())
        return;
    // Iterates a snapshot taken without filling the cache; a partner that does not list this art
    // is left as it is.
    for (const std::shared_ptr<Partner>& partner : __partners(false))
        __removePartner(*partner);
}

template <class Side>
std::vector<std::shared_ptr<typename Side::Partner>> __LinkedArt<Side>::__partners(bool fill)
{
    // A filled cache is answered as it is, without rereading the list or the document.
    if (__cacheFilled)
        return __cache;
    // With fill false, the cache stays empty and unfilled after this call.
    __cache.clear();
    std::vector<std::shared_ptr<Partner>> partners;
    core::CurrentDocument* document = hostDocument();
    CurrentDocument* service = CurrentDocument::instance();
    if (!__usable() || document == nullptr || service == nullptr)
        return partners;
    const std::vector<int64_t> ids = __listedIDs();
    if (ids.empty())
        return partners;

    if (const LinkedArtMap<Partner>* loaded = Side::partnerMap(*service, *__pqLinker))
    {
        for (int64_t id : ids)
        {
            auto found = loaded->find(id);
            // Each found partner is copied, so callers hold no pointers into the service's map;
            // IDs missing from the map are left out.
            if (found != loaded->end() && found->second != nullptr)
                partners.push_back(std::make_shared<Partner>(*found->second));
        }
    }
    else
    {
        LinkedArtMap<Partner> wanted;
        // One empty slot per distinct ID. Example: the IDs {4, 9, 4} give two slots, and the
        // search stops once found reaches 2.
        for (int64_t id : ids)
            wanted[id];
        size_t found = 0;
        const uint32_t layers = document->layerCount();
        for (uint32_t index = 0; index < layers && found < wanted.size(); ++index)
        {
            std::unique_ptr<core::Layer> layer = document->layerAtIndex(index);
            std::unique_ptr<core::Art> group = layer != nullptr ? layer->group() : nullptr;
            if (group != nullptr)
                __searchForPartners(wanted, found, *group);
        }
        for (int64_t id : ids)
            if (const std::unique_ptr<Partner>& partner = wanted[id])
                partners.push_back(std::make_shared<Partner>(*partner));
    }
    if (fill)
    {
        // An empty answer is kept too, so later calls answer empty without searching.
        __cacheFilled = true;
        __cache = partners;
    }
    return partners;
}

template <class Side>
void __LinkedArt<Side>::__searchForPartners(LinkedArtMap<Partner>& wanted, size_t& found,
                                            const core::Art& art) const
{
    // Tests against the partner side's record key, because the wanted IDs are the partners' own
    // IDs.
    if (__LinkedArt<typename Side::Other>::__mightBe(art, *__pqLinker))
    {
        std::unique_ptr<Partner> candidate(new Partner(art, *__pqLinker));
        const int64_t id = candidate->__ownID();
        // Only the first art found with a wanted ID fills its slot; later arts with that ID are
        // passed over.
        auto entry = id >= 1 ? wanted.find(id) : wanted.end();
        if (entry != wanted.end() && entry->second == nullptr)
        {
            entry->second = std::move(candidate);
            if (++found >= wanted.size())
                return;
        }
    }
    // Descends only into art kinds that hold child art; a plug-in group is searched through its
    // editable art.
    switch (art.artType())
    {
    case core::GroupArtType:
    case core::CompoundPathArtType:
    case core::MeshArtType:
        __searchSiblings(wanted, found, art.firstChild());
        break;
    case core::PluginGroupArtType:
        if (core::CustomArt* custom = art.customArt())
            __searchSiblings(wanted, found, custom->editableArt());
        break;
    default:
        break;
    }
}

template <class Side>
void __LinkedArt<Side>::__searchSiblings(LinkedArtMap<Partner>& wanted, size_t& found,
                                         std::unique_ptr<core::Art> first) const
{
    if (first == nullptr)
        return;
    // Searches each sibling from first onward along with its subtree, stopping early once every
    // slot is filled.
    for (core::Art::Iterator at = first->begin(); !at.atEnd() && found < wanted.size(); ++at)
        if (std::unique_ptr<core::Art> art = at.art())
            __searchForPartners(wanted, found, *art);
}

// The member definitions live only in this file, so these explicit instantiations are what P_Art
// and Q_Art link against.
template class __LinkedArt<__PSide>;
template class __LinkedArt<__QSide>;

} // namespace common
} // namespace orv
