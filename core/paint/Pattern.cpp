/*
 * Implements the pattern handle on a counted record shared through the globals' pattern registry.
 * Copying, assigning and destroying go through the shared-record retain, assign and drop helpers,
 * and the protected constructor binds a host-side object into a record or joins one already
 * registered for its pattern. Each query and setter forwards to the record's host-side object and
 * gives a neutral result (false, null, empty, zero) when there is none. Only dispose changes the
 * registry directly.
 */
#include "core/paint/Pattern.h"

#include "aip/document/Art.h"
#include "aip/paint/Pattern.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/document/Art.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

using HostPattern = orv::aip::Pattern;
using PatternRecord = SharedRecord<__IntPatternData, &Globals::patternRegistry>;

aip::Pattern* __accessImpl(const Pattern& pattern)
{
    return pattern._impl();
}

Pattern __accessCtor(aip::Pattern*& pattern)
{
    return Pattern(pattern);
}

__IntPatternData::__IntPatternData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntPatternData::~__IntPatternData()
{
    delete impl;
}

Pattern::Pattern() : __data(new __IntPatternData()) {}

// Shares the other handle's record and raises its count; an other without a record gets a fresh
// empty record instead, so __data is set either way.
Pattern::Pattern(const Pattern& other)
    : __data(other.__data != nullptr ? other.__data : new __IntPatternData())
{
    if (other.__data != nullptr)
        PatternRecord::retain(__data);
}

// Without globals, an object or a host pattern, the fresh empty record stays. Otherwise the
// pattern suite is acquired first, since isBeingEdited and setBeingEdited call it directly.
Pattern::Pattern(HostPattern*& pattern) : __data(new __IntPatternData())
{
    if (globals() == nullptr || pattern == nullptr || pattern->patternHandle() == nullptr)
        return;
    orv::aip::Suite::AcquireIfMissing(kAIPatternSuite, kAIPatternSuiteVersion,
                                      __orvplugin_sAIPattern);
    PatternRecord::bindOrJoin(__data, pattern, pattern->patternHandle());
}

// Gives up this handle's share of the record.
Pattern::~Pattern()
{
    PatternRecord::drop(__data);
}

std::unique_ptr<Pattern> Pattern::create()
{
    HostPattern* made = HostPattern::create();
    if (made == nullptr || made->patternHandle() == nullptr)
    {
        delete made;
        return std::unique_ptr<Pattern>(new Pattern());
    }
    std::unique_ptr<Pattern> handle(new Pattern(made));
    // When the constructor joined a registered record it cleared made, so this delete does
    // nothing; when it left the handle empty, made is still owned here.
    if (handle->__data->impl != made)
        delete made; // the handle could not take it (no plug-in object)
    return handle;
}

HostPattern* Pattern::_impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

Pattern& Pattern::operator=(const Pattern& other)
{
    PatternRecord::assign(__data, other.__data);
    return *this;
}

bool Pattern::dispose()
{
    // Returns false when empty or when the host refuses. The host-side object stays in the record,
    // so isEmpty still reports false afterwards.
    if (_impl() == nullptr || !_impl()->dispose())
        return false;
    // The host may hand the gone pattern's handle out again for a new one: the record leaves
    // the registry now, so that a handle on the new one is not bound to this record.
    Globals* g = globals();
    if (g != nullptr && record::bound(__data->handle))
    {
        g->patternRegistry.erase(__data->handle);
        __data->handle = nullptr;
    }
    return true;
}

AIPatternHandle Pattern::aiPatternHandle() const
{
    return _impl() != nullptr ? _impl()->patternHandle() : nullptr;
}

bool Pattern::isEmpty() const
{
    return _impl() == nullptr;
}

bool Pattern::valid() const
{
    return _impl() != nullptr && _impl()->valid();
}

Pattern::Type Pattern::patternType() const
{
    const int32_t type = _impl() != nullptr ? _impl()->patternType() : 0;
    // Any other host value, such as 40, reads as 0.
    return type == PlainPatternType || type == SymbolPatternType || type == BrushPatternType
               ? static_cast<Type>(type)
               : static_cast<Type>(0);
}

bool Pattern::operator==(const Pattern& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data == other.__data)
        return true;
    // Two records that both lack a host-side object count as equal.
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    // Compares this object's live handle with the handle the other record was registered under.
    return __data->impl->patternHandle() == other.__data->handle;
}

bool Pattern::operator!=(const Pattern& other) const
{
    return !(*this == other);
}

std::unique_ptr<Art> Pattern::sourceArt() const
{
    orv::aip::Art* art = _impl() != nullptr ? _impl()->sourceArt() : nullptr;
    if (art == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(__accessCtor(art)));
}

void Pattern::setSourceArt(const Art& art)
{
    if (_impl() != nullptr)
        _impl()->setSourceArt(__accessImpl(art));
}

std::string Pattern::name() const
{
    return _impl() != nullptr ? _impl()->name() : std::string();
}

void Pattern::setName(const std::string& name)
{
    if (_impl() != nullptr)
        _impl()->setName(name);
}

ArtboardRect Pattern::bounds() const
{
    return _impl() != nullptr ? __accessCtor(_impl()->bounds()) : ArtboardRect();
}

bool Pattern::isBeingEdited() const
{
    AIPatternHandle handle = aiPatternHandle();
    // The host gets the address of a local copy of the handle and a null second argument.
    return handle != nullptr && __orvplugin_sAIPattern != nullptr &&
           __orvplugin_sAIPattern->PatternIsBeingEdited(&handle, nullptr) != 0;
}

bool Pattern::setBeingEdited(const Art*)
{
    AIPatternHandle handle = aiPatternHandle();
    // True only when the host returns kNoErr.
    return handle != nullptr && __orvplugin_sAIPattern != nullptr &&
           __orvplugin_sAIPattern->EnterPatternEditMode(handle) == kNoErr;
}

} // namespace core
} // namespace orv
