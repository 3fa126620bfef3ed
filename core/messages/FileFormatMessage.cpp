#include "core/messages/FileFormatMessage.h"

#include "aip/plugin/Runtime.h"
#include "core/plugin/Globals.h"
#include "core/messages/MessageData.h"
#include "platform/sdk/AIMessageRecords.h"

namespace orv
{
namespace core
{

class __IntFileFormatMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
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
    __data->valid = servesFileFormat(type) && rawMessage != nullptr &&
                    static_cast<const AIFileFormatMessage*>(rawMessage)->fileFormat != nullptr;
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
    const Globals* record = globals();
    if (!record || !record->inMessage)
        return nullptr;
    return static_cast<AIFileFormatMessage*>(data->rawMessage);
}

} // namespace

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

} // namespace core
} // namespace orv
