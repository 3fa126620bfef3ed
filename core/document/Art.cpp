/*
 * Wraps host art in public Art handles. Each handle points at a shared, counted record (ArtRecord)
 * that holds the host-side wrapper, its art handle and its facets, and records are kept in the
 * global art registry by art handle, so handles on one art can share a record. Constructors either
 * join an existing record for the handle or adopt a new wrapper into a fresh one, and copy,
 * assignment and destruction go through ArtRecord's retain, assign and drop. Nearly every public
 * operation first checks for a missing wrapper, then forwards to the wrapper or calls a host suite
 * directly, answering false, zero or an empty result when either is missing. Public option bit
 * sets are translated to host flags through small tables, and a separate iterator class owns a
 * host-side iterator that walks art and hands out new handles.
 */
#include "core/document/Art.h"

#include "aip/paint/Symbol.h"
#include "core/paint/Symbol.h"

#include "aip/document/Art.h"
#include "aip/document/ArtIterator.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/Layer.h"
#include "aip/document/UID.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/document/AiDictionary.h"
#include "core/document/Artboard.h"
#include "core/document/CustomArt.h"
#include "core/document/IntArtData.h"
#include "core/document/Layer.h"
#include "core/document/UID.h"
#include "core/paint/ArtStyle.h"
#include "aip/document/ArtStyle.h"
#include "core/plugin/SharedRecord.h"
#include "utils/Numeric.h"

namespace orv
{
namespace core
{

using HostArt = orv::aip::Art;
using ArtRecord = SharedRecord<__IntArtData, &Globals::artRegistry>;

// The state of a public iterator: the host-side iterator it owns, or none.
class __IntArtIterData
{
public:
    // Takes ownership of the host iterator, which is null for an iterator made on an empty art;
    // the destructor deletes it.
    explicit __IntArtIterData(orv::aip::ArtIterator* iterator) : iterator(iterator) {}
    virtual ~__IntArtIterData() { delete iterator; }

