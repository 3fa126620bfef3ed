// The plug-in group facet of an art handle (Art::customArt()): the edit art a plug-in fills,
// the result art the host shows, and the marks of the plug-in group. It works on whatever art
// its record holds at the moment and answers null, false or nothing when the record holds no
// art. It lives as long as its record: use it only while a handle on the art exists.
#pragma once

#include <memory>

namespace orv
{
namespace core
{

class Art;
class __IntArtData;

class CustomArt
{
public:
    explicit CustomArt(__IntArtData* record);
    ~CustomArt();

    // New handles on the plug-in group's edit art and result art; null for other art.
    std::unique_ptr<Art> editableArt() const;
    std::unique_ptr<Art> viewableArt() const;
    void markDirty();
    void markClean();
    void silenceNextUpdate();
    bool canBeClipMask() const;
    void setCanBeClipMask(bool canBeClipMask);

private:
    CustomArt(const CustomArt&) = delete;
    CustomArt& operator=(const CustomArt&) = delete;

    __IntArtData* __record;
};

} // namespace core
} // namespace orv
