/*
 * Wraps a host art handle together with a validity flag and gives identity, user attributes and
 * selection, bounds, area and perimeter, tree navigation, paint-order placement, transforms and
 * isolation through the host suites. Every constructor delegates to the default one, which
 * acquires the suites and sets the flag; a failed lookup then clears it. Navigation, duplication
 * and lookups return newly allocated objects that callers hold in unique_ptr, while the text and
 * path views and the dictionary are caches owned by this object. Copies share the handle but start
 * with empty caches. Bounds read from the host are multiplied by the document scale, and matrix
 * translations sent to it are divided by that scale.
 */
#include "aip/document/Art.h"

#include "aip/paint/PathArt.h"
#include "aip/paint/Symbol.h"

#include "aip/document/ArtIterator.h"
#include "aip/document/ArtStyle.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/Layer.h"
#include "aip/document/UID.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/text/TextArt.h"
#include "orv_plat/Sources/Strings.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace orv
{
namespace aip
{

namespace
{

// Shorthand for the art suite pointer, which may be null; every caller checks it.
const AIArtSuite* arts()
{
    return __orvplugin_sAIArt;
}

// These types hold children: area and perimeter sum over them, and inside paint orders stay inside
// them.
bool isContainerType(AIArtType type)
{
    return type == kAIArtTypeGroup || type == kAIArtTypeCompoundPath || type == kAIArtTypeMesh;
}

} // namespace

void Art::acquireSuites()
{
    // Every art is made with all twelve: once all are there, they stay until a suite pointer
    // is emptied, so that an art after the first asks one question, not twelve.
    static uint64_t completeWhileEmptied = UINT64_MAX;
    // Holds the Suite::emptied() value from the last call that found all twelve suites present. It
    // starts at UINT64_MAX, so the first call acquires unless emptied() reports that value.
    if (completeWhileEmptied == Suite::emptied())
        return;
    Suite::AcquireIfMissing(kAIArtSuite, kAIArtSuiteVersion, __orvplugin_sAIArt);
    Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion, __orvplugin_sAIArtStyle);
    Suite::AcquireIfMissing(kAIExpandSuite, kAIExpandSuiteVersion, __orvplugin_sAIExpand);
    Suite::AcquireIfMissing(kAIGroupSuite, kAIGroupSuiteVersion, __orvplugin_sAIGroup);
    Suite::AcquireIfMissing(kAIIsolationModeSuite, kAIIsolationModeSuiteVersion,
                            __orvplugin_sAIIsolationMode);
    Suite::AcquireIfMissing(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion,
                            __orvplugin_sAIMatchingArt);
    Suite::AcquireIfMissing(kAIMdMemorySuite, kAIMdMemorySuiteVersion, __orvplugin_sAIMdMemory);
    Suite::AcquireIfMissing(kAIPatternSuite, kAIPatternSuiteVersion, __orvplugin_sAIPattern);
    Suite::AcquireIfMissing(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion,
                            __orvplugin_sAIPluginGroup);
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    Suite::AcquireIfMissing(kAITransformArtSuite, kAITransformArtSuiteVersion,
                            __orvplugin_sAITransformArt);
    Suite::AcquireIfMissing(kAIUUIDSuite, kAIUUIDSuiteVersion, __orvplugin_sAIUUID);
    // The mark is recorded only when all twelve are present; after a partial acquisition the next
    // art tries again.
    if (__orvplugin_sAIArt != nullptr && __orvplugin_sAIArtStyle != nullptr &&
        __orvplugin_sAIExpand != nullptr && __orvplugin_sAIGroup != nullptr &&
        __orvplugin_sAIIsolationMode != nullptr && __orvplugin_sAIMatchingArt != nullptr &&
        __orvplugin_sAIMdMemory != nullptr && __orvplugin_sAIPattern != nullptr &&
        __orvplugin_sAIPluginGroup != nullptr && __orvplugin_sAISymbol != nullptr &&
        __orvplugin_sAITransformArt != nullptr && __orvplugin_sAIUUID != nullptr)
        completeWhileEmptied = Suite::emptied();
}

// ---- life

Art::Art() : __valid(false), __art(nullptr), __dictionary(nullptr), __text(nullptr), __path(nullptr)
{
    acquireSuites();
    // The flag is set even when suites are missing; each method checks the suite pointer it needs.
    __valid = true;
}

Art::Art(AIArtHandle art) : Art()
{
    // The handle is taken as given; the flag stays true until valid() asks the host.
    __art = art;
}

Art::Art(AISafeArtHandle safe) : Art()
{
    AIArtHandle found = nullptr;
    // A safe handle that the host cannot resolve leaves the art invalid.
    if (arts() != nullptr && safe != nullptr && arts()->GetArtHandle(safe, &found) == kNoErr &&
        found != nullptr)
        __art = found;
    else
        __valid = false;
}

Art::Art(const ai::uuid& uuid) : Art()
{
    AIArtHandle found = nullptr;
    // Without the UUID suite nothing is found and the art is invalid.
    if (__orvplugin_sAIUUID != nullptr)
        __orvplugin_sAIUUID->GetArtFromUUID(uuid, &found);
    if (found != nullptr)
        __art = found;
    else
        __valid = false;
}

Art::Art(const std::string& uuidText) : Art()
{
    const std::vector<unsigned char> bytes = plat::uuidStringToBytes(uuidText);
    if (bytes.size() != 16)
        return;
    // The 16 bytes are copied in, then the lookup is the same as in the uuid constructor.
    ai::uuid uuid;
    std::memcpy(uuid.bytes, bytes.data(), 16);
    AIArtHandle found = nullptr;
    if (__orvplugin_sAIUUID != nullptr)
        __orvplugin_sAIUUID->GetArtFromUUID(uuid, &found);
    if (found != nullptr)
        __art = found;
    else
        __valid = false;
}

Art::Art(AIArtType type, AIPaintOrder order, const Art* relative) : Art()
{
    AIArtHandle prep = nullptr;
    // fixPaintOrder may rewrite the order and chooses the handle to place against.
    fixPaintOrder(order, relative, prep);
    AIArtHandle made = nullptr;
    if (arts() != nullptr && arts()->NewArt(type, order, prep, &made) == kNoErr && made != nullptr)
        __art = made;
    else
        __valid = false;
}

// Caches are not copied, so each object deletes only the text, path and dictionary it made itself.
Art::Art(const Art& other)
    : __valid(other.__valid), __art(other.__art), __dictionary(nullptr), __text(nullptr),
      __path(nullptr)
{
}

Art& Art::operator=(const Art& other)
{
    if (this != &other)
    {
        // The cached dictionary belongs to the art held before; drop it with that art.
        if (__dictionary != nullptr && __art != other.__art)
        {
            __dictionary->release();
            __dictionary = nullptr;
        }
        __valid = other.__valid;
        __art = other.__art;
    }
    return *this;
}

Art::~Art()
{
    // Both views were created lazily by text() and path() and belong to this object.
    delete __path;
    delete __text;
    __text = nullptr;
    if (__dictionary != nullptr)
        __dictionary->release();
}

TextArt* Art::text()
{
    // Made on first use and owned here; callers must not delete the returned view.
    if (__text == nullptr)
        __text = new TextArt(this, false);
    return __text;
}

Art* Art::clone() const
{
    // The clone shares the handle and starts with empty caches.
    return new Art(*this);
}

Art* Art::__wrap(AIArtHandle art) const
{
    // A null handle gives null, which is how navigation reports that nothing is there.
    return art != nullptr ? new Art(art) : nullptr;
}

// ---- identity

AIArtHandle Art::artHandle() const
{
    return __art;
}

AISafeArtHandle Art::safeArtHandle() const
{
    AISafeArtHandle safe = nullptr;
    // An invalid art, a missing suite or a host error each give null.
    if (!__valid || arts() == nullptr || arts()->GetSafeArtHandle(__art, &safe) != kNoErr)
        return nullptr;
    return safe;
}

ai::uuid Art::uuid() const
{
    ai::uuid uuid = {};
    // On a host error the result is reset, so a failure and an invalid art return the same
    // value-initialized uuid.
    if (__valid && __orvplugin_sAIUUID != nullptr &&
        __orvplugin_sAIUUID->GetArtUUID(__art, &uuid) != kNoErr)
        uuid = ai::uuid{};
    return uuid;
}

std::string Art::uuidString() const
{
    ai::uuid uuid = {};
    if (!__valid || __orvplugin_sAIUUID == nullptr ||
        __orvplugin_sAIUUID->GetArtUUID(__art, &uuid) != kNoErr)
        return std::string();
    // The 16 raw bytes are turned into text form.
    return plat::bytesToUUIDString(std::vector<unsigned char>(uuid.bytes, uuid.bytes + 16));
}

bool Art::valid() const
{
    // Once invalid, an art never becomes valid again; otherwise the host's answer is stored back
    // in the flag.
    if (!__valid)
        return false;
    __valid = arts() != nullptr && arts()->ValidArt(__art, true) != 0;
    return __valid;
}

bool Art::sameAs(const Art* other) const
{
    // Only handles are compared, and an invalid art is never the same as anything.
    return __valid && other != nullptr && __art == other->__art;
}

AIArtType Art::artType() const
{
    int16_t type = 0;
    // 0 is the fallback type when the art cannot be asked.
    if (!__valid || arts() == nullptr || arts()->GetArtType(__art, &type) != kNoErr)
        return 0;
    return type;
}

UID* Art::uid() const
{
    // The UID is acquired from the handle; expand releases the one it gets.
    return __art != nullptr ? UID::acquire(__art) : nullptr;
}

bool Art::dispose()
{
    if (!__valid)
        return false;
    // The flag is cleared before disposing, so the art counts as invalid even if the host fails.
    __valid = false;
    return arts() != nullptr && arts()->DisposeArt(__art) == kNoErr;
}

Art* Art::duplicate(AIPaintOrder order, const Art* relative) const
{
    if (!__valid || arts() == nullptr)
        return nullptr;
    AIArtHandle prep = nullptr;
    fixPaintOrder(order, relative, prep);
    AIArtHandle copy = nullptr;
    // The copy is wrapped in a new Art that the caller owns.
    if (arts()->DuplicateArt(__art, order, prep, &copy) != kNoErr)
        return nullptr;
    return __wrap(copy);
}

// ---- attributes and selection

bool Art::attribute(AIArtUserAttr mask) const
{
    AIArtUserAttr value = 0;
    // The value is masked, so a mask of several bits is true when any one of them is set.
    return __valid && arts() != nullptr && arts()->GetArtUserAttr(__art, mask, &value) == kNoErr &&
           (value & mask) != 0;
}

void Art::setAttribute(AIArtUserAttr mask, bool value)
{
    if (!__valid || arts() == nullptr ||
        arts()->SetArtUserAttr(__art, mask, value ? mask : 0) != kNoErr)
        return;
    // Only selection bits spread to children; lock and hide stay on this art alone.
    if (!(mask & (kAIArtAttrSelected | kAIArtAttrFullySelected)))
        return;
    const AIArtType type = artType();
    if (type != kAIArtTypeGroup && type != kAIArtTypeCompoundPath)
        return;
    // Selecting a group selects what is inside it, at every depth (each child repeats this).
    std::unique_ptr<Art> first(firstChild());
    if (first == nullptr)
        return;
    ArtIterator it(first.get());
    // Children always get both selection bits, so setAttribute(kAIArtAttrSelected, true) on a
    // group marks its children fully selected too.
    for (; !it.atEnd(); ++it)
        it.art()->setAttribute(kAIArtAttrSelected | kAIArtAttrFullySelected, value);
}

void Art::select()
{
    setAttribute(kAIArtAttrSelected | kAIArtAttrFullySelected, true);
}

void Art::deselect()
{
    setAttribute(kAIArtAttrSelected | kAIArtAttrFullySelected, false);
}

bool Art::selected() const
{
    return attribute(kAIArtAttrSelected);
}

void Art::setSelected(bool selected)
{
    if (selected)
        select();
    else
        deselect();
}

bool Art::fullySelected() const
{
    return attribute(kAIArtAttrFullySelected);
}

bool Art::editable() const
{
    return !locked();
}

void Art::setEditable(bool editable)
{
    setLocked(!editable);
}

bool Art::locked() const
{
    return attribute(kAIArtAttrLocked);
}

void Art::setLocked(bool locked)
{
    setAttribute(kAIArtAttrLocked, locked);
}

bool Art::hidden() const
{
    return attribute(kAIArtAttrHidden);
}

void Art::setHidden(bool hidden)
{
    setAttribute(kAIArtAttrHidden, hidden);
}

bool Art::__anyAncestor(bool (Art::*test)() const) const
{
    // Each parent is owned only for its own test; the walk stops at the first match or at the top.
    std::unique_ptr<Art> ancestor(parent());
    while (ancestor != nullptr)
    {
        if (((*ancestor).*test)())
            return true;
        ancestor.reset(ancestor->parent());
    }
    return false;
}

bool Art::anyAncestorSelected() const
{
    return __anyAncestor(&Art::selected);
}

bool Art::anyAncestorLocked() const
{
    return __anyAncestor(&Art::locked);
}

bool Art::anyAncestorHidden() const
{
    return __anyAncestor(&Art::hidden);
}

IllustratorDictionary* Art::dictionary() const
{
    if (!__valid)
        return nullptr;
    // The first call caches a dictionary for the art; the second acquire hands the caller a
    // reference of its own, and the cached one is released in the destructor.
    if (__dictionary == nullptr)
        __dictionary = IllustratorDictionary::acquire(__art);
    return IllustratorDictionary::acquire(__dictionary);
}

IllustratorDictionary* Art::_dictionary() const
{
    // Returns the cache without a new reference, and null until dictionary() has run.
    return __dictionary;
}

bool Art::centerPointVisible() const
{
    AIBoolean visible = 0;
    return __valid && arts() != nullptr &&
           arts()->GetArtCenterPointVisible(__art, &visible) == kNoErr && visible != 0;
}

void Art::setCenterPointVisible(bool visible)
{
    if (__valid && arts() != nullptr)
        arts()->SetArtCenterPointVisible(__art, visible ? 1 : 0);
}

bool Art::hasFill() const
{
    return __valid && arts() != nullptr && arts()->ArtHasFill(__art) != 0;
}

bool Art::hasStroke() const
{
    return __valid && arts() != nullptr && arts()->ArtHasStroke(__art) != 0;
}

bool Art::isLayerGroup() const
{
    AIBoolean layerGroup = 0;
    return __valid && arts() != nullptr && arts()->IsArtLayerGroup(__art, &layerGroup) == kNoErr &&
           layerGroup != 0;
}

bool Art::isClipGroup() const
{
    // Only groups can be clip groups, so other types skip the group suite.
    if (artType() != kAIArtTypeGroup || __orvplugin_sAIGroup == nullptr)
        return false;
    AIBoolean clipped = 0;
    return __orvplugin_sAIGroup->GetGroupClipped(__art, &clipped) == kNoErr && clipped != 0;
}

ArtStyle* Art::style() const
{
    AIArtStyleHandle style = nullptr;
    if (!__valid || __orvplugin_sAIArtStyle == nullptr ||
        __orvplugin_sAIArtStyle->GetArtStyle(__art, &style) != kNoErr || style == nullptr)
        return nullptr;
    // The caller owns the new ArtStyle.
    return new ArtStyle(style);
}

void Art::setStyle(const ArtStyle* style)
{
    if (__valid && style != nullptr && __orvplugin_sAIArtStyle != nullptr)
        __orvplugin_sAIArtStyle->SetArtStyle(__art, style->styleHandle());
}

bool Art::isStyled() const
{
    return __valid && arts() != nullptr && arts()->IsArtStyledArt(__art) != 0;
}

// ---- bounds and geometry

double Art::documentScale()
{
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    // With no application or no current document the scale is 1.0.
    return document != nullptr ? document->scale() : 1.0;
}

AIRealMatrix Art::hostMatrix(const TransformMatrix& matrix)
{
    // The matrix's own setters already turn artwork coordinates into the host's (vertical axis
    // up); only the document's scale factor is left to take out.
    const double s = documentScale();
    AIRealMatrix host = matrix.toAIRealMatrix();
    // With a scale of 2, a translation of 10 becomes 5 host units.
    host.tx = host.tx / s;
    host.ty = host.ty / s;
    return host;
}

ArtboardRect Art::transformBounds(const TransformMatrix* matrix,
                                  AIArtBoundsOptions hostBoundsBits) const
{
    if (!__valid || arts() == nullptr)
        return ArtboardRect();
    const double s = documentScale();
    AIRealMatrix host = {};
    if (matrix != nullptr)
        host = hostMatrix(*matrix);
    AIRealRect rect = {0, 0, 0, 0};
    // A null matrix asks for untransformed bounds; a host error is ignored and leaves the
    // rectangle at zero.
    arts()->GetArtTransformBounds(__art, matrix != nullptr ? &host : nullptr, hostBoundsBits,
                                  &rect);
    // Host units are scaled back: a left edge of 5 at scale 2 becomes 10.
    return ArtboardRect(AIRealRect{rect.left * s, rect.top * s, rect.right * s, rect.bottom * s});
}

ArtboardRect Art::bounds(AIArtBoundsOptions hostBoundsBits) const
{
    return transformBounds(nullptr, hostBoundsBits);
}

ArtboardRect Art::strokeBounds() const
{
    // Stroke bounds here means guide art excluded and strokes included.
    return bounds(kExcludeGuideBounds);
}

ArtboardRect Art::noStrokeBounds() const
{
    return bounds(kExcludeGuideBounds | kNoStrokeBounds);
}

void Art::updateBounds()
{
    if (__valid && arts() != nullptr)
        arts()->UpdateArtBounds(__art);
}

double Art::x() const
{
    // Position and size all come from the bounds without strokes.
    return noStrokeBounds().origin.x;
}

double Art::y() const
{
    return noStrokeBounds().origin.y;
}

double Art::width() const
{
    return noStrokeBounds().size.width;
}

double Art::height() const
{
    return noStrokeBounds().size.height;
}

double Art::signedArea() const
{
    if (!__valid)
        return 0;
    const AIArtType type = artType();
    // Children's signed areas are summed, so opposite orientations subtract.
    if (isContainerType(type))
    {
        double sum = 0;
        std::unique_ptr<Art> first(firstChild());
        if (first != nullptr)
            for (ArtIterator it(first.get()); !it.atEnd(); ++it)
                sum += it.art()->signedArea();
        return sum;
    }
    if (type == kAIArtTypePlaced)
        return noStrokeBounds().area();
    if (type == kAIArtTypePluginGroup)
    {
        AIArtHandle edit = nullptr;
        if (__orvplugin_sAIPluginGroup == nullptr ||
            __orvplugin_sAIPluginGroup->GetPluginArtEditArt(__art, &edit) != kNoErr ||
            edit == nullptr)
            return 0;
        // A plugin group measures through its edit art.
        return Art(edit).signedArea();
    }
    if (type == kAIArtTypeSymbol)
    {
        // An instance shown with 4 times the source's bounds area gets 4 times the source's area.
        double instanceArea, sourceArea;
        std::unique_ptr<Art> source(symbolSource(instanceArea, sourceArea));
        // A source without extent cannot scale to the instance.
        return source != nullptr && sourceArea != 0
                   ? instanceArea / sourceArea * source->signedArea()
                   : 0;
    }
    if (type == kAIArtTypePath)
        return path()->area();
    return 0;
}

double Art::area() const
{
    // area is the magnitude, so wound-opposite children still subtract before the absolute value
    // is taken.
    return std::fabs(signedArea());
}

double Art::perimeter() const
{
    if (!__valid)
        return 0;
    const AIArtType type = artType();
    if (isContainerType(type))
    {
        double sum = 0;
        std::unique_ptr<Art> first(firstChild());
        if (first != nullptr)
            for (ArtIterator it(first.get()); !it.atEnd(); ++it)
                sum += it.art()->perimeter();
        return sum;
    }
    if (type == kAIArtTypePlaced)
        return noStrokeBounds().perimeter();
    if (type == kAIArtTypePath)
        return path()->length();
    if (type == kAIArtTypePluginGroup)
    {
        AIArtHandle edit = nullptr;
        if (__orvplugin_sAIPluginGroup == nullptr ||
            __orvplugin_sAIPluginGroup->GetPluginArtEditArt(__art, &edit) != kNoErr ||
            edit == nullptr)
            return 0;
        return Art(edit).perimeter();
    }
    if (type == kAIArtTypeSymbol)
    {
        double instanceArea, sourceArea;
        std::unique_ptr<Art> source(symbolSource(instanceArea, sourceArea));
        // Lengths scale with the square root of the area ratio: a ratio of 4 doubles the
        // perimeter.
        return source != nullptr && sourceArea != 0
                   ? std::sqrt(instanceArea / sourceArea) * source->perimeter()
                   : 0;
    }
    return 0;
}

Art* Art::symbolSource(double& instanceArea, double& sourceArea) const
{
    // Both outputs are zero whenever no source is found.
    instanceArea = sourceArea = 0;
    std::unique_ptr<Symbol> shown(symbol());
    Art* source = shown != nullptr ? shown->sourceArt() : nullptr;
    if (source == nullptr)
        return nullptr;
    // Both areas come from bounds without strokes; callers take ownership of the returned source
    // in a unique_ptr.
    instanceArea = noStrokeBounds().area();
    sourceArea = source->noStrokeBounds().area();
    return source;
}

PathArt* Art::path() const
{
    // Made on first use and owned by this art.
    if (__path == nullptr)
        __path = new PathArt(this);
    return __path;
}

// ---- place

Symbol* Art::symbol() const
{
    AIPatternHandle symbol = nullptr;
    // Only symbol art has a symbol; anything else gives null.
    if (!__valid || artType() != kAIArtTypeSymbol || __orvplugin_sAISymbol == nullptr ||
        __orvplugin_sAISymbol->GetSymbolPatternOfSymbolArt(__art, &symbol) != kNoErr ||
        symbol == nullptr)
        return nullptr;
    return new Symbol(symbol);
}

bool Art::setSymbol(const Symbol* symbol)
{
    return __valid && symbol != nullptr && artType() == kAIArtTypeSymbol &&
           __orvplugin_sAISymbol != nullptr &&
           __orvplugin_sAISymbol->SetSymbolPatternOfSymbolArt(__art, symbol->patternHandle()) ==
               kNoErr;
}

Layer* Art::layer() const
{
    AILayerHandle layer = nullptr;
    if (!__valid || arts() == nullptr || arts()->GetLayerOfArt(__art, &layer) != kNoErr ||
        layer == nullptr)
        return nullptr;
    // The art asked is often the layer's group art itself (a layer group's members are).
    return new Layer(layer, *this);
}

uint32_t Art::childCount() const
{
    // Counting walks the children each time, so the cost grows with the number of children.
    std::unique_ptr<Art> first(firstChild());
    uint32_t count = 0;
    if (first != nullptr)
        for (ArtIterator it(first.get()); !it.atEnd(); ++it)
            ++count;
    return count;
}

namespace
{
// One helper serves all five neighbour queries through a pointer to the suite's function member.
// It gives null for an invalid art, a missing suite, a host error or no neighbour, and otherwise a
// new Art the caller owns.
Art* neighbour(bool valid, AIArtHandle art, AIErr (*AIArtSuite::*get)(AIArtHandle, AIArtHandle*))
{
    AIArtHandle found = nullptr;
    if (!valid || arts() == nullptr || (arts()->*get)(art, &found) != kNoErr || found == nullptr)
        return nullptr;
    return new Art(found);
}
} // namespace

Art* Art::parent() const
{
    return neighbour(__valid, __art, &AIArtSuite::GetArtParent);
}

Art* Art::firstChild() const
{
    return neighbour(__valid, __art, &AIArtSuite::GetArtFirstChild);
}

Art* Art::lastChild() const
{
    return neighbour(__valid, __art, &AIArtSuite::GetArtLastChild);
}

Art* Art::sibling() const
{
    return neighbour(__valid, __art, &AIArtSuite::GetArtSibling);
}

Art* Art::priorSibling() const
{
    return neighbour(__valid, __art, &AIArtSuite::GetArtPriorSibling);
}

std::vector<Art*>* Art::matchingChildren(const AIMatchingArtSpec* specs, uint16_t count) const
{
    if (!__valid || __orvplugin_sAIMatchingArt == nullptr)
        return nullptr;
    AIArtHandle** matches = nullptr;
    int32_t found = 0;
    if (__orvplugin_sAIMatchingArt->GetMatchingArtFromArt(__art, specs, static_cast<int16_t>(count),
                                                          &matches, &found) != kNoErr)
        return nullptr;
    // The caller owns the vector and every Art in it; a successful search with no matches gives an
    // empty vector, not null.
    std::vector<Art*>* out = new std::vector<Art*>();
    // The host returns a handle to an array, so each entry is read through one dereference.
    for (int32_t i = 0; i < found && matches != nullptr; ++i)
        out->push_back(new Art((*matches)[i]));
    // The host memory is disposed after every match has been wrapped.
    if (matches != nullptr && __orvplugin_sAIMdMemory != nullptr)
        __orvplugin_sAIMdMemory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    return out;
}

// ---- editing

void Art::fixPaintOrder(AIPaintOrder& order, const Art* relative, AIArtHandle& prep)
{
    // prep is the handle to place against; it stays null when no target is found.
    prep = nullptr;
    if (relative != nullptr)
    {
        prep = relative->artHandle();
        // Only an unlocked container keeps an inside order; a locked group is treated like a leaf,
        // so kPlaceInsideOnTop becomes kPlaceAbove.
        if (isContainerType(relative->artType()) && !relative->locked())
            return;
        // Art that cannot take children: directly below or above it.
        if (order == kPlaceInsideOnBottom)
            order = kPlaceBelow;
        else if (order == kPlaceInsideOnTop)
            order = kPlaceAbove;
        return;
    }
    // Without a relative, above and below mean the whole document: kPlaceBelow becomes
    // kPlaceBelowAll and ends up at the bottom inside the last usable layer.
    if (order == kPlaceAbove || order == kPlaceInsideOnTop)
        order = kPlaceAboveAll;
    else if (order == kPlaceBelow || order == kPlaceInsideOnBottom)
        order = kPlaceBelowAll;
    // Any other order is left as given, with a null prep.
    if (order != kPlaceAboveAll && order != kPlaceBelowAll)
        return;
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    if (document == nullptr)
        return;
    // Into the first (above) or last (below) top-level layer that is unlocked and visible; a
    // new layer when there is none.
    const bool above = order == kPlaceAboveAll;
    const uint32_t count = document->layerCount();
    std::unique_ptr<Layer> chosen;
    for (uint32_t i = 0; i < count && chosen == nullptr; ++i)
    {
        // For below the search runs from the end: with 3 layers, i = 0 looks at index 2.
        std::unique_ptr<Layer> layer(document->layerAtIndex(above ? i : count - 1 - i));
        if (layer != nullptr && !layer->locked() && layer->visible())
            chosen = std::move(layer);
    }
    if (chosen == nullptr)
        chosen.reset(document->insertLayer(order, nullptr));
    // The order is rewritten even when no group is found, in which case prep stays null.
    order = above ? kPlaceInsideOnTop : kPlaceInsideOnBottom;
    std::unique_ptr<Art> group(chosen != nullptr ? chosen->group() : nullptr);
    if (group != nullptr)
        prep = group->artHandle();
}

void Art::reorder(AIPaintOrder order, const Art* relative)
{
    if (!__valid || arts() == nullptr)
        return;
    AIArtHandle prep = nullptr;
    fixPaintOrder(order, relative, prep);
    // A host error from reordering is ignored.
    arts()->ReorderArt(__art, order, prep);
}

bool Art::expand(AIExpandFlagValue hostFlags, uint32_t steps)
{
    if (!__valid || __orvplugin_sAIExpand == nullptr)
        return false;
    // The identifier is taken before expanding because the host replaces the art.
    UID* identifier = uid();
    const bool done =
        __orvplugin_sAIExpand->Expand(__art, hostFlags, static_cast<int32_t>(steps)) == kNoErr;
    if (done && identifier != nullptr)
    {
        // The host replaced the art: it is now the art that carries the identifier.
        const AIArtHandle now = identifier->artHandle();
        if (now != nullptr)
            __art = now;
    }
    // The identifier is released whether or not the expansion worked.
    if (identifier != nullptr)
        identifier->release();
    return done;
}

void Art::setAsInsertionPoint()
{
    if (__valid && arts() != nullptr)
        arts()->SetInsertionPoint(__art);
}

void Art::transform(const TransformMatrix& matrix, bool children)
{
    if (!__valid || __orvplugin_sAITransformArt == nullptr)
        return;
    const AIRealMatrix host = hostMatrix(matrix);
    // Objects are always transformed, children only on request, and line scale is left at 1.0.
    __orvplugin_sAITransformArt->TransformArt(
        __art, &host, 1.0, kTransformObjects | (children ? kTransformChildren : 0));
}

void Art::rotate(const geo::Angle& angle, bool children)
{
    rotate(angle, MidCenterPinPoint, children);
}

void Art::rotate(const geo::Angle& angle, BoundsPinPointType pin, bool children)
{
    // A zero angle returns before the bounds are queried for the pin point.
    if (angle.asRadians() != 0)
        rotate(angle, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::rotate(const geo::Angle& angle, const ArtboardPoint& about, bool children)
{
    if (angle.asRadians() == 0)
        return;
    TransformMatrix matrix;
    // Moving the pivot to the origin, rotating and moving back leaves the point about fixed, for
    // example (10, 20).
    matrix.setTranslate(-about.x, -about.y);
    matrix.concatRotate(angle);
    matrix.concatTranslate(about.x, about.y);
    transform(matrix, children);
}

void Art::scale(double factor, bool children)
{
    scale(factor, factor, children);
}

void Art::scale(double factor, BoundsPinPointType pin, bool children)
{
    scale(factor, factor, pin, children);
}

void Art::scale(double factor, const ArtboardPoint& about, bool children)
{
    scale(factor, factor, about, children);
}

void Art::scale(double sx, double sy, bool children)
{
    scale(sx, sy, MidCenterPinPoint, children);
}

void Art::scale(double sx, double sy, BoundsPinPointType pin, bool children)
{
    // An identity scale returns before the bounds are queried.
    if (sx != 1 || sy != 1)
        scale(sx, sy, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::scale(double sx, double sy, const ArtboardPoint& about, bool children)
{
    if (sx == 1 && sy == 1)
        return;
    TransformMatrix matrix;
    matrix.setTranslate(-about.x, -about.y);
    // Scaling by 2 about (10, 0) takes (15, 0) to (20, 0): 15 − 10 = 5, times 2 is 10, plus 10.
    matrix.concatScale(sx, sy);
    matrix.concatTranslate(about.x, about.y);
    transform(matrix, children);
}

void Art::offset(double dx, double dy, bool children)
{
    // A zero offset sends nothing to the host.
    if (dx == 0 && dy == 0)
        return;
    TransformMatrix matrix;
    matrix.setTranslate(dx, dy);
    transform(matrix, children);
}

void Art::move(const ArtboardPoint& to, BoundsPinPointType pin, bool children)
{
    move(to, noStrokeBounds().pointFromPinPoint(pin), children);
}

void Art::move(const ArtboardPoint& to, const ArtboardPoint& from, bool children)
{
    // Equal points mean no move, so nothing is sent to the host.
    if (to == from)
        return;
    TransformMatrix matrix;
    matrix.setTranslate(-from.x, -from.y);
    // The net effect is a translation of to − from: moving from (5, 5) to (8, 1) shifts by (3,
    // −4).
    matrix.concatTranslate(to.x, to.y);
    transform(matrix, children);
}

// ---- isolation

bool Art::canIsolate() const
{
    // Failing that, the art can be isolated through its nearest ancestor below a layer group,
    // since the recursion stops at layer groups.
    if (__valid && __orvplugin_sAIIsolationMode != nullptr &&
        __orvplugin_sAIIsolationMode->CanIsolateArt(__art))
        return true;
    std::unique_ptr<Art> up(parent());
    return up != nullptr && !up->isLayerGroup() && up->canIsolate();
}

bool Art::isIsolated() const
{
    if (__valid && __orvplugin_sAIIsolationMode != nullptr &&
        __orvplugin_sAIIsolationMode->IsIsolatedArt(__art))
        return true;
    std::unique_ptr<Art> up(parent());
    if (up == nullptr)
        return false;
    if (!up->isLayerGroup() && up->isIsolated())
        return true;
    // Failing that, the art counts as isolated when the document's isolated art is any ancestor,
    // layer groups included.
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    std::unique_ptr<Art> isolated(document != nullptr ? document->isolatedArt() : nullptr);
    if (isolated == nullptr)
        return false;
    for (; up != nullptr; up.reset(up->parent()))
        if (up->sameAs(isolated.get()))
            return true;
    return false;
}

bool Art::isolate(bool invisibleFlag)
{
    if (__valid && __orvplugin_sAIIsolationMode != nullptr &&
        __orvplugin_sAIIsolationMode->CanIsolateArt(__art))
    {
        // The host's answer is not checked; true means only that isolation was requested.
        __orvplugin_sAIIsolationMode->EnterIsolationMode(__art, invisibleFlag ? 1 : 0);
        return true;
    }
    std::unique_ptr<Art> up(parent());
    // The nearest ancestor that is not a layer group is isolated instead.
    if (up == nullptr || up->isLayerGroup())
        return false;
    return up->isolate(invisibleFlag);
}

ArtIterator* Art::begin() const
{
    // The caller owns the iterator, which starts at this art.
    return new ArtIterator(this);
}

} // namespace aip
} // namespace orv
