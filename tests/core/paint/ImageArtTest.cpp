// The placed, raster, mesh and opacity-mask facets of art over the simulated host's records.
#include "support/DocumentModelFixture.h"

#include "core/document/Art.h"
#include "core/paint/MaskArt.h"
#include "core/paint/MeshArt.h"
#include "core/paint/PlacedArt.h"
#include "core/paint/RasterArt.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIMask.h"
#include "platform/sdk/AIMesh.h"
#include "platform/sdk/AIPlaced.h"
#include "platform/sdk/AIRaster.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class ImageArtTest : public DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        // mkstemp replaces the XXXXXX with a unique name and creates the file, so each test has a
        // real path that exists; only the name is needed, so the descriptor is closed at once.
        char name[] = "/tmp/orv-placed-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        file = name;
        // The counts that calls() reads are collected only after this switch is turned on.
        host.faults().countCalls(true);
    }

    // The temporary file is removed before the base fixture tears down, so a failed test does not
    // leave it behind either.
    void TearDown() override
    {
        std::remove(file.c_str());
        DocumentModelTest::TearDown();
    }

    // Returns how many times the simulated host saw the named function of the given suite called,
    // which lets tests prove that a host call was skipped.
    int64_t calls(const char* suite, const char* function)
    {
        return host.faults().calls(suite, function);
    }

    std::string file;
};

TEST_F(ImageArtTest, PlacingFiles)
{
    Art placed;
    // Creating with PlaceModeNew and the flag true gives a linked placement of the temporary file.
    ASSERT_TRUE(PlacedArt::Create(PlacedArt::PlaceModeNew, file, true, nullptr, placed));
    EXPECT_EQ(placed.artType(), PlacedArtType);
    EXPECT_EQ(placed.placed()->filePath(), file);
    EXPECT_EQ(placed.placed()->placedType(), PlacedArt::PlacedTypeLinked);

    // A mode without a host request sends the plain placing request 0.
    Art embedded;
    // With the flag false the same file is embedded instead of linked, and the earlier placement
    // is passed as the art to work on.
    ASSERT_TRUE(PlacedArt::Create(PlacedArt::PlaceMode(40), file, false, &placed, embedded));
    EXPECT_EQ(embedded.placed()->placedType(), PlacedArt::PlacedTypeEmbedded);
    // The document records the mode of each placing request in order: 1 for the first creation and
    // 0 for the second.
    EXPECT_EQ(document->placeRequestModes, (std::vector<int32_t>{1, 0}));

    // An empty path sends no file at all, which a replacing request takes as keeping the file.
    Art replaced;
    // The earlier placement is both the target and the result, so the replaced art compares equal
    // to it and still names the original file.
    EXPECT_TRUE(PlacedArt::Create(PlacedArt::PlaceModeReplace, "", true, &placed, replaced));
    EXPECT_TRUE(replaced == placed);
    EXPECT_EQ(replaced.placed()->filePath(), file);
    Art untouched;
    // With no file and no existing art, a new placement fails and the output art stays empty.
    EXPECT_FALSE(PlacedArt::Create(PlacedArt::PlaceModeNew, "", true, nullptr, untouched));
    EXPECT_TRUE(untouched.isEmpty());

    // Only a file that exists is sent.
    placed.placed()->setFilePath(file + ".missing");
    EXPECT_EQ(calls(kAIPlacedSuite, "SetPlacedFilePath"), 0);
    // The path read back is still the temporary file, because the missing path was never sent to
    // the host.
    EXPECT_EQ(placed.placed()->filePath(), file);
}

