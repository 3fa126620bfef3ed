// The work of one trim or extend of a path: where the user pointed (not owned), and copies of
// the crossings chosen before and after it (owned). deleteOrAddPoints splits the path at the
// chosen crossings and, when asked, removes the piece between them, leaving a second path for
// a piece cut out of the middle.
#pragma once

namespace orv
{
namespace aip
{

class Art;
class HitData;

class __TrimData
{
public:
    explicit __TrimData(HitData* hit);
    virtual ~__TrimData();

    // Adds the split points; with del, removes the piece. A piece cut out of the middle leaves
    // the path's start as a new art (the caller's), placed above the path, in out.
    void deleteOrAddPoints(bool del, Art*& out);

    HitData* hit;
    HitData* before;
    HitData* after;

private:
    __TrimData(const __TrimData&) = delete;
    __TrimData& operator=(const __TrimData&) = delete;
};

} // namespace aip
} // namespace orv