    orv::aip::ArtIterator* iterator;

private:
    // Copying is forbidden because two copies would delete the same host iterator; Iterator's own
    // copy constructor and assignment clone the host iterator instead.
    __IntArtIterData(const __IntArtIterData&) = delete;
    __IntArtIterData& operator=(const __IntArtIterData&) = delete;
};

namespace
{

// Twelve single-bit attribute values that allAttributes tests one at a time; a flag that tests
// true adds the same bit to the answer.
const int32_t kArtAttributeFlags[] = {0x1,  0x2,  0x4,   0x8,   0x10,  0x20,
                                      0x40, 0x80, 0x100, 0x200, 0x400, 0x800};

// The suites the public operations call themselves. Once all are there they stay until a
// suite pointer is emptied, so that a handle after the first asks one question, not seven.
void acquirePublicSuites(bool artSuite)
{
    using orv::aip::Suite;
    // One slot per mode: index 1 when the art suite is wanted, index 0 when the group suites are.
    // Each slot holds the value of Suite::emptied() at which every suite of its mode was last
    // found present. It starts as UINT64_MAX so that, unless emptied() answers that value, the
    // first call goes on to acquire.
    static uint64_t completeWhileEmptied[2] = {UINT64_MAX, UINT64_MAX};
    uint64_t& complete = completeWhileEmptied[artSuite ? 1 : 0];
    // Equal values mean no suite pointer has been emptied since this mode was last complete, so
    // there is nothing to fetch.
    if (complete == Suite::emptied())
        return;
    // The art suite is fetched only in mode true, and the group and plug-in group suites only in
    // mode false; the style, blend, symbol, text-frame and UUID suites are fetched in both.
    if (artSuite)
        Suite::AcquireIfMissing(kAIArtSuite, kAIArtSuiteVersion, __orvplugin_sAIArt);
    Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion, __orvplugin_sAIArtStyle);
    Suite::AcquireIfMissing(kAIBlendStyleSuite, kAIBlendStyleSuiteVersion,
                            __orvplugin_sAIBlendStyle);
    if (!artSuite)
    {
        Suite::AcquireIfMissing(kAIGroupSuite, kAIGroupSuiteVersion, __orvplugin_sAIGroup);
        Suite::AcquireIfMissing(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion,
                                __orvplugin_sAIPluginGroup);
    }
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    Suite::AcquireIfMissing(kAITextFrameSuite, kAITextFrameSuiteVersion, __orvplugin_sAITextFrame);
    Suite::AcquireIfMissing(kAIUUIDSuite, kAIUUIDSuiteVersion, __orvplugin_sAIUUID);
    // Completion is recorded only when every suite of this mode is non-null, so if any acquisition
    // failed the next call tries again.
    if ((!artSuite || __orvplugin_sAIArt != nullptr) && __orvplugin_sAIArtStyle != nullptr &&
        __orvplugin_sAIBlendStyle != nullptr &&
        (artSuite || (__orvplugin_sAIGroup != nullptr && __orvplugin_sAIPluginGroup != nullptr)) &&
        __orvplugin_sAISymbol != nullptr && __orvplugin_sAITextFrame != nullptr &&
        __orvplugin_sAIUUID != nullptr)
        complete = Suite::emptied();
}

// Answers the application's current document, or null when there is no application instance or
// currentDocument itself answers null.
orv::aip::CurrentDocument* hostDocument()
{
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

// Hands the wrapper to Art(HostArt*&), which binds it or joins the record already kept for its art
// handle. A null wrapper gives a null pointer, not an empty handle.
std::unique_ptr<Art> wrap(HostArt* art)
{
    if (art == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(__accessCtor(art)));
}

} // namespace

// ---- option sets

namespace
{
// One bit of a public option set paired with the host flag bits it stands for.
struct FlagPair
{
    int32_t pub;
    int32_t host;
};
// Most public bits carry over to the host bit of the same value; public 8 becomes 0x400 and public
// 16 becomes 0x8.
const FlagPair kTransformFlags[] = {{1, 0x1},  {2, 0x2},   {4, 0x4},   {8, 0x400},
                                    {16, 0x8}, {32, 0x20}, {64, 0x40}, {128, 0x80}};
// Public bits up to 64 keep their value; 128, 256 and 512 become 0x4000, 0x8000 and 0x10000.
// __intExpandOptionsToPub reads the same table the other way, so the two conversions undo each
// other on these ten bits.
const FlagPair kExpandFlags[] = {{1, 1},   {2, 2},   {4, 4},        {8, 8},        {16, 16},
                                 {32, 32}, {64, 64}, {128, 0x4000}, {256, 0x8000}, {512, 0x10000}};

// ORs together the host bits of every public bit set in flags, and drops public bits the table
// does not list. For example, flags 9 (1 | 8) with kTransformFlags gives 0x1 | 0x400 = 0x401.
int32_t toHost(int32_t flags, const FlagPair* pairs, size_t count)
{
    int32_t out = 0;
    for (size_t i = 0; i < count; ++i)
        if (flags & pairs[i].pub)
            out |= pairs[i].host;
    return out;
}
} // namespace

int32_t Art::__pubTransformOptionsToInt(TransformOptions options)
{
    return toHost(options, kTransformFlags, sizeof(kTransformFlags) / sizeof(kTransformFlags[0]));
}

int32_t Art::__pubExpandOptionsToInt(ExpandOptions options)
{
    return toHost(options, kExpandFlags, sizeof(kExpandFlags) / sizeof(kExpandFlags[0]));
}

// Host bits outside the table are dropped, so host 0x4001 comes back as public 129 (128 | 1).
Art::ExpandOptions Art::__intExpandOptionsToPub(int32_t flags)
{
    int32_t out = 0;
    for (const FlagPair& pair : kExpandFlags)
        if (flags & pair.host)
            out |= pair.pub;
    return static_cast<ExpandOptions>(out);
}

// StrokeDependsOnPreference is passed on only when NoStrokeBounds is not also asked for; with both
// set, only 0x2 goes to the host.
int32_t Art::__pubBoundsOptionsToInt(BoundsOptions options)
{
    int32_t bits = 0;
    if (options & VisibleBounds)
        bits |= 0x1;
    if (options & NoStrokeBounds)
        bits |= 0x2;
    if (options & NoExtendedBounds)
        bits |= 0x4;
    if ((options & StrokeDependsOnPreference) && !(options & NoStrokeBounds))
        bits |= 0x8;
    if (options & NoHiddenArtBounds)
        bits |= 0x10;
    if (options & NoGuideBounds)
        bits |= 0x20;
    if (options & ExcludeGuideBounds)
        bits |= 0x40;
    return bits;
}

// Undoes __pubBoundsOptionsToInt, starting from DefaultBounds and keeping the same rule that 0x8
// counts only when 0x2 is absent.
Art::BoundsOptions Art::__intBoundsOptionsToPub(int32_t bits)
{
    int32_t out = DefaultBounds;
    if (bits & 0x1)
        out |= VisibleBounds;
    if (bits & 0x2)
        out |= NoStrokeBounds;
    if (bits & 0x4)
        out |= NoExtendedBounds;
    if ((bits & 0x8) && !(bits & 0x2))
        out |= StrokeDependsOnPreference;
    if (bits & 0x10)
        out |= NoHiddenArtBounds;
    if (bits & 0x20)
        out |= NoGuideBounds;
    if (bits & 0x40)
        out |= ExcludeGuideBounds;
    return static_cast<BoundsOptions>(out);
}

// Gives each public option enum a bitwise OR that stays in the enum type, so options can be
// combined without casts.
#define ORV_ART_FLAGS(Flags)                                                                       \
    Art::Flags operator|(Art::Flags a, Art::Flags b)                                               \
    {                                                                                              \
        return static_cast<Art::Flags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));         \
    }                                                                                              \
    Art::Flags& operator|=(Art::Flags& a, Art::Flags b)                                            \
    {                                                                                              \
        return a = a | b;                                                                          \
    }
ORV_ART_FLAGS(TransformOptions)
ORV_ART_FLAGS(ExpandOptions)
ORV_ART_FLAGS(BoundsOptions)
#undef ORV_ART_FLAGS

// ---- life

Art::Art() : __data(new __IntArtData(true)) {}

// Shares the other handle's record and raises its count; no new record is made.
Art::Art(const Art& other) : __data(other.__data)
{
    ArtRecord::retain(__data);
}

// Starts on an empty record. When join answers true, this handle is left on the record join
// settled on. Otherwise the record gets its facets and adopts a new wrapper for the handle, which
// registers it under that handle.
Art::Art(AIArtHandle art) : __data(new __IntArtData(false))
{
    Globals* g = globals();
    if (g == nullptr || art == nullptr)
        return;
    acquirePublicSuites(false);
    if (ArtRecord::join(g, __data, art))
        return;
    __data->makeFacets();
    ArtRecord::adopt(g, __data, new HostArt(art), art);
}

// Turns the safe handle into an art handle through the art suite, which is why the art-suite mode
// is acquired here. Any failure along the way leaves the handle empty.
Art::Art(AISafeArtHandle safe) : __data(new __IntArtData(false))
{
    if (globals() == nullptr || safe == nullptr)
        return;
    acquirePublicSuites(true);
    AIArtHandle art = nullptr;
    if (__orvplugin_sAIArt == nullptr || __orvplugin_sAIArt->GetArtHandle(safe, &art) != kNoErr ||
        art == nullptr)
        return;
    if (ArtRecord::join(__data, art))
        return;
    __data->makeFacets();
    ArtRecord::adopt(__data, new HostArt(art), art);
}

