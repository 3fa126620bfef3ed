/*
 * Wraps a file-format message. The constructor makes sure the artboard-range suite is acquired and
 * copies the host's file format into private data, so fileFormat() stays usable afterwards. Every
 * other accessor goes through liveRecord. liveRecord hands back the host record only while the
 * message is valid and the plug-in globals say a message is being delivered. Outside that window,
 * reads return empty defaults and setFilePath does nothing.
 */
#include "core/messages/FileFormatMessage.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/document/Artboard.h"
#include "core/document/CurrentDocument.h"
#include "core/messages/MessageData.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "platform/sdk/AIMessageRecords.h"

namespace orv
{
namespace core
{

class __IntFileFormatMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
    FileFormat format;
};

namespace
{

bool servesFileFormat(MessageType type)
{
    return type == FileFormatGetParametersMessageType ||
           type == FileFormatSetParametersMessageType || type == FileFormatGoMessageType ||
           type == FileFormatCheckMessageType || type == FileFormatUpdateMessageType;
}

} // namespace

FileFormatMessage::FileFormatMessage(MessageType type, void* rawMessage)
    : Message(new __IntFileFormatMsgData(type, rawMessage))
{
    // The suite is acquired here, before any accessor runs, so that artboards() can read it back
    // through the global pointer.
    orv::aip::Suite::AcquireIfMissing(kAIArtboardRangeSuite, kAIArtboardRangeSuiteVersion,
                                      __orvplugin_sAIArtboardRange);
    // A record without a file format leaves the message invalid. So does any type other than the
    // five file-format operations listed in servesFileFormat.
    __data->valid = servesFileFormat(type) && rawMessage != nullptr &&
                    static_cast<const AIFileFormatMessage*>(rawMessage)->fileFormat != nullptr;
    if (__data->valid)
        static_cast<__IntFileFormatMsgData*>(__data)->format =
            FileFormat(static_cast<const AIFileFormatMessage*>(rawMessage)->fileFormat);
}

FileFormatMessage::~FileFormatMessage() {}

namespace
{

// The host's record while a dispatch is in progress; null otherwise, when the record may be
// gone.
AIFileFormatMessage* liveRecord(const __IntMsgData* data)
{
    if (!data->valid)
        return nullptr;
    // Without globals, or outside a delivery, the raw pointer may dangle, so it is not used.
    const Globals* record = globals();
    if (!record || !record->inMessage)
        return nullptr;
    return static_cast<AIFileFormatMessage*>(data->rawMessage);
}

} // namespace

const FileFormat* FileFormatMessage::fileFormat() const
{
    return __data->valid ? &static_cast<const __IntFileFormatMsgData*>(__data)->format : nullptr;
}

FileFormat::Options FileFormatMessage::operation() const
{
    const AIFileFormatMessage* host = liveRecord(__data);
    // Outside a delivery this answers NoOptions.
    return host ? __intFileFormatOptToPubFileFormatOpt(host->option) : FileFormat::NoOptions;
}

bool FileFormatMessage::extendedOperation() const
{
    const AIFileFormatMessage* host = liveRecord(__data);
    return host && host->extendedOption == 1;
}

std::string FileFormatMessage::filePath() const
{
    const AIFileFormatMessage* host = liveRecord(__data);
    return host ? aip::uStringToStdString(host->filePath.GetFullPath()) : std::string();
}

void FileFormatMessage::setFilePath(const std::string& path)
{
    AIFileFormatMessage* host = liveRecord(__data);
    if (host)
        host->filePath = ::ai::FilePath(aip::stdStringToUString(path));
}

void* FileFormatMessage::actionParam() const
{
    const AIFileFormatMessage* host = liveRecord(__data);
    return host ? host->actionParameters : nullptr;
}

std::vector<std::shared_ptr<Artboard>> FileFormatMessage::artboards() const
{
    std::vector<std::shared_ptr<Artboard>> found;
    const AIFileFormatMessage* host = liveRecord(__data);
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    const AIArtboardRangeSuite* ranges = __orvplugin_sAIArtboardRange;
    // Any missing piece yields an empty list rather than an error.
    if (!host || document == nullptr || ranges == nullptr || host->artboardRange == nullptr)
        return found;
    AIArtboardRangeIterator iterator = nullptr;
    // A failed Begin returns early, before there is an iterator to dispose.
    if (ranges->Begin(host->artboardRange, &iterator) != kNoErr || iterator == nullptr)
        return found;
    int32_t index = 0;
    // Walks until Next reports anything other than kNoErr. With a range of 0 and 2 and a document
    // holding one artboard, only artboard 0 is kept.
    while (ranges->Next(iterator, &index) == kNoErr)
    {
        if (index < 0)
            continue;
        // The artboard is handed from the unique_ptr to a shared_ptr, so the caller shares
        // ownership of each result.
        std::unique_ptr<Artboard> artboard = document->artboardAtIndex(static_cast<uint32_t>(index));
        if (artboard != nullptr)
            found.push_back(std::shared_ptr<Artboard>(artboard.release()));
    }
    ranges->DisposeIterator(iterator);
    return found;
}

} // namespace core
} // namespace orv
