// The shell's document service: one object per process, kept in the shell services record,
// over whichever document is current in the host. It keeps the document's linked-data version
// and the per-linker ID counters in the document's dictionary, holds the linked-art maps of
// each linker while they are loaded (every P art and Q art of the document by ID), and reads
// and changes the document's art tags.
//
// The shell makes the service on a change of the art selection and loads, uses and clears
// the maps of its linkers within that one change; the maps are keyed by linker only, so a
// caller clears them before the current document can change. Loading also settles what the
// host's copy and paste did to linked art: every copy of a linked art gets an ID of its own,
// copies made together stay linked to each other, and copies let go of art that was not
// copied.
//
// create and instance answer null without the shell services record, the host application
// facade or an open document; the object lives on while no document is open and is answered
// again once one is. Everything else acts on the document current at the call: without one,
// or without its dictionary, reads answer -1, "", 0, null or false and writes do nothing.
// Main thread only.
#pragma once

#include "common/links/LinkedArt.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace orv
{
namespace common
{

class ArtTag;
class PQLinker;
class P_Art;
class Q_Art;

class CurrentDocument
{
public:
    // The document's tag collection: a dictionary in the document's dictionary holding the
    // array of tag texts. The art key names the collection of an art's own dictionary; the
    // shell keeps none there.
    static const char* const artTagsDocDictKey;
    static const char* const artTagsArtDictKey;
    static const char* const artTagCollectionKey;

    static CurrentDocument* create();
    static CurrentDocument* instance();
    // Frees the service and every linked art of its maps; no document is needed.
    static void destroy();

    ~CurrentDocument();

    // "ORV_CMN_DATA_VERSION" of the document's dictionary.
    std::string dataVersion() const;
    void setDataVersion(const std::string& version);

    // The linker's next P ID, stored as 1 the first time it is asked for; -1 when it cannot be
    // read.
    int64_t nextPID(const PQLinker& linker) const;
    // The next P ID, with the counter moved past it; -1 when the counter cannot move on, so
    // that no ID is ever handed out twice.
    int64_t consumeNextPID(const PQLinker& linker);
    void setNextPID(const PQLinker& linker, int64_t id);
    int64_t nextQID(const PQLinker& linker) const;
    int64_t consumeNextQID(const PQLinker& linker);
    void setNextQID(const PQLinker& linker, int64_t id);

    // The loaded map of the linker's side; null while it is not loaded.
    const LinkedArtMap<P_Art>* pMap(const PQLinker& linker) const;
    const LinkedArtMap<Q_Art>* qMap(const PQLinker& linker) const;
    // Frees the linker's maps; nothing when none is loaded.
    void clearPQArtMaps(const PQLinker& linker);
    // Walks the document, settles copied IDs and installs the linker's two maps (empty ones
    // too); false without a document or while either map of the linker is loaded.
    bool loadPQArtMaps(const PQLinker& linker);
    bool reloadPQArtMaps(const PQLinker& linker);

    // The tags of the document, ordered by name; at most one per tag ID.
    uint32_t artTagCount() const;
    // A new tag read from the entry (detached from the document); null for an entry that is
    // not a tag.
    std::unique_ptr<ArtTag> artTagAtIndex(uint32_t index) const;
    bool hasArtTag(const ArtTag& tag) const;
    // Stores the tag before the first stored tag whose name does not sort before its own
    // (byte order), and tells where; false, and nothing stored, for a tag ID stored already
    // or when the host refuses.
    bool addArtTag(const ArtTag& tag, uint32_t& position);
    bool removeArtTag(const ArtTag& tag);
    void clearArtTags();

private:
    struct __Load;

    CurrentDocument();
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    // Examines one art and what lies below it for the linker's P and Q records.
    void __searchForPQArt(const core::Art& art, const PQLinker& linker, __Load& load) const;

    std::map<std::string, LinkedArtMap<P_Art>> __pMaps;
    std::map<std::string, LinkedArtMap<Q_Art>> __qMaps;
};

} // namespace common
} // namespace orv
