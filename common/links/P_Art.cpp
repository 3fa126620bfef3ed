/*
 * Gives the shared __LinkedArt<__PSide> operations their P names; every method forwards one-to-one
 * to the template, which reads the P record and links the art to Q art.
 */
#include "common/links/P_Art.h"

#include "common/links/Q_Art.h"

namespace orv
{
namespace common
{

P_Art::P_Art() {}

P_Art::P_Art(const P_Art& other) : __LinkedArt(other) {}

P_Art::P_Art(const core::Art& art, const PQLinker& linker) : __LinkedArt(art, linker) {}

P_Art::~P_Art() {}

P_Art& P_Art::operator=(const P_Art& other)
{
    // __assign copies the linker and the cached Q arts deeply and does nothing on self-assignment.
    __assign(other);
    return *this;
}

bool P_Art::mightBeP_Art(const core::Art& art, const PQLinker& linker)
{
    // Static: tests any art against the linker's P record key without building a P_Art.
    return __mightBe(art, linker);
}

const PQLinker* P_Art::pqLinker() const
{
    return __linker();
}

std::string P_Art::pDataVersion() const
{
    return __dataVersion();
}

void P_Art::setPDataVersion(const std::string& version)
{
    __setDataVersion(version);
}

int64_t P_Art::pIDNum() const
{
    return __ownID();
}

void P_Art::setPIDNum(int64_t id)
{
    __setOwnID(id);
}

void P_Art::erasePIDNum()
{
    __eraseOwnID();
}

bool P_Art::hasQIDNum(int64_t id) const
{
    return __lists(id);
}

std::vector<int64_t> P_Art::qIDNums() const
{
    return __listedIDs();
}

bool P_Art::addQIDNum(int64_t id)
{
    return __addListedID(id);
}

bool P_Art::removeQIDNum(int64_t id)
{
    return __removeListedID(id);
}

bool P_Art::replaceQIDNum(int64_t from, int64_t to)
{
    return __replaceListedID(from, to);
}

bool P_Art::hasQArt(const Q_Art& q) const
{
    return __hasPartner(q);
}

std::vector<std::shared_ptr<Q_Art>> P_Art::qArts(bool fill)
{
    return __partners(fill);
}

bool P_Art::addQArt(Q_Art& q)
{
    // On success the Q art's own list also holds this art's P ID.
    return __addPartner(q);
}

bool P_Art::removeQArt(Q_Art& q)
{
    return __removePartner(q);
}

void P_Art::removeAllQArt()
{
    __removeAllPartners();
}

} // namespace common
} // namespace orv
