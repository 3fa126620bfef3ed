// The public handle of an artboard of the current document, named by its index in the
// document's artboard list: it means whatever artboard the document keeps at that index. All
// handles on one index share one counted record (__IntArtboardData) found again through the
// artboard registry of the globals record. Changes are written back into the document.
// Main thread only.
#pragma once

#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class Artboard;
}

namespace core
{

class Art;

class __IntArtboardData
{
public:
    __IntArtboardData();
    virtual ~__IntArtboardData();

    int32_t refCount;
    // kNoArtboardIndex (-2) while the record names no artboard.
    int32_t handle;
    orv::aip::Artboard* impl;

private:
    __IntArtboardData(const __IntArtboardData&) = delete;
    __IntArtboardData& operator=(const __IntArtboardData&) = delete;
};

class Artboard
{
public:
    // An empty handle.
    Artboard();
    Artboard(const Artboard& other);
    virtual ~Artboard();

    virtual Artboard& operator=(const Artboard& other);
    virtual bool isEmpty() const;
    // Whether the document keeps an artboard at the index.
    virtual bool valid() const;
    virtual bool dispose();
    virtual bool operator==(const Artboard& other) const;
    virtual bool operator!=(const Artboard& other) const;
    virtual ArtboardRect bounds() const;
    virtual void setBounds(const ArtboardRect& bounds);
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(const ArtboardPoint& origin);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual bool active() const;
    // The art of every layer that lies on the artboard: groups are looked into, other art is
    // listed whole; in layer order, depth first.
    virtual std::vector<std::shared_ptr<Art>> allArtObjects() const;

private:
    friend orv::aip::Artboard* __accessImpl(const Artboard& artboard);
    friend Artboard __accessCtor(orv::aip::Artboard*& artboard);

    // Takes over the caller's host-side artboard, or joins the record of its index.
    explicit Artboard(orv::aip::Artboard*& artboard);
    orv::aip::Artboard* __impl() const;

    __IntArtboardData* __data;
};

orv::aip::Artboard* __accessImpl(const Artboard& artboard);
Artboard __accessCtor(orv::aip::Artboard*& artboard);

} // namespace core
} // namespace orv
