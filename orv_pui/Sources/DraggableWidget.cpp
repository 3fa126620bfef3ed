/*
 * Stores the draggable flag, false from construction, and the drag text; each accessor reads or
 * writes one field, with no check and no side effect.
 */
#include "orv_pui/Sources/DraggableWidget.h"

namespace orv
{
namespace pui
{

DraggableWidget::DraggableWidget() : __draggable(false) {}

DraggableWidget::~DraggableWidget() {}

bool DraggableWidget::draggable() const
{
    return __draggable;
}

void DraggableWidget::setDraggable(bool draggable)
{
    __draggable = draggable;
}

std::string DraggableWidget::dragData() const
{
    return __dragData;
}

void DraggableWidget::setDragData(const std::string& data)
{
    __dragData = data;
}

} // namespace pui
} // namespace orv
