// Behaviour of widgets that can be dragged from as a source of plain text: whether they may be
// dragged and the text a drag carries. The drag session itself is the concrete widget's.
#pragma once

#include <string>

namespace orv
{
namespace pui
{

class DraggableWidget
{
public:
    DraggableWidget();
    virtual ~DraggableWidget();

    virtual bool draggable() const;
    virtual void setDraggable(bool draggable);
    virtual std::string dragData() const;
    virtual void setDragData(const std::string& data);

protected:
    bool __draggable;
    std::string __dragData;
};

} // namespace pui
} // namespace orv