// Finds the art by its UUID string through a temporary wrapper. The wrapper is deleted when it
// finds no art or when a record for that art already exists; otherwise it becomes the record's
// wrapper.
Art::Art(const std::string& uuid) : __data(new __IntArtData(false))
{
    if (globals() == nullptr || uuid.empty())
        return;
    acquirePublicSuites(true);
    HostArt* art = new HostArt(uuid);
    if (art->artHandle() == nullptr)
    {
        delete art;
        return;
    }
    if (ArtRecord::join(__data, art->artHandle()))
    {
        delete art;
        return;
    }
    __data->makeFacets();
    ArtRecord::adopt(__data, art, art->artHandle());
}

// bindOrJoin either takes the caller's wrapper into this record or joins an existing record for
// the same art handle; facets are made only when the record ends up holding a wrapper.
Art::Art(HostArt*& art) : __data(new __IntArtData(false))
{
    Globals* g = globals();
    if (g == nullptr || art == nullptr || art->artHandle() == nullptr)
        return;
    acquirePublicSuites(false);
    ArtRecord::bindOrJoin(g, __data, art, art->artHandle());
    if (__data->impl != nullptr)
        __data->makeFacets();
}

// Registers freshly made host art, which no record can hold yet, so no join is tried. globals()
// must be non-null here, which both callers check first.
void Art::__bindNew(HostArt* art)
{
    __data->makeFacets();
    __data->handle = art->artHandle();
    __data->impl = art;
    globals()->artRegistry.insert(__data->handle, __data);
}

// Makes new host art of the given type at the paint-order position, relative to another art's
// wrapper when one is given. The handle stays empty when there are no globals, no document, or the
// host made no art.
Art::Art(ArtType type, PaintOrder order, const Art* relative) : __data(new __IntArtData(false))
{
    if (globals() == nullptr || hostDocument() == nullptr)
        return;
    acquirePublicSuites(false);
    HostArt* art =
        new HostArt(__pubArtTypeToIntArtType(type), __pubPaintOrderToIntPaintOrder(order),
                    relative != nullptr ? relative->__impl() : nullptr);
    if (art->artHandle() == nullptr)
    {
        delete art;
        return;
    }
    // New art joins the plug-in's own plug-in group; plain art refuses, which changes nothing.
    if (__orvplugin_sAIPluginGroup != nullptr)
        __orvplugin_sAIPluginGroup->UseAIPluginGroup(art->artHandle(), globals()->customArtGroup);
    __bindNew(art);
}

// Creates point text whose anchor is given in public artboard units, with the orientation and
// paint order converted to host values.
Art::Art(const ArtboardPoint& anchor, TextOrientation orientation, PaintOrder order,
         const Art* relative)
    : __data(new __IntArtData(false))
{
    orv::aip::CurrentDocument* document = hostDocument();
    if (globals() == nullptr || document == nullptr)
        return;
    acquirePublicSuites(false);
    const double s = document->scale();
    // Dividing by the document scale turns the anchor into host units: with scale 2, an anchor at
    // (100, 50) is placed at (50, 25).
    const AIRealPoint point = orv::aip::ArtboardPoint(anchor.x / s, anchor.y / s).toAIRealPoint();
    AIArtHandle made = nullptr;
    if (__orvplugin_sAITextFrame == nullptr ||
        __orvplugin_sAITextFrame->NewPointText(
            __pubPaintOrderToIntPaintOrder(order),
            relative != nullptr ? relative->aiArtHandle() : nullptr,
            __pubTextOrientToIntTextOrient(orientation), point, &made) != kNoErr ||
        made == nullptr)
        return;
    __bindNew(new HostArt(made));
}

// Gives this handle's share of the record back through ArtRecord::drop.
Art::~Art()
{
    ArtRecord::drop(__data);
}

// ArtRecord::assign moves this handle onto the other's record and updates the counts of both
// records.
Art& Art::operator=(const Art& other)
{
    ArtRecord::assign(__data, other.__data);
    return *this;
}

// Null for an empty handle; the public operations test this before touching the host.
HostArt* Art::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

HostArt* __accessImpl(const Art& art)
{
    return art.__impl();
}

// Builds a handle for a wrapper through Art(HostArt*&), which binds the wrapper or joins the
// record already kept for its art handle.
Art __accessCtor(HostArt*& art)
{
    return Art(art);
}

void __accessBind(Art& handle, HostArt*& art)
{
    handle.__bind(art);
}

void Art::__bind(HostArt*& art)
{
    // Arrays and dictionaries fill a handle with each art they find, thousands at a time for
    // a layer group: a record that this handle alone holds is emptied as its last handle
    // would empty it, and takes the new art as Art(art)'s record would, with no second record
    // made and dropped. A shared record, or one whose facets someone may hold, is left to the
    // assignment.
    Globals* g = globals();
    if (g == nullptr || art == nullptr || art->artHandle() == nullptr || __data == nullptr ||
        __data->refCount != 1 || __data->facetMade())
    {
        *this = Art(art);
        return;
    }
    // The record leaves the registry before it is rebound, so a later lookup of the old art handle
    // cannot find this record once it stands for other art.
    if (__data->handle != nullptr)
    {
        g->artRegistry.erase(__data->handle);
        __data->handle = nullptr;
    }
    // The old wrapper can be deleted here because the checks above left a record held by this
    // handle alone.
    delete __data->impl;
    __data->impl = nullptr;
    acquirePublicSuites(false);
    ArtRecord::bindOrJoin(g, __data, art, art->artHandle());
    if (__data->impl != nullptr)
        __data->makeFacets();
}

