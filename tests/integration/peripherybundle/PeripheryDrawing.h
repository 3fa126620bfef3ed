// The periphery plug-in's own drawing format: a text file that keeps a document's top-level
// layers (title, visible, locked, printed) and the paths directly in them (closed or open,
// each point's anchor, handles and corner flag), top first. Reading and writing need nothing
// of the framework, so that the reader can be fuzzed on its own.
//
//   periphery-drawing 1
//   layer <visible 0|1> <locked 0|1> <printed 0|1> "<title>"
//   path <closed 0|1> <point count>
//   point <anchor x> <anchor y> <in x> <in y> <out x> <out y> <corner 0|1>
//   end
//
// Titles are quoted, with \\ and \" the only escapes. Numbers are finite and within
// kCoordinateLimit of 0; a file holds at most kMostLayers layers, a layer kMostPaths paths, a
// path from 1 to kMostPoints points. Anything else is refused with the line it went wrong on,
// and nothing is made of a file that is refused.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace periphery
{

struct DrawingPoint
{
    double anchorX = 0, anchorY = 0, inX = 0, inY = 0, outX = 0, outY = 0;
    bool corner = true;
    bool operator==(const DrawingPoint& other) const;
};

struct DrawingPath
{
    bool closed = false;
    std::vector<DrawingPoint> points;
    bool operator==(const DrawingPath& other) const;
};

struct DrawingLayer
{
    std::string title;
    bool visible = true;
    bool locked = false;
    bool printed = true;
    std::vector<DrawingPath> paths;
    bool operator==(const DrawingLayer& other) const;
};

struct Drawing
{
    std::vector<DrawingLayer> layers;
    bool operator==(const Drawing& other) const { return layers == other.layers; }
};

constexpr double kCoordinateLimit = 16384.0 * 1024.0;
constexpr size_t kMostLayers = 1000;
constexpr size_t kMostPaths = 10000;
constexpr size_t kMostPoints = 32000;
constexpr size_t kMostTitleBytes = 255;
constexpr size_t kMostFileBytes = 16 * 1024 * 1024;

// False, with the reason and its line in error and drawing untouched, for a text that is not
// a whole drawing of this format.
bool readDrawing(const std::string& text, Drawing& drawing, std::string& error);
// The text of the drawing, numbers written so that they read back exactly; false, with the
// reason in error, for a drawing the format cannot hold (a title with a control character or
// too long, a path without points, numbers or counts beyond the limits).
bool writeDrawing(const Drawing& drawing, std::string& text, std::string& error);

} // namespace periphery
