/*
 * Wraps a host-side persistent matrix in the PrefData handle. The value constructor creates a new
 * matrix and adopts it. The getter and setter look up the held data as a matrix on every call, so
 * a handle holding another kind of value reads the default and refuses writes.
 */
#include "core/prefs/TransformMatrixPref.h"

#include "aip/prefs/PersistentMatrix.h"
#include "aip/values/TransformMatrix.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

TransformMatrixPref::TransformMatrixPref() : PrefData() {}

TransformMatrixPref::TransformMatrixPref(const TransformMatrixPref& other) : PrefData(other) {}

TransformMatrixPref::TransformMatrixPref(const TransformMatrix& value, const std::string& key)
    : PrefData()
{
    // Without plug-in globals nothing is adopted and the handle stays empty.
    if (globals() != nullptr)
        __adoptNew(new aip::PersistentMatrix(*__accessImpl(value), key));
}

TransformMatrixPref::~TransformMatrixPref() {}

TransformMatrixPref* TransformMatrixPref::clone() const
{
    return new TransformMatrixPref(*this);
}

TransformMatrixPref& TransformMatrixPref::operator=(const TransformMatrixPref& other)
{
    PrefData::operator=(other);
    return *this;
}

TransformMatrix TransformMatrixPref::transformMatrix() const
{
    // __dataAs gives null both for an empty handle and for data of another kind; either way the
    // default matrix comes back.
    aip::PersistentMatrix* data = __dataAs<aip::PersistentMatrix>();
    return data != nullptr ? __accessCtor(data->matrix()) : TransformMatrix();
}

bool TransformMatrixPref::setTransformMatrix(const TransformMatrix& value)
{
    aip::PersistentMatrix* data = __dataAs<aip::PersistentMatrix>();
    // The host's own answer to setMatrix is passed through as the result.
    return data != nullptr && data->setMatrix(*__accessImpl(value));
}

} // namespace core
} // namespace orv