// ---- identity

bool Art::dispose()
{
    // Disposes of the art in the host; the handle keeps its record and wrapper afterwards.
    return __impl() != nullptr && __impl()->dispose();
}

// Only groups and compound paths have their children disposed. Other kinds and an empty handle
// answer false, and a container with no children answers true.
bool Art::disposeChildren()
{
    const ArtType type = artType();
    if (__impl() == nullptr || (type != GroupArtType && type != CompoundPathArtType))
        return false;
    std::unique_ptr<HostArt> first(__impl()->firstChild());
    if (first == nullptr)
        return true;
    // Each child is disposed of through a temporary handle made from a clone of the iterator's
    // wrapper, so the iterator keeps its own wrapper while it walks.
    for (orv::aip::ArtIterator it(first.get()); !it.atEnd(); ++it)
    {
        HostArt* copy = it.art()->clone();
        Art child(copy);
        child.dispose();
    }
    return true;
}

// Places the duplicate by paint order, relative to another art when one is given; an empty handle
// or a host failure gives null.
std::unique_ptr<Art> Art::duplicate(PaintOrder order, const Art* relative) const
{
    if (__impl() == nullptr)
        return nullptr;
    return wrap(__impl()->duplicate(__pubPaintOrderToIntPaintOrder(order),
                                    relative != nullptr ? relative->__impl() : nullptr));
}

AIArtHandle Art::aiArtHandle() const
{
    return __impl() != nullptr ? __impl()->artHandle() : nullptr;
}

AISafeArtHandle Art::aiSafeArtHandle() const
{
    return __impl() != nullptr ? __impl()->safeArtHandle() : nullptr;
}

std::string Art::uuid() const
{
    return __impl() != nullptr ? __impl()->uuidString() : std::string();
}

bool Art::isEmpty() const
{
    return __impl() == nullptr;
}

bool Art::valid() const
{
    return __impl() != nullptr && __impl()->valid();
}

// Two empty handles are equal and an empty one never equals a non-empty one; otherwise the host
// wrappers decide whether both stand for the same art.
bool Art::operator==(const Art& other) const
{
    if (__impl() == nullptr || other.__impl() == nullptr)
        return __impl() == nullptr && other.__impl() == nullptr;
    return __impl()->sameAs(other.__impl());
}

bool Art::operator!=(const Art& other) const
{
    return !(*this == other);
}

ArtType Art::artType() const
{
    return __impl() != nullptr ? __intArtTypeToPubArtType(__impl()->artType()) : UnknownArtType;
}

std::unique_ptr<UID> Art::uid() const
{
    // The public UID is made from the host UID before this call releases its count on the host
    // object.
    orv::aip::UID* uid = __impl() != nullptr ? __impl()->uid() : nullptr;
    if (uid == nullptr)
        return nullptr;
    std::unique_ptr<UID> out(new UID(__accessCtor(*uid)));
    uid->release();
    return out;
}

// The facet accessors answer whatever facet the record keeps for this art, or null for a handle
// with no record.
CustomArt* Art::customArt() const
{
    return __data != nullptr ? __data->custom() : nullptr;
}

PathArt* Art::path() const
{
    return __data != nullptr ? __data->path() : nullptr;
}

TextArt* Art::text() const
{
    return __data != nullptr ? __data->text() : nullptr;
}

PlacedArt* Art::placed() const
{
    return __data != nullptr ? __data->placed() : nullptr;
}

RasterArt* Art::raster() const
{
    return __data != nullptr ? __data->raster() : nullptr;
}

MeshArt* Art::mesh() const
{
    return __data != nullptr ? __data->mesh() : nullptr;
}

MaskArt* Art::mask() const
{
    return __data != nullptr ? __data->mask() : nullptr;
}

// ---- state

void Art::markDirty()
{
    // Needs the art suite, which only the art-suite mode of acquirePublicSuites fetches; while
    // that pointer is null, marking does nothing.
    if (__impl() != nullptr && __orvplugin_sAIArt != nullptr)
        __orvplugin_sAIArt->SetArtModified(__impl()->artHandle(), 1);
}

void Art::markClean()
{
    if (__impl() != nullptr && __orvplugin_sAIArt != nullptr)
        __orvplugin_sAIArt->SetArtModified(__impl()->artHandle(), 0);
}

void Art::select()
{
    if (__impl() != nullptr)
        __impl()->select();
}

void Art::deselect()
{
    if (__impl() != nullptr)
        __impl()->deselect();
}

bool Art::selected() const
{
    return __impl() != nullptr && __impl()->selected();
}

bool Art::fullySelected() const
{
    return __impl() != nullptr && __impl()->fullySelected();
}

void Art::setSelected(bool selected)
{
    if (__impl() != nullptr)
        __impl()->setSelected(selected);
}

bool Art::editable() const
{
    return __impl() != nullptr && __impl()->editable();
}

void Art::setEditable(bool editable)
{
    if (__impl() != nullptr)
        __impl()->setEditable(editable);
}

bool Art::locked() const
{
    return __impl() != nullptr && __impl()->locked();
}

void Art::setLocked(bool locked)
{
    if (__impl() != nullptr)
        __impl()->setLocked(locked);
}

bool Art::hidden() const
{
    return __impl() != nullptr && __impl()->hidden();
}

void Art::setHidden(bool hidden)
{
    if (__impl() != nullptr)
        __impl()->setHidden(hidden);
}

