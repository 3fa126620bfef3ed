// The message of an annotation pass: the host asks a registered annotator to draw over a
// document view, or to invalidate what it drew, in the areas the message lists.
#pragma once

#include "core/dispatch/Annotator.h"
#include "core/document/DocumentView.h"
#include "core/messages/Message.h"
#include "core/values/Rect.h"

#include <vector>

namespace orv
{
namespace core
{

class AnnotatorMessage : public Message
{
public:
    // Valid for the annotation types 20 and 30 with a raw record.
    AnnotatorMessage(const Annotator& annotator, MessageType type, void* rawMessage);
    ~AnnotatorMessage() override;

    // Null when the message is not valid.
    const Annotator* annotator() const;
    // The host's drawing context of the pass; null when the message carries none.
    void* context() const;
    // The document view drawn in (or to invalidate); null when the message is not valid.
    const DocumentView* docView() const;
    bool triggeredByDragScroll() const;
    bool showEdges() const;
    // The areas to draw, in the order the host lists them; null when not valid.
    const std::vector<Rect>* invalidationRects() const;
};

} // namespace core
} // namespace orv
