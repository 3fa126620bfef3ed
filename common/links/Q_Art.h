// An art seen as the Q side of one linker: the mirror of P_Art, with its Q record ("ORV_CMN_Q_"
// + the Q text + "_DICT": its Q ID and the list of the P IDs it is linked to) and the linked P
// arts found through the document service's P-art map. An art may be a P art and a Q art at
// once, of one linker or of two; the two records are independent.
#pragma once

#include "common/links/LinkedArt.h"

namespace orv
{
namespace common
{

class Q_Art : public __LinkedArt<__QSide>
{
public:
    // An empty handle without a linker: never usable.
    Q_Art();
    Q_Art(const Q_Art& other);
    // The art as the Q side of the linker; whether it carries a Q record is not checked
    // (mightBeQ_Art).
    Q_Art(const core::Art& art, const PQLinker& linker);
    ~Q_Art() override;

    using core::Art::operator=;
    virtual Q_Art& operator=(const Q_Art& other);

    // Whether the art carries the linker's Q record with a Q ID member.
    static bool mightBeQ_Art(const core::Art& art, const PQLinker& linker);

    virtual const PQLinker* pqLinker() const;
    virtual std::string qDataVersion() const;
    virtual void setQDataVersion(const std::string& version);
    virtual int64_t qIDNum() const;
    virtual void setQIDNum(int64_t id);
    virtual void eraseQIDNum();
    virtual bool hasPIDNum(int64_t id) const;
    virtual std::vector<int64_t> pIDNums() const;
    virtual bool addPIDNum(int64_t id);
    virtual bool removePIDNum(int64_t id);
    virtual bool replacePIDNum(int64_t from, int64_t to);

    virtual bool hasPArt(const P_Art& p) const;
    virtual std::vector<std::shared_ptr<P_Art>> pArts(bool fill);
    virtual bool addPArt(P_Art& p);
    virtual bool removePArt(P_Art& p);
    virtual void removeAllPArt();
};

} // namespace common
} // namespace orv