bool Art::anyAncestorSelected() const
{
    return __impl() != nullptr && __impl()->anyAncestorSelected();
}

bool Art::anyAncestorLocked() const
{
    return __impl() != nullptr && __impl()->anyAncestorLocked();
}

bool Art::anyAncestorHidden() const
{
    return __impl() != nullptr && __impl()->anyAncestorHidden();
}

// Builds the set by asking about each of the twelve flags in turn; an empty handle answers 0.
ArtAttribute Art::allAttributes() const
{
    int32_t out = 0;
    for (int32_t flag : kArtAttributeFlags)
        if (attribute(static_cast<ArtAttribute>(flag)))
            out |= flag;
    return static_cast<ArtAttribute>(out);
}

void Art::setAllAttributes(ArtAttribute attributes)
{
    // 0x100, 0x200 and 0x800 stand for host attributes the host keeps to itself.
    for (int32_t flag : {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x400})
        setAttribute(static_cast<ArtAttribute>(flag), (attributes & flag) != 0);
}

bool Art::attribute(ArtAttribute attribute) const
{
    return __impl() != nullptr && __impl()->attribute(__pubArtAttrToIntArtAttr(attribute));
}

void Art::setAttribute(ArtAttribute attribute, bool value)
{
    if (__impl() != nullptr)
        __impl()->setAttribute(__pubArtAttrToIntArtAttr(attribute), value);
}

std::unique_ptr<ai::Dictionary> Art::dictionary() const
{
    // As with uid(), the public dictionary is made from the host dictionary before this call
    // releases its count on it.
    orv::aip::IllustratorDictionary* dictionary =
        __impl() != nullptr ? __impl()->dictionary() : nullptr;
    if (dictionary == nullptr)
        return nullptr;
    std::unique_ptr<ai::Dictionary> out(new ai::Dictionary(ai::__accessCtor(*dictionary)));
    dictionary->release();
    return out;
}

// ---- bounds and geometry

ArtboardRect Art::strokeBounds() const
{
    return __impl() != nullptr ? __accessCtor(__impl()->strokeBounds()) : ArtboardRect();
}

ArtboardRect Art::noStrokeBounds() const
{
    return __impl() != nullptr ? __accessCtor(__impl()->noStrokeBounds()) : ArtboardRect();
}

// Options go through __pubBoundsOptionsToInt; an empty handle answers a default rectangle.
ArtboardRect Art::bounds(BoundsOptions options) const
{
    return __impl() != nullptr ? __accessCtor(__impl()->bounds(__pubBoundsOptionsToInt(options)))
                               : ArtboardRect();
}

void Art::updateBounds()
{
    if (__impl() != nullptr)
        __impl()->updateBounds();
}

ArtboardRect Art::transformBounds(const TransformMatrix& matrix, BoundsOptions options) const
{
    if (__impl() == nullptr)
        return ArtboardRect();
    return __accessCtor(
        __impl()->transformBounds(__accessImpl(matrix), __pubBoundsOptionsToInt(options)));
}

// Answers true only when the host call succeeds and reports that links were updated; an empty
// handle or a missing art suite answers false.
bool Art::updateLinks(bool force)
{
    AIBoolean updated = 0;
    if (__impl() == nullptr || __orvplugin_sAIArt == nullptr ||
        __orvplugin_sAIArt->UpdateArtworkLink(__impl()->artHandle(), force ? 1 : 0, &updated) !=
            kNoErr)
        return false;
    return updated != 0;
}

double Art::x() const
{
    return __impl() != nullptr ? __impl()->x() : 0;
}

double Art::y() const
{
    return __impl() != nullptr ? __impl()->y() : 0;
}

double Art::width() const
{
    return __impl() != nullptr ? __impl()->width() : 0;
}

double Art::height() const
{
    return __impl() != nullptr ? __impl()->height() : 0;
}

double Art::perimeter() const
{
    return __impl() != nullptr ? __impl()->perimeter() : 0;
}

double Art::area() const
{
    return __impl() != nullptr ? __impl()->area() : 0;
}

bool Art::centerPointVisible() const
{
    return __impl() != nullptr && __impl()->centerPointVisible();
}

void Art::setCenterPointVisible(bool visible)
{
    if (__impl() != nullptr)
        __impl()->setCenterPointVisible(visible);
}

// ---- place

std::vector<std::shared_ptr<Artboard>> Art::allArtboards() const
{
    // Collects every artboard whose bounds overlap the art's bounds without stroke, in the
    // document's artboard order. Artboards that do not overlap are deleted; the others are wrapped
    // in public Artboard handles.
    std::vector<std::shared_ptr<Artboard>> out;
    orv::aip::CurrentDocument* document = hostDocument();
    if (__impl() == nullptr || document == nullptr)
        return out;
    const orv::aip::ArtboardRect bounds = __impl()->noStrokeBounds();
    const uint32_t count = document->artboardCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        orv::aip::Artboard* artboard = document->artboardAtIndex(static_cast<int32_t>(i));
        if (artboard == nullptr)
            continue;
        if (artboard->bounds().overlaps(bounds))
            out.push_back(std::make_shared<Artboard>(__accessCtor(artboard)));
        else
            delete artboard;
    }
    return out;
}

