/*
 * Implements the artboard handle over a counted record that SharedRecord finds again through the
 * artboard registry of the globals record. Constructors, copy, assignment and the destructor only
 * retain, bind, assign or drop that record. Every query reaches the host-side artboard through
 * __impl and answers a default value when the record holds none. allArtObjects walks the current
 * document's layers through CurrentDocument and Layer, and uses the local collect recursion to
 * list art whose no-stroke bounds overlap this artboard's bounds.
 */
#include "core/document/Artboard.h"

#include "aip/document/Artboard.h"
#include "core/document/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

using HostArtboard = orv::aip::Artboard;
using ArtboardRecord = SharedRecord<__IntArtboardData, &Globals::artboardRegistry>;

// A fresh record counts one reference, the handle that made it, and names no artboard and no
// host-side object.
__IntArtboardData::__IntArtboardData() : refCount(1), handle(kNoArtboardIndex), impl(nullptr) {}

__IntArtboardData::~__IntArtboardData()
{
    // The record owns the host-side artboard, so destroying the record deletes it.
    delete impl;
}

// Even an empty handle gets its own record, so __data is not null after construction.
Artboard::Artboard() : __data(new __IntArtboardData()) {}

Artboard::Artboard(const Artboard& other) : __data(other.__data)
{
    // Copies share the record and raise its count instead of copying the host-side artboard.
    ArtboardRecord::retain(__data);
}

Artboard::Artboard(HostArtboard*& artboard) : __data(new __IntArtboardData())
{
    // Without the globals record, which holds the registry, or with a null artboard, the handle
    // stays empty on its fresh record.
    if (globals() == nullptr || artboard == nullptr)
        return;
    // The registry key is the host artboard's own artboardID.
    ArtboardRecord::bindOrJoin(__data, artboard, artboard->artboardID());
}

Artboard::~Artboard()
{
    ArtboardRecord::drop(__data);
}

Artboard& Artboard::operator=(const Artboard& other)
{
    ArtboardRecord::assign(__data, other.__data);
    return *this;
}

HostArtboard* Artboard::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

HostArtboard* __accessImpl(const Artboard& artboard)
{
    return artboard.__impl();
}

Artboard __accessCtor(HostArtboard*& artboard)
{
    return Artboard(artboard);
}

bool Artboard::isEmpty() const
{
    return __impl() == nullptr;
}

bool Artboard::valid() const
{
    if (__impl() == nullptr)
        return false;
    std::unique_ptr<::ai::ArtboardProperties> properties(__impl()->properties());
    // The properties object is owned here and freed on return; an artboard whose properties are
    // missing or empty counts as invalid.
    return properties != nullptr && !properties->IsEmpty();
}

bool Artboard::dispose()
{
    return __impl() != nullptr && __impl()->dispose();
}

bool Artboard::operator==(const Artboard& other) const
{
    // Handles without a record equal only each other; a bound handle and an empty one are unequal,
    // two empty ones are equal.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__impl() != nullptr && other.__impl() != nullptr)
        return __impl()->sameAs(other.__impl());
    return __impl() == nullptr && other.__impl() == nullptr;
}

bool Artboard::operator!=(const Artboard& other) const
{
    return !(*this == other);
}

ArtboardRect Artboard::bounds() const
{
    // An empty handle answers a default rectangle; the setters below silently do nothing for it.
    return __impl() != nullptr ? __accessCtor(__impl()->bounds()) : ArtboardRect();
}

void Artboard::setBounds(const ArtboardRect& bounds)
{
    if (__impl() != nullptr)
        __impl()->setBounds(*__accessImpl(bounds));
}

ArtboardPoint Artboard::rulerOrigin() const
{
    return __impl() != nullptr ? __accessCtor(__impl()->rulerOrigin()) : ArtboardPoint();
}

void Artboard::setRulerOrigin(const ArtboardPoint& origin)
{
    if (__impl() != nullptr)
        __impl()->setRulerOrigin(*__accessImpl(origin));
}

std::string Artboard::name() const
{
    return __impl() != nullptr ? __impl()->name() : std::string();
}

void Artboard::setName(const std::string& name)
{
    if (__impl() != nullptr)
        __impl()->setName(name);
}

bool Artboard::active() const
{
    return __impl() != nullptr && __impl()->active();
}

namespace
{
// Appends the art when it lies on the artboard; a group is looked into instead.
void collect(const Art& art, const ArtboardRect& bounds, std::vector<std::shared_ptr<Art>>& out)
{
    // A group whose no-stroke bounds miss the artboard is skipped together with everything inside
    // it.
    if (!art.noStrokeBounds().overlaps(bounds))
        return;
    if (art.artType() != GroupArtType)
    {
        out.push_back(std::make_shared<Art>(art));
        return;
    }
    std::unique_ptr<Art> first = art.firstChild();
    if (first == nullptr)
        return;
    // The iterator starts on the first child and walks its siblings; each child is handed to
    // collect through a new handle, so recursion depth follows group nesting.
    for (Art::Iterator it = first->begin(); !it.atEnd(); ++it)
        collect(*it.art(), bounds, out);
}
} // namespace

std::vector<std::shared_ptr<Art>> Artboard::allArtObjects() const
{
    std::vector<std::shared_ptr<Art>> out;
    Illustrator* app = Illustrator::instance();
    // No application instance or no front document gives an empty list.
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    if (__impl() == nullptr || document == nullptr)
        return out;
    // The artboard's bounds are read once and shared by the whole walk.
    const ArtboardRect bounds = this->bounds();
    const uint32_t count = document->layerCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> layer = document->layerAtIndex(i);
        std::unique_ptr<Art> group = layer != nullptr ? layer->group() : nullptr;
        if (group != nullptr)
            collect(*group, bounds, out);
    }
    return out;
}

} // namespace core
} // namespace orv