TEST_F(ImageArtTest, PlacementOptionsMapPinPointsToColumns)
{
    // The raw host record is kept so the tests can check the exact values that setOptions and
    // setBounds write into it.
    host::ArtRecord* record = make(kAIArtTypePlaced, nullptr);
    Art art(record->handle());
    PlacedArt& placed = *art.placed();

    // Host alignments run down each column of three, left to right, as 3 * column + row: TopCenter
    // is column 1, row 0, so 3.
    placed.setOptions(PlacedArt::PlaceMethodFill, TopCenterPinPoint, true);
    EXPECT_EQ(record->placeMethod, 2);
    EXPECT_EQ(record->placeAlignment, 3) << "the top of the middle column";
    EXPECT_TRUE(record->placeClip);
    // An unknown method and pin point 0 are both refused before reaching the host, so the call
    // count stays at the single send above.
    placed.setOptions(PlacedArt::PlaceMethod(25), MidCenterPinPoint, false);
    placed.setOptions(PlacedArt::PlaceMethodFit, BoundsPinPointType(0), false);
    EXPECT_EQ(calls(kAIPlacedSuite, "SetPlaceOptions"), 1) << "unknown values send nothing";

    struct Case
    {
        int32_t alignment;
        BoundsPinPointType pin;
    };
    // For BottomRight the rule gives 3 * 2 + 2 = 8; each case rewrites only the alignment, so
    // method and clip still read back as Fill and true from the first setOptions.
    for (const Case& c :
         {Case{0, TopLeftPinPoint}, Case{1, MidLeftPinPoint}, Case{4, MidCenterPinPoint},
          Case{6, TopRightPinPoint}, Case{8, BottomRightPinPoint}})
    {
        record->placeAlignment = c.alignment;
        PlacedArt::PlaceMethod method = PlacedArt::PlaceMethodAsIs;
        BoundsPinPointType pin = TopLeftPinPoint;
        bool clip = false;
        ASSERT_TRUE(placed.options(method, pin, clip)) << c.alignment;
        EXPECT_EQ(pin, c.pin) << c.alignment;
        EXPECT_EQ(method, PlacedArt::PlaceMethodFill);
        EXPECT_TRUE(clip);
    }

    // A method the host does not know writes nothing; an alignment it does not know writes
    // only the method.
    PlacedArt::PlaceMethod method = PlacedArt::PlaceMethodAsIs;
    BoundsPinPointType pin = TopLeftPinPoint;
    bool clip = false;
    // Host method 7 has no match, so options returns false and leaves method as it was.
    record->placeMethod = 7;
    EXPECT_FALSE(placed.options(method, pin, clip));
    EXPECT_EQ(method, PlacedArt::PlaceMethodAsIs);
    // Host method 4 reads back as FillProportionally, but alignment 9 lies past the last pin code
    // 8, so the pin stays at its old value and the call still fails.
    record->placeMethod = 4;
    record->placeAlignment = 9;
    EXPECT_FALSE(placed.options(method, pin, clip));
    EXPECT_EQ(method, PlacedArt::PlaceMethodFillProportionally);
    EXPECT_EQ(pin, TopLeftPinPoint);

    placed.setMatrix(TransformMatrix(2, 0, 0, 2, 5, 6));
    EXPECT_EQ(placed.matrix(), TransformMatrix(2, 0, 0, 2, 5, 6));
    // The host stores the rectangle with y flipped, so a top of 2 is written as -2, and bounds()
    // flips it back to the same rectangle.
    placed.setBounds(ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)));
    EXPECT_EQ(record->placedBounds.left, 1);
    EXPECT_EQ(record->placedBounds.top, -2) << "artwork space points up";
    EXPECT_EQ(placed.bounds(), ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)));

    // Art of another kind: the host refuses and the neutral values come back.
    Art group(make(kAIArtTypeGroup, nullptr)->handle());
    EXPECT_EQ(group.placed()->placedType(), PlacedArt::PlacedTypeUnknown);
    EXPECT_EQ(group.placed()->filePath(), "");
    EXPECT_FALSE(group.placed()->options(method, pin, clip));
}