std::unique_ptr<Artboard> Art::artboard() const
{
    // Picks the overlapping artboard that shares the largest area with the art: with overlaps of
    // 40, 90 and 60, the second is kept. Empty candidates and those with no intersection are
    // skipped. Because bestArea starts at 0 and the test is "not greater", an overlap of zero area
    // can still be chosen.
    const std::vector<std::shared_ptr<Artboard>> all = allArtboards();
    if (all.empty())
        return nullptr;
    const ArtboardRect bounds = noStrokeBounds();
    std::shared_ptr<Artboard> best;
    double bestArea = 0;
    for (const std::shared_ptr<Artboard>& candidate : all)
    {
        if (candidate == nullptr || candidate->isEmpty())
            continue;
        ArtboardRect common;
        if (!candidate->bounds().intersection(bounds, common))
            continue;
        // On equal overlaps the later artboard wins.
        if (!(bestArea > common.area()))
        {
            bestArea = common.area();
            best = candidate;
        }
    }
    // The answer is a new handle copied from the winning shared artboard.
    return best != nullptr ? std::unique_ptr<Artboard>(new Artboard(*best)) : nullptr;
}

std::unique_ptr<Layer> Art::layer() const
{
    // Null for an empty handle, or when the host wrapper reports no layer.
    orv::aip::Layer* layer = __impl() != nullptr ? __impl()->layer() : nullptr;
    if (layer == nullptr)
        return nullptr;
    return std::unique_ptr<Layer>(new Layer(__accessCtor(layer)));
}

uint32_t Art::childCount() const
{
    return __impl() != nullptr ? __impl()->childCount() : 0;
}

std::unique_ptr<Art> Art::parent() const
{
    return __impl() != nullptr ? wrap(__impl()->parent()) : nullptr;
}

std::unique_ptr<Art> Art::firstChild() const
{
    return __impl() != nullptr ? wrap(__impl()->firstChild()) : nullptr;
}

std::unique_ptr<Art> Art::lastChild() const
{
    return __impl() != nullptr ? wrap(__impl()->lastChild()) : nullptr;
}

std::unique_ptr<Art> Art::sibling() const
{
    return __impl() != nullptr ? wrap(__impl()->sibling()) : nullptr;
}

std::unique_ptr<Art> Art::priorSibling() const
{
    return __impl() != nullptr ? wrap(__impl()->priorSibling()) : nullptr;
}

std::unique_ptr<Symbol> Art::symbol() const
{
    orv::aip::Symbol* symbol = __impl() != nullptr ? __impl()->symbol() : nullptr;
    if (symbol == nullptr)
        return nullptr;
    return std::unique_ptr<Symbol>(new Symbol(__accessCtor(symbol)));
}

bool Art::setSymbol(const Symbol& symbol)
{
    return __impl() != nullptr &&
           __impl()->setSymbol(dynamic_cast<const orv::aip::Symbol*>(__accessImpl(symbol)));
}

std::vector<std::shared_ptr<Art>>
Art::matchingChildren(const std::vector<MatchArtSpec>& specs) const
{
    // Each public spec can stand for several host art types, and one host record is made per type,
    // all with the same attribute mask. With MatchAttributesSet the wanted value equals the mask,
    // so those attributes must be set; otherwise it is 0, asking for them clear.
    std::vector<std::shared_ptr<Art>> out;
    if (specs.empty() || __impl() == nullptr)
        return out;
    std::vector<AIMatchingArtSpec> records;
    for (const MatchArtSpec& spec : specs)
        for (AIArtType type : __pubMatchArtTypeToIntArtType(spec.type))
        {
            const AIArtUserAttr mask = __pubMatchArtAttrToIntArtAttr(spec.attribute);
            records.push_back(AIMatchingArtSpec{static_cast<int16_t>(type), mask,
                                                spec.search == MatchAttributesSet ? mask : 0});
        }
    if (records.empty())
        return out;
    std::unique_ptr<std::vector<HostArt*>> found(
        __impl()->matchingChildren(records.data(), static_cast<uint16_t>(records.size())));
    if (found == nullptr)
        return out;
    // Each found wrapper is cloned into a new handle and the found one deleted, so the answer
    // holds its own wrappers; the list itself is freed by the unique_ptr.
    for (HostArt* art : *found)
    {
        HostArt* copy = art->clone();
        out.push_back(std::make_shared<Art>(__accessCtor(copy)));
        delete art;
    }
    return out;
}

// ---- paint and structure

bool Art::hasFill() const
{
    return __impl() != nullptr && __impl()->hasFill();
}

bool Art::hasStroke() const
{
    return __impl() != nullptr && __impl()->hasStroke();
}

bool Art::isLayerGroup() const
{
    return __impl() != nullptr && __impl()->isLayerGroup();
}

bool Art::isClipGroup() const
{
    return __impl() != nullptr && __impl()->isClipGroup();
}

void Art::setIsClipGroup(bool clip)
{
    // Only art of host group type is changed, and only once the group suite has been fetched;
    // other art is left as it is.
    if (__impl() != nullptr && __impl()->artType() == kAIArtTypeGroup &&
        __orvplugin_sAIGroup != nullptr)
        __orvplugin_sAIGroup->SetGroupClipped(__impl()->artHandle(), clip ? 1 : 0);
}

bool Art::isStyled() const
{
    return __impl() != nullptr && __impl()->isStyled();
}

std::unique_ptr<ArtStyle> Art::style() const
{
    orv::aip::ArtStyle* style = __impl() != nullptr ? __impl()->style() : nullptr;
    if (style == nullptr)
        return nullptr;
    // The public style is made first so the check below can tell whether it kept the host wrapper.
    std::unique_ptr<ArtStyle> made(new ArtStyle(__accessCtor(style)));
    if (style != nullptr && __accessImpl(*made) != style)
        delete style; // no plug-in object: the handle could not take it
    return made;
}

void Art::setStyle(const ArtStyle& style)
{
    if (__impl() != nullptr)
        __impl()->setStyle(__accessImpl(style));
}

