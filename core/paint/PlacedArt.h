// The placed facet of an art handle (Art::placed()): art that links or embeds an outside file.
// It places new files, reads and sets the file, the placement matrix, the bounds of the
// contents and how the contents fit them. Geometry is in the document's scale. Without
// host art every operation gives its neutral result (false, 0, "", the identity, an empty
// rectangle) and asks the host nothing; the host answers for art of another kind.
#pragma once

#include "core/values/ArtboardRect.h"
#include "core/values/BoundsPinPointType.h"
#include "core/values/TransformMatrix.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class Art;

class PlacedArt
{
public:
    // The host's place requests 1, 2, 3, 5 and 6; the host gives them their meaning.
    enum PlaceMode : int32_t
    {
        PlaceModeNew = 10,
        PlaceModeReplace = 20,
        PlaceModeReplaceAsked = 30,
        PlaceModeReplaceKeepingSize = 50,
        PlaceModeReplaceKeepingTransform = 60
    };

    // How the file's contents fit the placed bounds.
    enum PlaceMethod : int32_t
    {
        PlaceMethodAsIs = 10,
        PlaceMethodFit = 20,
        PlaceMethodFill = 30,
        PlaceMethodFitProportionally = 40,
        PlaceMethodFillProportionally = 50
    };

    enum PlacedType : int32_t
    {
        PlacedTypeUnknown = 0,
        PlacedTypeLinked = 10,
        PlacedTypeEmbedded = 20
    };

    // record: the art's shared record (an __IntArtData).
    explicit PlacedArt(void* record);
    ~PlacedArt();

    // Places the file (none for an empty path) by the mode, relative to the prep art when
    // given, linked when link is true; on success art becomes a handle on the new art.
    static bool Create(PlaceMode mode, const std::string& path, bool link, const Art* prep,
                       Art& art);

    PlacedType placedType() const;
    std::string filePath() const;
    // Only a file that exists is taken.
    void setFilePath(const std::string& path);
    TransformMatrix matrix() const;
    void setMatrix(const TransformMatrix& matrix);
    ArtboardRect bounds() const;
    void setBounds(const ArtboardRect& bounds);
    // The method, the pin point the contents align to and whether they are clipped to the
    // bounds. A method the host does not know gives false with nothing written; a pin point
    // it does not know gives false with only the method written.
    bool options(PlaceMethod& method, BoundsPinPointType& alignment, bool& clip) const;
    // An unknown method or pin point changes nothing.
    void setOptions(PlaceMethod method, BoundsPinPointType alignment, bool clip);

private:
    PlacedArt(const PlacedArt&) = delete;
    PlacedArt& operator=(const PlacedArt&) = delete;

    void* __record;
};

} // namespace core
} // namespace orv
