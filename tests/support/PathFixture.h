// Paths made straight in the simulated host's model for the tests of path geometry: points
// given in artwork coordinates with the vertical axis down, as the framework sees them.
#pragma once

#include "support/DocumentModelFixture.h"

#include "core/document/Art.h"
#include "core/paint/PathArt.h"

#include <vector>

namespace orv
{
namespace core
{
namespace test
{

class PathTest : public DocumentModelTest
{
protected:
    struct Point
    {
        double x, y;
    };
    // One segment point: the anchor and its in and out handles (artwork coordinates, y down).
    struct Seg
    {
        Point anchor, in, out;
    };

    static Seg corner(double x, double y) { return Seg{{x, y}, {x, y}, {x, y}}; }

    static AIPathSegment hostSegment(const Seg& s)
    {
        return AIPathSegment{{s.anchor.x, -s.anchor.y}, {s.in.x, -s.in.y}, {s.out.x, -s.out.y}, 0};
    }

    // A new path at the bottom of the container (null: the current layer's group).
    host::ArtRecord* path(const std::vector<Seg>& points, bool closed,
                          host::ArtRecord* container = nullptr)
    {
        host::ArtRecord* art = make(kAIArtTypePath, container);
        for (const Seg& s : points)
        {
            art->segments.push_back(hostSegment(s));
            art->segmentSelection.push_back(0);
        }
        art->closed = closed;
        return art;
    }

    host::ArtRecord* corners(const std::vector<Point>& anchors, bool closed,
                             host::ArtRecord* container = nullptr)
    {
        std::vector<Seg> points;
        for (const Point& p : anchors)
            points.push_back(corner(p.x, p.y));
        return path(points, closed, container);
    }

    // The anchors of the host path, y down.
    static std::vector<Point> anchors(const host::ArtRecord* art)
    {
        std::vector<Point> out;
        for (const AIPathSegment& s : art->segments)
            out.push_back({s.anchor.h, -s.anchor.v});
        return out;
    }

    static std::vector<double> xs(const host::ArtRecord* art)
    {
        std::vector<double> out;
        for (const Point& p : anchors(art))
            out.push_back(p.x);
        return out;
    }
};

} // namespace test
} // namespace core
} // namespace orv