std::unique_ptr<Art> Art::styledArt() const
{
    AIArtHandle art = aiArtHandle();
    AIArtHandle styled = nullptr;
    // Answers the host's styled art only when it differs from this art; null means either there is
    // no styled art or the art is its own styled art.
    if (art == nullptr || __orvplugin_sAIArtStyle == nullptr ||
        __orvplugin_sAIArtStyle->GetStyledArt(art, &styled) != kNoErr || styled == nullptr ||
        styled == art)
        return nullptr;
    return std::unique_ptr<Art>(new Art(styled));
}

// After flattening, this handle moves onto the flattened art and no longer refers to the art it
// held before; on failure it is left unchanged.
void Art::flattenStyledArt()
{
    AIArtHandle art = aiArtHandle();
    AIArtHandle flattened = nullptr;
    if (art == nullptr || __orvplugin_sAIArtStyle == nullptr ||
        __orvplugin_sAIArtStyle->FlattenStyledArt(art, &flattened) != kNoErr ||
        flattened == nullptr)
        return;
    *this = Art(flattened);
}

BlendMode Art::blendMode() const
{
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr)
        return NoBlendMode;
    const int32_t mode = __orvplugin_sAIBlendStyle->GetBlendingMode(__impl()->artHandle());
    // Host modes 0 to 15 map to public 10 to 160 in steps of 10, so host 3 becomes 40; any other
    // host value answers NoBlendMode.
    return mode >= 0 && mode <= 15 ? static_cast<BlendMode>(10 * (mode + 1)) : NoBlendMode;
}

void Art::setBlendMode(BlendMode mode)
{
    // Only multiples of 10 from 10 to 160 are accepted; public 40 is stored as host (40 - 10) / 10
    // = 3, and other values leave the mode unchanged.
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr || mode < 10 || mode > 160 ||
        mode % 10 != 0)
        return;
    __orvplugin_sAIBlendStyle->SetBlendingMode(__impl()->artHandle(), (mode - 10) / 10);
}

double Art::opacity() const
{
    // Answers 1.0 when there is no art or no blend suite.
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr)
        return 1.0;
    return __orvplugin_sAIBlendStyle->GetOpacity(__impl()->artHandle());
}

void Art::setOpacity(double opacity)
{
    if (__impl() != nullptr && __orvplugin_sAIBlendStyle != nullptr)
        __orvplugin_sAIBlendStyle->SetOpacity(__impl()->artHandle(),
                                              orv::utils::checkRange(opacity, 0.0, 1.0));
}

namespace
{
// Host knockout states 0, 1 and 2 map to off, on and inherited; any other host value answers
// NoBlendKnockout.
BlendKnockout knockoutOf(int32_t host)
{
    switch (host)
    {
    case 0:
        return KnockoutOff;
    case 1:
        return KnockoutOn;
    case 2:
        return KnockoutInherited;
    default:
        return NoBlendKnockout;
    }
}
} // namespace

BlendKnockout Art::knockout() const
{
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr)
        return NoBlendKnockout;
    return knockoutOf(__orvplugin_sAIBlendStyle->GetKnockout(__impl()->artHandle()));
}

BlendKnockout Art::inheritedKnockout() const
{
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr)
        return NoBlendKnockout;
    return knockoutOf(__orvplugin_sAIBlendStyle->GetInheritedKnockout(__impl()->artHandle()));
}

void Art::setKnockout(BlendKnockout knockout)
{
    if (__impl() == nullptr || __orvplugin_sAIBlendStyle == nullptr)
        return;
    // NoBlendKnockout and any other unlisted value map to -1, so nothing is written.
    const int32_t host = knockout == KnockoutOff         ? 0
                         : knockout == KnockoutOn        ? 1
                         : knockout == KnockoutInherited ? 2
                                                         : -1;
    if (host >= 0)
        __orvplugin_sAIBlendStyle->SetKnockout(__impl()->artHandle(), host);
}

// ---- editing

void Art::reorder(PaintOrder order, const Art* relative)
{
    if (__impl() != nullptr)
        __impl()->reorder(__pubPaintOrderToIntPaintOrder(order),
                          relative != nullptr ? relative->__impl() : nullptr);
}

bool Art::expand(ExpandOptions options, uint32_t steps)
{
    // Options are translated through kExpandFlags, so public 128 reaches the host as 0x4000.
    return __impl() != nullptr && __impl()->expand(__pubExpandOptionsToInt(options), steps);
}

void Art::rotate(const Angle& angle, bool children)
{
    if (__impl() != nullptr)
        __impl()->rotate(*__accessImpl(angle), children);
}

void Art::rotate(const Angle& angle, BoundsPinPointType pin, bool children)
{
    // NoPinPoint makes each pin-point overload do nothing instead of passing a pin the host
    // conversion does not cover.
    if (__impl() != nullptr && pin != NoPinPoint)
        __impl()->rotate(*__accessImpl(angle), __pubPinPointToIntPinPoint(pin), children);
}

void Art::rotate(const Angle& angle, const ArtboardPoint& about, bool children)
{
    if (__impl() != nullptr)
        __impl()->rotate(*__accessImpl(angle), *__accessImpl(about), children);
}

void Art::scale(double factor, bool children)
{
    if (__impl() != nullptr)
        __impl()->scale(factor, children);
}

void Art::scale(double factor, BoundsPinPointType pin, bool children)
{
    if (__impl() != nullptr && pin != NoPinPoint)
        __impl()->scale(factor, __pubPinPointToIntPinPoint(pin), children);
}

void Art::scale(double factor, const ArtboardPoint& about, bool children)
{
    if (__impl() != nullptr)
        __impl()->scale(factor, *__accessImpl(about), children);
}

