// What the two sides of a linked-art pair share: P art and Q art are one class template,
// __LinkedArt, told apart by their side (__PSide, __QSide): the side's record in the art's
// dictionary, its own-ID member and the member listing the other side's IDs. P_Art and Q_Art
// give the shared operations their own names.
//
// A side's record is a dictionary under "ORV_CMN_P_" (or "ORV_CMN_Q_") + the linker's text +
// "_DICT" in the art's dictionary, holding the art's own ID and the list of the IDs it is
// linked to on the other side; every link is stored at both of its ends. The record is the
// host's stored dictionary, so what is written through it is the document's data. IDs are
// valid from 1; the host keeps them as 32-bit integers, and an ID beyond that range is refused.
//
// Links are written at both ends or at neither: when the second end refuses, the first is
// taken back. Main thread only.
#pragma once

#include "core/document/Art.h"
#include "core/document/DocumentTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace ai
{
class Array;
class Dictionary;
} // namespace ai
} // namespace core

namespace common
{

class CurrentDocument;
class PQLinker;
class P_Art;
class Q_Art;

// Linked art of one side by ID; the document service keeps one of each side per linker.
template <class T> using LinkedArtMap = std::map<int64_t, std::unique_ptr<T>>;

struct __PSide;
struct __QSide;

// The P side: its record and own ID under the P text, a list of Q IDs, its partners in the
// service's Q-art map.
struct __PSide
{
    typedef P_Art Self;
    typedef Q_Art Partner;
    typedef __QSide Other;

    static const char* const recordPrefix;
    static const char* const ownIDKey;
    static const char* const listKey;
    static std::string text(const PQLinker& linker);
    static const LinkedArtMap<Partner>* partnerMap(const CurrentDocument& service,
                                                   const PQLinker& linker);
};

struct __QSide
{
    typedef Q_Art Self;
    typedef P_Art Partner;
    typedef __PSide Other;

    static const char* const recordPrefix;
    static const char* const ownIDKey;
    static const char* const listKey;
    static std::string text(const PQLinker& linker);
    static const LinkedArtMap<Partner>* partnerMap(const CurrentDocument& service,
                                                   const PQLinker& linker);
};

template <class Side> class __LinkedArt : public core::Art
{
public:
    typedef typename Side::Partner Partner;

    ~__LinkedArt() override;

    // A copy of the art placed by the paint order, without this side's record: a plain art
    // that carries none of this side's links. Null for an empty handle.
    std::unique_ptr<core::Art> duplicate(core::PaintOrder order,
                                         const core::Art* relative) const override;

protected:
    __LinkedArt();
    __LinkedArt(const __LinkedArt& other);
    __LinkedArt(const core::Art& art, const PQLinker& linker);

    // Whether the art holds this side's record of the linker with an own-ID member (of any
    // kind).
    static bool __mightBe(const core::Art& art, const PQLinker& linker);
    void __assign(const __LinkedArt& other);

    const PQLinker* __linker() const;
    std::string __dataVersion() const;
    void __setDataVersion(const std::string& version);
    // -1 when there is none.
    int64_t __ownID() const;
    void __setOwnID(int64_t id);
    void __eraseOwnID();
    bool __lists(int64_t id) const;
    // The entries of the list that read as integers, in order.
    std::vector<int64_t> __listedIDs() const;
    bool __addListedID(int64_t id);
    bool __removeListedID(int64_t id);
    bool __replaceListedID(int64_t from, int64_t to);
    bool __hasPartner(const Partner& partner) const;
    // Through the service's map of the other side while it is loaded, else by searching the
    // document; empty without the service.
    std::vector<std::shared_ptr<Partner>> __partners(bool fill);
    bool __addPartner(Partner& partner);
    bool __removePartner(Partner& partner);
    void __removeAllPartners();

private:
    template <class> friend class __LinkedArt;

    bool __usable() const;
    std::string __recordKey() const;
    bool __record(core::ai::Dictionary& record) const;
    // The record, made and stored when the art has none.
    bool __makeRecord(core::ai::Dictionary& record);
    bool __list(core::ai::Array& list) const;
    bool __sameLinker(const Partner& partner) const;
    void __uncache(int64_t partnerID);
    // Looks for the partners of the listed IDs at the art and below it, until all are found.
    void __searchForPartners(LinkedArtMap<Partner>& wanted, size_t& found,
                             const core::Art& art) const;
    void __searchSiblings(LinkedArtMap<Partner>& wanted, size_t& found,
                          std::unique_ptr<core::Art> first) const;

    std::unique_ptr<PQLinker> __pqLinker;
    bool __cacheFilled;
    std::vector<std::shared_ptr<Partner>> __cache;
};

} // namespace common
} // namespace orv
