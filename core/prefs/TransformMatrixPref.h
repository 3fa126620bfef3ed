// A preference value holding a transform matrix, stored as a JSON object with "__a", "__b",
// "__c", "__d", "__tx" and "__ty" (public kind code 230).
//
// The value constructor makes a new free-standing value named by the key; a container
// stores it with addMember, pushElement or insertElement. An empty handle, or one whose
// record holds a value of another kind (after an assignment through PrefData), reads the
// default and refuses every write.
#pragma once

#include "core/prefs/PrefData.h"
#include "core/values/TransformMatrix.h"

#include <string>

namespace orv
{
namespace core
{

class TransformMatrixPref : public PrefData
{
public:
    // An empty handle.
    TransformMatrixPref();
    TransformMatrixPref(const TransformMatrixPref& other);
    TransformMatrixPref(const TransformMatrix& value, const std::string& key);
    ~TransformMatrixPref() override;

    TransformMatrixPref* clone() const override;
    using PrefData::operator=;
    virtual TransformMatrixPref& operator=(const TransformMatrixPref& other);

    virtual TransformMatrix transformMatrix() const;
    virtual bool setTransformMatrix(const TransformMatrix& value);
};

} // namespace core
} // namespace orv