void Art::scale(double sx, double sy, bool children)
{
    if (__impl() != nullptr)
        __impl()->scale(sx, sy, children);
}

void Art::scale(double sx, double sy, BoundsPinPointType pin, bool children)
{
    if (__impl() != nullptr && pin != NoPinPoint)
        __impl()->scale(sx, sy, __pubPinPointToIntPinPoint(pin), children);
}

void Art::scale(double sx, double sy, const ArtboardPoint& about, bool children)
{
    if (__impl() != nullptr)
        __impl()->scale(sx, sy, *__accessImpl(about), children);
}

void Art::offset(double dx, double dy, bool children)
{
    if (__impl() != nullptr)
        __impl()->offset(dx, dy, children);
}

void Art::move(const ArtboardPoint& to, BoundsPinPointType pin, bool children)
{
    if (__impl() != nullptr && pin != NoPinPoint)
        __impl()->move(*__accessImpl(to), __pubPinPointToIntPinPoint(pin), children);
}

void Art::move(const ArtboardPoint& to, const ArtboardPoint& from, bool children)
{
    if (__impl() != nullptr)
        __impl()->move(*__accessImpl(to), *__accessImpl(from), children);
}

void Art::transform(const TransformMatrix& matrix, bool children)
{
    if (__impl() != nullptr)
        __impl()->transform(*__accessImpl(matrix), children);
}

// Calls the transform suite directly so the public options reach the host. The matrix is converted
// to host form, the line scale is fixed at 1.0, and the options are mapped through
// kTransformFlags. Nothing happens unless the transform suite pointer is set.
void Art::transformWithOptions(const TransformMatrix& matrix, TransformOptions options)
{
    AIArtHandle art = aiArtHandle();
    if (art == nullptr || __orvplugin_sAITransformArt == nullptr)
        return;
    const AIRealMatrix host = HostArt::hostMatrix(*__accessImpl(matrix));
    __orvplugin_sAITransformArt->TransformArt(art, &host, 1.0, __pubTransformOptionsToInt(options));
}

void Art::transformStrokes(double lineScale, bool children)
{
    AIArtHandle art = aiArtHandle();
    if (art == nullptr || __orvplugin_sAITransformArt == nullptr)
        return;
    const AIRealMatrix identity = {1, 0, 0, 1, 0, 0};
    // The identity matrix leaves the geometry in place while kScaleLines applies the line scale
    // divided by the document scale; with document scale 2, a request of 3 reaches the host as
    // 1.5.
    __orvplugin_sAITransformArt->TransformArt(art, &identity, lineScale / HostArt::documentScale(),
                                              kTransformObjects | kScaleLines |
                                                  (children ? kTransformChildren : 0));
}

// ---- isolation

bool Art::canIsolate() const
{
    return __impl() != nullptr && __impl()->canIsolate();
}

bool Art::isIsolated() const
{
    return __impl() != nullptr && __impl()->isIsolated();
}

bool Art::isolate(bool invisibleFlag)
{
    return __impl() != nullptr && __impl()->isolate(invisibleFlag);
}

// ---- iteration

Art::Iterator Art::begin() const
{
    // The iterator starts at this art; for an empty handle it holds no host iterator and is at its
    // end at once.
    return Iterator(*this);
}

Art::Iterator::Iterator(const Art& art)
    : __data(new __IntArtIterData(art.__impl() != nullptr ? new orv::aip::ArtIterator(art.__impl())
                                                          : nullptr))
{
}

// Copies clone the host iterator, so the two iterators advance independently.
Art::Iterator::Iterator(const Iterator& other)
    : __data(new __IntArtIterData(other.__data->iterator != nullptr
                                      ? new orv::aip::ArtIterator(*other.__data->iterator)
                                      : nullptr))
{
}

Art::Iterator::~Iterator()
{
    delete __data;
}

Art::Iterator& Art::Iterator::operator=(const Iterator& other)
{
    if (this == &other)
        return *this;
    // Only the host iterator is replaced; this iterator keeps its own data record.
    delete __data->iterator;
    __data->iterator = other.__data->iterator != nullptr
                           ? new orv::aip::ArtIterator(*other.__data->iterator)
                           : nullptr;
    return *this;
}

bool Art::Iterator::operator==(const Iterator& other) const
{
    // Two iterators without a host iterator are equal, and one without never equals one with, even
    // if that one is at its end.
    if (__data->iterator == nullptr || other.__data->iterator == nullptr)
        return __data->iterator == nullptr && other.__data->iterator == nullptr;
    return *__data->iterator == *other.__data->iterator;
}

bool Art::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

bool Art::Iterator::atEnd() const
{
    // An iterator with no host iterator counts as being at its end.
    return __data->iterator == nullptr || __data->iterator->atEnd();
}

std::unique_ptr<Art> Art::Iterator::art() const
{
    HostArt* current = __data->iterator != nullptr ? __data->iterator->art() : nullptr;
    // Each call answers a new handle on a clone of the current wrapper, so the handle stays valid
    // after the iterator moves on.
    return current != nullptr ? wrap(current->clone()) : nullptr;
}

Art::Iterator& Art::Iterator::operator++()
{
    if (__data->iterator != nullptr)
        ++*__data->iterator;
    return *this;
}

Art::Iterator Art::Iterator::operator++(int)
{
    // Copies before advancing, so the answer stays at the old position.
    Iterator before(*this);
    ++*this;
    return before;
}

Art::Iterator& Art::Iterator::operator--()
{
    // Moving back on an iterator with no host iterator does nothing.
    if (__data->iterator != nullptr)
        --*__data->iterator;
    return *this;
}

Art::Iterator Art::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

} // namespace core
} // namespace orv
