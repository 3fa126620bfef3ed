// The base of the data a concrete widget class keeps in its widget record (its rows, its
// flyout state …). Two public classes may stand for one platform widget kind (a flyout and a
// popup menu, a list view and a tree view); a handle of one given the other's record finds
// through this base that the data is not its own, and answers as an empty handle.
#pragma once

namespace orv
{
namespace core
{

class __IntWidgetExtra
{
public:
    virtual ~__IntWidgetExtra() {}
};

} // namespace core
} // namespace orv
