#include "common/document/CurrentDocument.h"

#include "common/links/PQLinker.h"
#include "common/links/P_Art.h"
#include "common/links/Q_Art.h"
#include "common/shell/ServicesRecord.h"
#include "common/tags/ArtTag.h"
#include "common/tags/ArtTagCollection.h"
#include "core/document/AiDictionary.h"
#include "core/document/CurrentDocument.h"
#include "core/document/CustomArt.h"
#include "core/document/Layer.h"
#include "core/plugin/Illustrator.h"

#include <vector>

namespace orv
{
namespace common
{

const char* const CurrentDocument::artTagsDocDictKey = "ORV_QWTM_ART_TAGS_DOC";
const char* const CurrentDocument::artTagsArtDictKey = "ORV_QWTM_ART_TAGS_ART";
const char* const CurrentDocument::artTagCollectionKey = "Tags";

namespace
{

const char* const dataVersionKey = "ORV_CMN_DATA_VERSION";

core::CurrentDocument* hostDocument()
{
    core::Illustrator* app = core::Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

std::unique_ptr<core::ai::Dictionary> documentDictionary()
{
    core::CurrentDocument* document = hostDocument();
    return document != nullptr ? document->dictionary() : nullptr;
}

std::string pCounterKey(const PQLinker& linker)
{
    return "ORV_CMN_P_" + linker.pID() + "_ID";
}

std::string qCounterKey(const PQLinker& linker)
{
    return "ORV_CMN_Q_" + linker.qID() + "_ID";
}

int64_t nextID(const std::string& key)
{
    std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
    if (dictionary == nullptr)
        return -1;
    if (!dictionary->hasKey(key))
        dictionary->setIntEntry(key, 1);
    int64_t id = -1;
    return dictionary->getIntEntry(key, id) ? id : -1;
}

void setNextID(const std::string& key, int64_t id)
{
    if (std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary())
        dictionary->setIntEntry(key, id);
}

// A counter that cannot move on (the host keeps 32-bit integers) hands out nothing rather
// than the same ID again.
int64_t consumeID(const std::string& key)
{
    std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
    if (dictionary == nullptr)
        return -1;
    const int64_t id = nextID(key);
    return dictionary->setIntEntry(key, id + 1) ? id : -1;
}

} // namespace

// The working state of one load. Every object made belongs to one of the maps; an object that
// leaves them is freed. For each ID, found holds the art kept under it and copies every other
// art that carried it, in the order found.
struct CurrentDocument::__Load
{
    template <class T> using Copies = std::map<int64_t, std::vector<std::unique_ptr<T>>>;

