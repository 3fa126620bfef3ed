// An art seen as the P side of one linker: its P record in the art's dictionary (its P ID,
// the record's data version and the list of the Q IDs it is linked to), the links written at
// both ends, and the linked Q arts found through the document service's Q-art map while it is
// loaded, else by searching the document. The record is saved with the document and travels
// with the art when the host copies it; the clashes such copies cause are settled when the
// document service loads the linker's maps. Q_Art is its mirror (see LinkedArt.h).
//
// A P art is usable when its art handle is bound and it has a linker; every operation of an
// unusable P art answers false, -1, an empty text or list, or does nothing.
#pragma once

#include "common/links/LinkedArt.h"

namespace orv
{
namespace common
{

class P_Art : public __LinkedArt<__PSide>
{
public:
    // An empty handle without a linker: never usable.
    P_Art();
    // The same art; its own copy of the linker; the cache state and copies of the cached Q
    // arts.
    P_Art(const P_Art& other);
    // The art as the P side of the linker; whether it carries a P record is not checked
    // (mightBeP_Art).
    P_Art(const core::Art& art, const PQLinker& linker);
    ~P_Art() override;

    using core::Art::operator=;
    virtual P_Art& operator=(const P_Art& other);

    // Whether the art carries the linker's P record with a P ID member.
    static bool mightBeP_Art(const core::Art& art, const PQLinker& linker);

    // The P art's own linker; null for a P art made by the default constructor.
    virtual const PQLinker* pqLinker() const;
    virtual std::string pDataVersion() const;
    virtual void setPDataVersion(const std::string& version);
    // -1 when the art has no P ID.
    virtual int64_t pIDNum() const;
    // IDs below 1 change nothing.
    virtual void setPIDNum(int64_t id);
    // The art then no longer passes mightBeP_Art; the rest of its record stays.
    virtual void erasePIDNum();
    virtual bool hasQIDNum(int64_t id) const;
    virtual std::vector<int64_t> qIDNums() const;
    // One end of a link only: false for an ID below 1 or listed already.
    virtual bool addQIDNum(int64_t id);
    virtual bool removeQIDNum(int64_t id);
    // Replaces the first entry of from by to; true when from equals to.
    virtual bool replaceQIDNum(int64_t from, int64_t to);

    // Whether this P art lists the Q art of the same linker.
    virtual bool hasQArt(const Q_Art& q) const;
    // The linked Q arts in list order; IDs that resolve to no Q art are left out. With fill,
    // the answer is kept and answered again (and kept up to date by this object's own links)
    // until an assignment of an unfilled P art.
    virtual std::vector<std::shared_ptr<Q_Art>> qArts(bool fill);
    // Links both ends: false, and nothing written, when either end refuses.
    virtual bool addQArt(Q_Art& q);
    // Unlinks both ends: false, and nothing removed, when the Q art does not list this P art.
    virtual bool removeQArt(Q_Art& q);
    virtual void removeAllQArt();
};

} // namespace common
} // namespace orv
