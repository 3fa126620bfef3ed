/*
 * Implements the annotator handle over a shared __IntAnnotatorData record. Creation, copying,
 * assignment, release, destruction and the name, activity and callback calls go through
 * AnnotatorRecord, the CountedRecord bound to the globals' annotator registry and
 * Dispatcher::takeAnnotator. Options and the host handle are read straight from the platform
 * annotator.
 */
#include "core/dispatch/Annotator.h"

#include "aip/dispatch/Annotator.h"
#include "core/plugin/CountedRecord.h"

namespace orv
{
namespace core
{

namespace
{
using AnnotatorRecord = CountedRecord<__IntAnnotatorData, &Globals::annotatorRegistry,
                                      &orv::aip::Dispatcher::takeAnnotator>;
}

// A new record starts with one reference and no host handle or platform annotator; its destructor
// deletes the platform annotator it holds.
__IntAnnotatorData::__IntAnnotatorData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntAnnotatorData::~__IntAnnotatorData()
{
    delete impl;
}

Annotator::Annotator() : __data(new __IntAnnotatorData()) {}

Annotator::Annotator(const std::string& name, const Callback& callback)
    : __data(new __IntAnnotatorData())
{
    // Without a globals record no host annotator is made, and the handle stays empty, as isEmpty
    // reports.
    if (orv::core::globals() == nullptr)
        return;
    orv::aip::Annotator* impl = new orv::aip::Annotator(name, callback.clone());
    AnnotatorRecord::adopt(__data, impl, impl->annotatorHandle());
}

Annotator::Annotator(const Annotator& other) : __data(other.__data)
{
    AnnotatorRecord::retain(__data);
}

Annotator::~Annotator()
{
    // Releases only while the globals record exists or once the record is no longer registered;
    // __data is cleared either way.
    if (orv::core::globals() != nullptr || AnnotatorRecord::unregistered(__data))
        __release();
    __data = nullptr;
}

void Annotator::__release()
{
    AnnotatorRecord::release(__data);
}

Annotator& Annotator::operator=(const Annotator& other)
{
    AnnotatorRecord::assign(__data, other.__data);
    return *this;
}

bool Annotator::operator==(const Annotator& other) const
{
    return AnnotatorRecord::equal(__data, other.__data);
}

bool Annotator::operator!=(const Annotator& other) const
{
    return !(*this == other);
}

void Annotator::destroy()
{
    AnnotatorRecord::destroy(__data);
}

AIAnnotatorHandle Annotator::aiAnnotatorHandle() const
{
    return __impl() != nullptr ? __impl()->annotatorHandle() : nullptr;
}

bool Annotator::isEmpty() const
{
    return __impl() == nullptr;
}

std::string Annotator::name() const
{
    return AnnotatorRecord::name(__data);
}

bool Annotator::active() const
{
    return AnnotatorRecord::active(__data);
}

void Annotator::setActive(bool active)
{
    // Goes through the virtual activate and deactivate, so a subclass that overrides them also
    // sees setActive.
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Annotator::activate()
{
    AnnotatorRecord::activate(__data);
}

void Annotator::deactivate()
{
    AnnotatorRecord::deactivate(__data);
}

Annotator::Options Annotator::options() const
{
    // Masks to the low three bits in both directions; e.g. setOptions with 0xF passes 7 to the
    // platform annotator.
    return static_cast<Options>(__impl() != nullptr ? (__impl()->options() & 7) : 0);
}

void Annotator::setOptions(Options options)
{
    if (__impl() != nullptr)
        __impl()->setOptions(static_cast<int32_t>(options) & 7);
}

Callback* Annotator::callback() const
{
    return AnnotatorRecord::callback(__data);
}

void Annotator::setCallback(const Callback& callback)
{
    AnnotatorRecord::setCallback(__data, callback);
}

orv::aip::Annotator* Annotator::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

} // namespace core
} // namespace orv
