/*
 * Gives the shared __LinkedArt<__QSide> operations their Q names; every method forwards one-to-one
 * to the template, which reads the Q record and links the art to P art.
 */
#include "common/links/Q_Art.h"

#include "common/links/P_Art.h"

namespace orv
{
namespace common
{

Q_Art::Q_Art() {}

Q_Art::Q_Art(const Q_Art& other) : __LinkedArt(other) {}

Q_Art::Q_Art(const core::Art& art, const PQLinker& linker) : __LinkedArt(art, linker) {}

Q_Art::~Q_Art() {}

Q_Art& Q_Art::operator=(const Q_Art& other)
{
    // __assign copies the linker and the cached P arts deeply and does nothing on self-assignment.
    __assign(other);
    return *this;
}

bool Q_Art::mightBeQ_Art(const core::Art& art, const PQLinker& linker)
{
    // Static: tests any art against the linker's Q record key without building a Q_Art.
    return __mightBe(art, linker);
}

const PQLinker* Q_Art::pqLinker() const
{
    return __linker();
}

std::string Q_Art::qDataVersion() const
{
    return __dataVersion();
}

void Q_Art::setQDataVersion(const std::string& version)
{
    __setDataVersion(version);
}

int64_t Q_Art::qIDNum() const
{
    return __ownID();
}

void Q_Art::setQIDNum(int64_t id)
{
    __setOwnID(id);
}

void Q_Art::eraseQIDNum()
{
    __eraseOwnID();
}

bool Q_Art::hasPIDNum(int64_t id) const
{
    return __lists(id);
}

std::vector<int64_t> Q_Art::pIDNums() const
{
    return __listedIDs();
}

bool Q_Art::addPIDNum(int64_t id)
{
    return __addListedID(id);
}

bool Q_Art::removePIDNum(int64_t id)
{
    return __removeListedID(id);
}

bool Q_Art::replacePIDNum(int64_t from, int64_t to)
{
    return __replaceListedID(from, to);
}

bool Q_Art::hasPArt(const P_Art& p) const
{
    return __hasPartner(p);
}

std::vector<std::shared_ptr<P_Art>> Q_Art::pArts(bool fill)
{
    return __partners(fill);
}

bool Q_Art::addPArt(P_Art& p)
{
    // On success the P art's own list also holds this art's Q ID.
    return __addPartner(p);
}

bool Q_Art::removePArt(P_Art& p)
{
    return __removePartner(p);
}

void Q_Art::removeAllPArt()
{
    __removeAllPartners();
}

} // namespace common
} // namespace orv