TEST_F(ImageArtTest, RasterRecordsAndColourSpaces)
{
    host::ArtRecord* record = make(kAIArtTypeRaster, nullptr);
    Art art(record->handle());
    RasterArt& raster = *art.raster();

    // Alpha and RGB are combined into one colour space value, which reaches the host as 0x11.
    const RasterArt::ColorSpace alphaRGB =
        RasterArt::ColorSpace(RasterArt::AlphaColorSpace | RasterArt::RGBColorSpace);
    // The size 10.5 by 3.4 becomes whole-pixel bounds from 0 to 11 across and 0 to 3 down, and
    // info() reads it back as Size(11, 3).
    raster.setInfo(RasterArt::Record(RasterArt::FlagHost2 | RasterArt::FlagHost8, Size(10.5, 3.4),
                                     32, 42, alphaRGB, alphaRGB));
    EXPECT_EQ(record->raster.flags, 2 | 8);
    EXPECT_EQ(record->raster.bounds.left, 0);
    EXPECT_EQ(record->raster.bounds.right, 11) << "halves round away from zero";
    EXPECT_EQ(record->raster.bounds.bottom, 3);
    EXPECT_EQ(record->raster.colorSpace, 0x11);
    EXPECT_EQ(record->raster.originalColorSpace, -1) << "the same space is sent as -1";
    EXPECT_EQ(raster.info(), RasterArt::Record(RasterArt::FlagHost2 | RasterArt::FlagHost8,
                                               Size(11, 3), 32, 42, alphaRGB, alphaRGB));

    // No colour space is sent as the host's kAIRasterNoColorSpace, while a grey source that
    // differs from it is sent as 0 rather than -1.
    raster.setInfo(RasterArt::Record(RasterArt::NoFlags, Size(1, 1), 8, 1, RasterArt::NoColorSpace,
                                     RasterArt::GrayColorSpace));
    EXPECT_EQ(record->raster.colorSpace, kAIRasterNoColorSpace);
    EXPECT_EQ(record->raster.originalColorSpace, 0);

    struct Case
    {
        int16_t host;
        RasterArt::ColorSpace space;
    };
    // Each case writes a raw host code and reads it back: 0 and 6 map to named spaces, 0x12 reads
    // back as 0x13, and 0x19 and 7 become unknown; source code 1 reads as RGB every time.
    for (const Case& c :
         {Case{0, RasterArt::GrayColorSpace}, Case{6, RasterArt::IndexedColorSpace},
          Case{0x12, RasterArt::ColorSpace(0x13)}, Case{0x19, RasterArt::UnknownColorSpace},
          Case{7, RasterArt::UnknownColorSpace}})
    {
        record->raster.colorSpace = c.host;
        record->raster.originalColorSpace = 1;
        EXPECT_EQ(raster.info().colorSpace, c.space) << c.host;
        EXPECT_EQ(raster.info().sourceColorSpace, RasterArt::RGBColorSpace);
    }

    raster.setOverprint(true);
    EXPECT_TRUE(raster.overprint());
    // colorized() reports both host flags, the additive one through its argument;
    // clearColorization turns both off.
    record->colorized = true;
    record->additiveColorization = true;
    bool additive = false;
    EXPECT_TRUE(raster.colorized(additive));
    EXPECT_TRUE(additive);
    raster.clearColorization();
    EXPECT_FALSE(raster.colorized(additive));
    EXPECT_FALSE(additive);

    // When IsColorized fails, colorized() returns false, and additive ends up false even though it
    // was set to true before the call.
    host.faults().failFunction(kAIRasterSuite, "IsColorized");
    additive = true;
    EXPECT_FALSE(raster.colorized(additive));
    EXPECT_FALSE(additive) << "cleared before asking";
    host.faults().failFunction(kAIRasterSuite, "GetRasterInfo");
    // A failed GetRasterInfo yields a default Record instead of partial values.
    EXPECT_EQ(raster.info(), RasterArt::Record());
}

TEST_F(ImageArtTest, CartesianMeshes)
{
    host::ArtRecord* record = make(kAIArtTypeMesh, nullptr);
    Art art(record->handle());
    MeshArt& mesh = *art.mesh();
    int i = -1, j = -1;
    // A new mesh record reads as polar, and cartesianSize then fails without asking the host,
    // leaving i at -1.
    EXPECT_EQ(mesh.meshType(), MeshArt::PolarMeshType);
    EXPECT_FALSE(mesh.cartesianSize(i, j));
    EXPECT_EQ(calls(kAIMeshSuite, "GetSize"), 0) << "a polar mesh is not asked for its counts";
    EXPECT_EQ(i, -1);

    // Zero cells in one direction is refused; a 4 by 3 request switches the mesh to cartesian and
    // the same counts read back.
    EXPECT_FALSE(mesh.createCartesian(0, 3));
    ASSERT_TRUE(mesh.createCartesian(4, 3));
    EXPECT_EQ(mesh.meshType(), MeshArt::CartesianMeshType);
    ASSERT_TRUE(mesh.cartesianSize(i, j));
    EXPECT_EQ(i, 4);
    EXPECT_EQ(j, 3);
}

