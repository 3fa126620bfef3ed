/*
 * Builds an annotation-pass message by copying what it needs out of the host's annotator record at
 * construction: the drawing port, the document view, two flags and the invalidation rectangles.
 * The copies sit in a private data object. Each accessor checks the valid flag first and returns
 * null or false for an invalid message, so no accessor reads the host record later.
 */
#include "core/messages/AnnotatorMessage.h"

#include "aip/values/Rect.h"
#include "core/messages/MessageData.h"
#include "platform/sdk/AIAnnotator.h"

namespace orv
{
namespace core
{

class __IntAnnotatorMsgData : public __IntMsgData
{
public:
    __IntAnnotatorMsgData(const Annotator& annotator_, MessageType type, void* rawMessage)
        : __IntMsgData(type, rawMessage), annotator(annotator_)
    {
    }

    Annotator annotator;
    void* context = nullptr;
    DocumentView docView;
    bool triggeredByDragScroll = false;
    bool showEdges = false;
    std::vector<Rect> invalidationRects;
};

namespace
{

const __IntAnnotatorMsgData* annotatorData(const __IntMsgData* data)
{
    return static_cast<const __IntAnnotatorMsgData*>(data);
}

} // namespace

AnnotatorMessage::AnnotatorMessage(const Annotator& annotator, MessageType type, void* rawMessage)
    : Message(new __IntAnnotatorMsgData(annotator, type, rawMessage))
{
    // Any other type, or no record, returns before valid is set. The message stays invalid, with
    // all fields at their defaults.
    if ((type != AnnotationDrawMessageType && type != AnnotationInvalidateMessageType) ||
        !rawMessage)
        return;
    __IntAnnotatorMsgData* data = static_cast<__IntAnnotatorMsgData*>(__data);
    const AIAnnotatorMessage* host = static_cast<const AIAnnotatorMessage*>(rawMessage);
    data->context = host->port;
    // The handle shares the record of every other handle on the view.
    if (host->view != nullptr)
        data->docView = DocumentView(host->view);
    data->triggeredByDragScroll = host->triggeredByDragScroll != 0;
    data->showEdges = host->showEdges != 0;
    // A null rectangle array is skipped, whatever the count says.
    if (host->invalidationRects)
    {
        for (int32_t i = 0; i < host->invalidationRectCount; ++i)
        {
            const AIRealRect& r = host->invalidationRects[i];
            // The host gives edges, but Rect takes an origin and a size. So left 10, right 40, top
            // 5 and bottom 25 become width 30 and height 20.
            data->invalidationRects.push_back(
                __accessCtor(aip::Rect(r.left, r.top, r.right - r.left, r.bottom - r.top)));
        }
    }
    data->valid = true;
}

AnnotatorMessage::~AnnotatorMessage() {}

const Annotator* AnnotatorMessage::annotator() const
{
    return __data->valid ? &annotatorData(__data)->annotator : nullptr;
}

void* AnnotatorMessage::context() const
{
    return __data->valid ? annotatorData(__data)->context : nullptr;
}

const DocumentView* AnnotatorMessage::docView() const
{
    return __data->valid ? &annotatorData(__data)->docView : nullptr;
}

bool AnnotatorMessage::triggeredByDragScroll() const
{
    return __data->valid && annotatorData(__data)->triggeredByDragScroll;
}

bool AnnotatorMessage::showEdges() const
{
    return __data->valid && annotatorData(__data)->showEdges;
}

const std::vector<Rect>* AnnotatorMessage::invalidationRects() const
{
    return __data->valid ? &annotatorData(__data)->invalidationRects : nullptr;
}

} // namespace core
} // namespace orv