    LinkedArtMap<P_Art> pFound;
    LinkedArtMap<Q_Art> qFound;
    Copies<P_Art> pCopies;
    Copies<Q_Art> qCopies;
};

namespace
{

template <class T> int64_t ownID(const T& art);
template <> int64_t ownID<P_Art>(const P_Art& art)
{
    return art.pIDNum();
}
template <> int64_t ownID<Q_Art>(const Q_Art& art)
{
    return art.qIDNum();
}

// Sorts one linked art found in the walk. Of several arts with one ID the one kept is the last
// unselected one (or the first when all are selected): the selection after a duplicate or a
// paste is the copy.
template <class T>
void sortFound(std::unique_ptr<T> art, LinkedArtMap<T>& found,
               std::map<int64_t, std::vector<std::unique_ptr<T>>>& copies)
{
    const int64_t id = ownID(*art);
    if (id < 1)
        return;
    auto kept = found.find(id);
    if (kept == found.end())
    {
        found[id] = std::move(art);
        return;
    }
    // An art reached twice counts once.
    if (*kept->second == *art)
        return;
    std::vector<std::unique_ptr<T>>& others = copies[id];
    for (const std::unique_ptr<T>& other : others)
        if (*other == *art)
            return;
    if (art->selected())
        others.push_back(std::move(art));
    else
    {
        others.push_back(std::move(kept->second));
        kept->second = std::move(art);
    }
}

template <class T>
int64_t largestID(const LinkedArtMap<T>& found,
                  const std::map<int64_t, std::vector<std::unique_ptr<T>>>& copies)
{
    int64_t largest = 0;
    if (!found.empty())
        largest = found.rbegin()->first;
    if (!copies.empty() && copies.rbegin()->first > largest)
        largest = copies.rbegin()->first;
    return largest;
}

// Puts the object in the map under its own ID unless that ID is taken; false (the object
// left with the caller) when it is.
template <class T> bool place(std::unique_ptr<T>& art, LinkedArtMap<T>& found)
{
    std::unique_ptr<T>& slot = found[ownID(*art)];
    if (slot != nullptr)
        return false;
    slot = std::move(art);
    return true;
}

} // namespace

CurrentDocument::CurrentDocument() {}

CurrentDocument::~CurrentDocument() {}

CurrentDocument* CurrentDocument::create()
{
    ServicesRecord* services = servicesRecord();
    if (services == nullptr || hostDocument() == nullptr)
        return nullptr;
    if (services->documentService == nullptr)
        services->documentService = new CurrentDocument();
    return services->documentService;
}

CurrentDocument* CurrentDocument::instance()
{
    ServicesRecord* services = servicesRecord();
    if (services == nullptr || hostDocument() == nullptr)
        return nullptr;
    return services->documentService;
}

void CurrentDocument::destroy()
{
    ServicesRecord* services = servicesRecord();
    if (services == nullptr)
        return;
    CurrentDocument* service = services->documentService;
    services->documentService = nullptr;
    delete service;
}

std::string CurrentDocument::dataVersion() const
{
    std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
    std::string version;
    if (dictionary == nullptr || !dictionary->getStringEntry(dataVersionKey, version))
        return std::string();
    return version;
}

void CurrentDocument::setDataVersion(const std::string& version)
{
    if (std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary())
        dictionary->setStringEntry(dataVersionKey, version);
}

int64_t CurrentDocument::nextPID(const PQLinker& linker) const
{
    return nextID(pCounterKey(linker));
}

int64_t CurrentDocument::consumeNextPID(const PQLinker& linker)
{
    return consumeID(pCounterKey(linker));
}

void CurrentDocument::setNextPID(const PQLinker& linker, int64_t id)
{
    setNextID(pCounterKey(linker), id);
}

int64_t CurrentDocument::nextQID(const PQLinker& linker) const
{
    return nextID(qCounterKey(linker));
}

int64_t CurrentDocument::consumeNextQID(const PQLinker& linker)
{
    return consumeID(qCounterKey(linker));
}

void CurrentDocument::setNextQID(const PQLinker& linker, int64_t id)
{
    setNextID(qCounterKey(linker), id);
}

const LinkedArtMap<P_Art>* CurrentDocument::pMap(const PQLinker& linker) const
{
    if (hostDocument() == nullptr)
        return nullptr;
    auto found = __pMaps.find(linker.pID());
    return found != __pMaps.end() ? &found->second : nullptr;
}

const LinkedArtMap<Q_Art>* CurrentDocument::qMap(const PQLinker& linker) const
{
    if (hostDocument() == nullptr)
        return nullptr;
    auto found = __qMaps.find(linker.qID());
    return found != __qMaps.end() ? &found->second : nullptr;
}

void CurrentDocument::clearPQArtMaps(const PQLinker& linker)
{
    __pMaps.erase(linker.pID());
    __qMaps.erase(linker.qID());
}

void CurrentDocument::__searchForPQArt(const core::Art& art, const PQLinker& linker,
                                       __Load& load) const
{
    if (art.isEmpty())
        return;
    if (P_Art::mightBeP_Art(art, linker))
        sortFound(std::unique_ptr<P_Art>(new P_Art(art, linker)), load.pFound, load.pCopies);
    if (Q_Art::mightBeQ_Art(art, linker))
        sortFound(std::unique_ptr<Q_Art>(new Q_Art(art, linker)), load.qFound, load.qCopies);

    std::unique_ptr<core::Art> first;
    switch (art.artType())
    {
    case core::GroupArtType:
    case core::CompoundPathArtType:
    case core::MeshArtType:
        first = art.firstChild();
        break;
    case core::PluginGroupArtType:
        if (core::CustomArt* custom = art.customArt())
            first = custom->editableArt();
        break;
    default:
        break;
    }
    if (first == nullptr)
        return;
    for (core::Art::Iterator at = first->begin(); !at.atEnd(); ++at)
        if (std::unique_ptr<core::Art> child = at.art())
            __searchForPQArt(*child, linker, load);
}

bool CurrentDocument::loadPQArtMaps(const PQLinker& linker)
{
    core::CurrentDocument* document = hostDocument();
    if (document == nullptr)
        return false;
    if (__pMaps.count(linker.pID()) != 0 || __qMaps.count(linker.qID()) != 0)
        return false;

    __Load load;
    const uint32_t layers = document->layerCount();
    for (uint32_t index = 0; index < layers; ++index)
    {
        std::unique_ptr<core::Layer> layer = document->layerAtIndex(index);
        std::unique_ptr<core::Art> group = layer != nullptr ? layer->group() : nullptr;
        if (group != nullptr)
            __searchForPQArt(*group, linker, load);
    }

    // Fresh IDs must not meet an ID in use (art pasted from another document may carry IDs
    // above the counters): the counters first move past every ID found.
    const int64_t largestP = largestID(load.pFound, load.pCopies);
    if (largestP > 0 && nextPID(linker) <= largestP)
        setNextPID(linker, largestP + 1);
    const int64_t largestQ = largestID(load.qFound, load.qCopies);
    if (largestQ > 0 && nextQID(linker) <= largestQ)
        setNextQID(linker, largestQ + 1);

    // Every P copy gets a fresh ID; one that cannot get one is left as it is and out of the
    // maps.
    for (auto& [oldID, copies] : load.pCopies)
        for (std::unique_ptr<P_Art>& p : copies)
        {
            const int64_t fresh = consumeNextPID(linker);
            if (fresh >= 1)
                p->setPIDNum(fresh);
            if (fresh < 1 || p->pIDNum() != fresh)
                p.reset();
        }
    // Where each P copy came from, and the slot that owns it until it is placed.
    std::map<int64_t, std::vector<P_Art*>> pCopiesByOldID;
    std::map<const P_Art*, std::unique_ptr<P_Art>*> pCopySlots;
    for (auto& [oldID, copies] : load.pCopies)
        for (std::unique_ptr<P_Art>& p : copies)
            if (p != nullptr)
            {
                pCopiesByOldID[oldID].push_back(p.get());
                pCopySlots[p.get()] = &p;
            }

    // Every Q copy gets a fresh ID and stays linked to the P copies made with it: of the
    // copies of each P art it lists, the first that still lists the Q copy's old ID. It lets
    // go of P art that was not copied.
    for (auto& [oldQ, copies] : load.qCopies)
        for (std::unique_ptr<Q_Art>& q : copies)
        {
            const int64_t freshQ = consumeNextQID(linker);
            if (freshQ < 1)
                continue;
            q->setQIDNum(freshQ);
            if (q->qIDNum() != freshQ)
                continue;
            std::vector<P_Art*> copiedWith;
            for (int64_t oldP : q->pIDNums())
            {
                P_Art* partner = nullptr;
                for (P_Art* p : pCopiesByOldID[oldP])
                    if (p->hasQIDNum(oldQ))
                    {
                        partner = p;
                        break;
                    }
                if (partner == nullptr)
                {
                    q->removePIDNum(oldP);
                    continue;
                }
                const int64_t freshP = partner->pIDNum();
                if (!q->replacePIDNum(oldP, freshP))
                    continue;
                if (!partner->replaceQIDNum(oldQ, freshQ))
                {
                    // Neither end keeps half a link.
                    q->removePIDNum(freshP);
                    partner->removeQIDNum(oldQ);
                    continue;
                }
                copiedWith.push_back(partner);
            }
            place(q, load.qFound);
            for (P_Art* p : copiedWith)
            {
                std::unique_ptr<P_Art>& slot = *pCopySlots[p];
                if (slot != nullptr)
                    place(slot, load.pFound);
            }
        }

    // The other P copies: one whose listed Q art is selected and was not copied takes that
    // link over from its source (both ends of it); every other link it lets go; a copy left
    // without links is no P art any more.
    for (auto& [oldP, copies] : load.pCopies)
        for (std::unique_ptr<P_Art>& p : copies)
        {
            if (p == nullptr)
                continue;
            const int64_t fresh = p->pIDNum();
            bool relinked = false;
            for (int64_t qID : p->qIDNums())
            {
                auto found = load.qFound.find(qID);
                Q_Art* q = found != load.qFound.end() ? found->second.get() : nullptr;
                bool moved = false;
                if (q != nullptr && load.qCopies.count(qID) == 0 && q->selected())
                    while (q->hasPIDNum(oldP) && q->replacePIDNum(oldP, fresh))
                        moved = true;
                if (!moved)
                {
                    p->removeQIDNum(qID);
                    continue;
                }
                relinked = true;
                auto source = load.pFound.find(oldP);
                if (source != load.pFound.end())
                    source->second->removeQIDNum(qID);
            }
            if (!relinked)
                p->erasePIDNum();
            else
                place(p, load.pFound);
        }

    __pMaps[linker.pID()] = std::move(load.pFound);
    __qMaps[linker.qID()] = std::move(load.qFound);
    const LinkedArtMap<P_Art>& pInstalled = __pMaps[linker.pID()];
    const LinkedArtMap<Q_Art>& qInstalled = __qMaps[linker.qID()];
    if (!pInstalled.empty() && nextPID(linker) <= pInstalled.rbegin()->first)
        setNextPID(linker, pInstalled.rbegin()->first + 1);
    if (!qInstalled.empty() && nextQID(linker) <= qInstalled.rbegin()->first)
        setNextQID(linker, qInstalled.rbegin()->first + 1);
    return true;
}

bool CurrentDocument::reloadPQArtMaps(const PQLinker& linker)
{
    if (hostDocument() == nullptr)
        return false;
    clearPQArtMaps(linker);
    return loadPQArtMaps(linker);
}

uint32_t CurrentDocument::artTagCount() const
{
    return ArtTagCollection(false).count();
}

std::unique_ptr<ArtTag> CurrentDocument::artTagAtIndex(uint32_t index) const
{
    return ArtTagCollection(false).tagAt(index);
}

bool CurrentDocument::hasArtTag(const ArtTag& tag) const
{
    uint32_t index = 0;
    return ArtTagCollection(false).find(tag.tagID(), index);
}

bool CurrentDocument::addArtTag(const ArtTag& tag, uint32_t& position)
{
    ArtTagCollection collection(true);
    uint32_t index = 0;
    if (!collection.readable() || collection.find(tag.tagID(), index))
        return false;
    return collection.insert(tag, position);
}

bool CurrentDocument::removeArtTag(const ArtTag& tag)
{
    ArtTagCollection collection(false);
    uint32_t index = 0;
    return collection.find(tag.tagID(), index) && collection.removeAt(index);
}

void CurrentDocument::clearArtTags()
{
    ArtTagCollection(false).clear();
}

} // namespace common
} // namespace orv