TEST_F(ImageArtTest, OpacityMasks)
{
    host::ArtRecord* record = make(kAIArtTypeGroup, nullptr);
    Art art(record->handle());
    MaskArt& mask = *art.mask();

    // A fresh group has no mask, so the setters do nothing and dispose counts as done without
    // calling DeleteMask.
    EXPECT_FALSE(mask.exists());
    EXPECT_FALSE(mask.enabled());
    EXPECT_EQ(mask.maskArt(), nullptr);
    mask.setInverted(true);
    EXPECT_TRUE(mask.dispose()) << "nothing to remove";
    EXPECT_EQ(calls(kAIMaskSuite, "DeleteMask"), 0);

    // A second create finds the existing mask and returns true without sending another CreateMask.
    ASSERT_TRUE(mask.create());
    EXPECT_TRUE(mask.create()) << "the mask it has counts";
    EXPECT_EQ(calls(kAIMaskSuite, "CreateMask"), 1);
    EXPECT_TRUE(mask.exists());
    EXPECT_TRUE(mask.enabled());
    // Disabling is stored as the disabled flag on the host's mask record.
    mask.setEnabled(false);
    EXPECT_TRUE(record->mask->disabled);
    mask.setInverted(true);
    mask.setClipped(true);
    mask.setLinked(false);
    EXPECT_TRUE(mask.inverted());
    EXPECT_TRUE(mask.clipped());
    EXPECT_FALSE(mask.linked());

    // maskArt returns an owned wrapper around the art of the host's mask record; it is dropped
    // before the reference check at the end of the test.
    std::unique_ptr<Art> inner = mask.maskArt();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->aiArtHandle(), record->mask->art->handle());
    inner.reset();

    Art other(make(kAIArtTypePath, nullptr)->handle());
    // Copying to an empty art fails; copying to the path carries over the inverted and disabled
    // state.
    EXPECT_FALSE(mask.copy(Art()));
    ASSERT_TRUE(mask.copy(other));
    EXPECT_TRUE(other.mask()->inverted());
    EXPECT_FALSE(other.mask()->enabled());

    // While GetMask fails, dispose returns false and the mask stays; the second dispose succeeds,
    // so this fault does not persist.
    host.faults().failFunction(kAIMaskSuite, "GetMask");
    EXPECT_FALSE(mask.dispose()) << "a host that cannot report the mask removed nothing";
    EXPECT_TRUE(mask.exists());
    EXPECT_TRUE(mask.dispose());
    EXPECT_FALSE(mask.exists());
    EXPECT_TRUE(other.mask()->exists()) << "the copy is the other art's own";

    // Every mask handed out was given back.
    for (const std::unique_ptr<host::MaskRecord>& m : document->masks)
    {
        // Each mask record the document handed out must end with no references held and none
        // released more than once.
        EXPECT_EQ(m->references, 0);
        EXPECT_EQ(m->overReleases, 0);
    }
}

TEST_F(ImageArtTest, FacetsOfAnEmptyHandleAskNothing)
{
    // A default Art has no handle, so every facet call below returns false or a default value.
    Art empty;
    int i = 0, j = 0;
    bool additive = true;
    EXPECT_FALSE(empty.mask()->create());
    EXPECT_FALSE(empty.mask()->dispose());
    EXPECT_FALSE(empty.mesh()->createCartesian(2, 2));
    EXPECT_FALSE(empty.mesh()->cartesianSize(i, j));
    EXPECT_FALSE(empty.raster()->colorized(additive));
    EXPECT_EQ(empty.raster()->info(), RasterArt::Record());
    EXPECT_EQ(empty.placed()->matrix(), TransformMatrix());
    // Every suite is checked against every function name; pairs that do not belong together are
    // simply zero.
    for (const char* suite : {kAIMaskSuite, kAIMeshSuite, kAIRasterSuite, kAIPlacedSuite})
        for (const char* function : {"CreateMask", "GetMask", "InitCartesian", "GetKind",
                                     "IsColorized", "GetRasterInfo", "GetPlacedMatrix"})
            EXPECT_EQ(calls(suite, function), 0) << suite << " " << function;
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
