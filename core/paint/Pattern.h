// The public handle of a pattern: a tile of source art, a resource of the host's documents
// used as paint. Symbol (Symbol.h) derives from it, since the host knows symbols by the same
// kind of handle. All handles on one host pattern, pattern and symbol handles alike, share
// one counted record (__IntPatternData) found again through the pattern registry of the
// globals record; the record owns the host-side object, never the host pattern.
#pragma once

#include "core/values/ArtboardRect.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class Pattern;
}

namespace core
{

class Art;
class Pattern;

// The host-side pattern behind a handle (null for an empty one), and a handle made from a
// host-side pattern under the registry rules (see Pattern(aip::Pattern*&)).
aip::Pattern* __accessImpl(const Pattern& pattern);
Pattern __accessCtor(aip::Pattern*& pattern);

// The record all pattern and symbol handles on one host pattern share. Its host-side object
// is a plain pattern or a symbol object; a symbol handle that joins a record made by a pattern
// handle gives it its symbol object, so both kinds of handle work on it.
class __IntPatternData
{
public:
    __IntPatternData();
    virtual ~__IntPatternData();

    int32_t refCount;
    void* handle;
    orv::aip::Pattern* impl;

private:
    __IntPatternData(const __IntPatternData&) = delete;
    __IntPatternData& operator=(const __IntPatternData&) = delete;
};

class Pattern
{
public:
    // The kind of pattern resource.
    enum Type : int32_t
    {
        PlainPatternType = 10,
        SymbolPatternType = 20,
        BrushPatternType = 30
    };

    // An empty handle.
    Pattern();
    Pattern(const Pattern& other);
    virtual ~Pattern();

    // A handle on a new pattern of the current document; empty when the host makes none.
    static std::unique_ptr<Pattern> create();

    virtual Pattern& operator=(const Pattern& other);
    virtual bool dispose();
    virtual AIPatternHandle aiPatternHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    // 0 when empty or for a handle the host knows as none of the three kinds.
    virtual Type patternType() const;
    // The same host pattern (two empty handles are equal).
    virtual bool operator==(const Pattern& other) const;
    virtual bool operator!=(const Pattern& other) const;
    // A new handle on the source art; null without one.
    virtual std::unique_ptr<Art> sourceArt() const;
    // The pattern takes a copy of the art.
    virtual void setSourceArt(const Art& art);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual ArtboardRect bounds() const;
    // Whether the host's pattern editor works on this pattern.
    virtual bool isBeingEdited() const;
    // Opens the host's pattern editor on this pattern; the art is not used.
    virtual bool setBeingEdited(const Art* art);

protected:
    friend aip::Pattern* __accessImpl(const Pattern& pattern);
    friend Pattern __accessCtor(aip::Pattern*& pattern);

    // Takes over the caller's host-side object, or joins the record already registered for
    // its pattern (the caller's object is then deleted and its pointer cleared, unless a
    // symbol object upgrades a record that holds a plain pattern). Without the plug-in object
    // or a pattern the handle stays empty and the object stays the caller's.
    explicit Pattern(orv::aip::Pattern*& pattern);
    orv::aip::Pattern* _impl() const;

    __IntPatternData* __data;
};

} // namespace core
} // namespace orv
