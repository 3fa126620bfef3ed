/*
 * Keeps one process-wide current keyboard source ID behind a mutex, and makes a fresh InputSource
 * for it on each request. Tests change or remove that ID through the static setter. Each
 * InputSource holds its own retained String copy of the ID from construction until destruction.
 */
#include "platform/cocoa/InputSource.h"

#include "platform/cocoa/Layout.h"

#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/String.h"

#include <mutex>

namespace cocoa
{

namespace
{

std::mutex sourceMutex;
bool haveSource = true;
std::string currentSourceID = "com.apple.keylayout.US";

} // namespace

void InputSource::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, InputSource, __sourceID);
}

InputSource::InputSource(const std::string& sourceID) : __sourceID(nullptr)
{
    // The source's own string, whoever asked for the source.
    OwnerScope frameworks(nullptr);
    __sourceID = retained(String::stringWithUTF8String(sourceID.c_str()));
}

InputSource::~InputSource()
{
    releaseAndClear(__sourceID);
}

InputSource* InputSource::copyCurrentKeyboardInputSource()
{
    std::lock_guard<std::mutex> lock(sourceMutex);
    if (!haveSource)
        return nullptr;
    return new InputSource(currentSourceID);
}

void InputSource::setCurrentKeyboardInputSourceID(const char* sourceID)
{
    std::lock_guard<std::mutex> lock(sourceMutex);
    // A null ID leaves no current source, so copyCurrentKeyboardInputSource answers null until
    // another ID is set.
    haveSource = sourceID != nullptr;
    currentSourceID = sourceID != nullptr ? sourceID : "";
}

} // namespace cocoa
