// Behaviour of widgets that take plain text dropped on them: the potential-drop and drop
// callbacks, and the dropped text and point, which are meaningful only while the drop
// callback runs. The last widget a drop or potential drop reached is kept for the callbacks.
#pragma once

#include "aip/values/Point.h"
#include "utils/Callback.h"

#include <string>

namespace orv
{
namespace pui
{

class Widget;

class DroppableWidget
{
public:
    DroppableWidget();
    virtual ~DroppableWidget();

    virtual bool droppable() const;
    virtual void setDroppable(bool droppable);
    virtual utils::Callback* potentialDropCallback() const;
    // Takes ownership; deletes the previous callback unless it is the same.
    virtual void setPotentialDropCallback(utils::Callback* callback);
    virtual aip::Point potentialDropPoint() const;
    // A drag hovers at the point: records the widget, then, when it is enabled and has the
    // callback, runs it with the point held and the host's context pushed.
    virtual void potentialDrop(const aip::Point& point);
    virtual utils::Callback* dropCallback() const;
    virtual void setDropCallback(utils::Callback* callback);
    virtual std::string droppedData() const;
    virtual aip::Point droppedPoint() const;
    // Text dropped at the point: as potentialDrop, with the text and point held while the
    // drop callback runs.
    virtual void drop(const std::string& data, const aip::Point& point);

    static Widget* lastDropWidget();
    static Widget* lastPotentialDropWidget();
    // A widget that goes is forgotten as the last drop target.
    static void __forgetWidget(const Widget* widget);

protected:
    bool __droppable;
    aip::Point __potentialDropPoint;
    bool __potentialDropRunning;
    utils::Callback* __potentialDropCallback;
    std::string __droppedData;
    aip::Point __droppedPoint;
    bool __dropRunning;
    utils::Callback* __dropCallback;

    static Widget* __lastPotentialDropWidget;
    static Widget* __lastDropWidget;
};

} // namespace pui
} // namespace orv
