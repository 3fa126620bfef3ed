/*
 * Turns a Document into a JSON text and back, and saves or loads that text as a file. Writer walks
 * the document once and gives each art style and each identifier an index the first time it meets
 * it, so art and dictionary entries refer to them by number, and the identifier list is written
 * last. Reading makes two passes over the parsed JSON. Checker tests the whole text and stops at
 * the first fault with a message naming where it is. Only then does Builder make the records,
 * taking every shape and range as proven, and it creates styles, resources and identifiers before
 * any art that names them.
 */
#include "platform/host/DocumentFile.h"

#include "platform/host/Dictionaries.h"
#include "platform/host/Host.h"
#include "platform/host/UnicodeText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace orv
{
namespace host
{

namespace
{

using Json = nlohmann::ordered_json;

// The format name and version a file must carry exactly; Checker refuses any other value of
// either.
const char* const kFormat = "orv-host-document";
const int kVersion = 1;
// Art and entries nest at most this deep: deeper files are refused, so that neither reading
// nor anything done with the document later runs out of stack.
const int kMaxDepth = 64;

// Pairs an art type with the name the file uses for it; kTypeNames serves the lookup in both
// directions.
struct TypeName
{
    AIArtType type;
    const char* name;
};

const TypeName kTypeNames[] = {
    {kAIArtTypeGroup, "group"},
    {kAIArtTypePath, "path"},
    {kAIArtTypeCompoundPath, "compoundPath"},
    {kAIArtTypePlaced, "placed"},
    {kAIArtTypeRaster, "raster"},
    {kAIArtTypePluginGroup, "pluginGroup"},
    {kAIArtTypeMesh, "mesh"},
    {kAIArtTypeTextFrame, "textFrame"},
    {kAIArtTypeSymbol, "symbol"},
    {kAIArtTypeForeign, "foreign"},
    {kAIArtTypeLegacyText, "legacyText"},
};

// Name written for an art type; a type missing from the table is written as "group".
const char* typeName(AIArtType type)
{
    for (const TypeName& entry : kTypeNames)
        if (entry.type == type)
            return entry.name;
    return "group";
}

// Inverse of typeName: on a match it sets type and returns true; an unknown name returns false and
// leaves type as it was, which is how Builder keeps its group default.
bool typeOf(const std::string& name, AIArtType& type)
{
    for (const TypeName& entry : kTypeNames)
        if (name == entry.name)
        {
            type = entry.type;
            return true;
        }
    return false;
}

// Base64 of arbitrary bytes (kinds whose text is not UTF-8).
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs each byte into buffer and emits one character for every six bits gathered; the 2 or 4 bits
// left at the end are shifted up into one last character, and '=' pads to a multiple of four. One
// byte gives two characters and "==", two bytes give three and "=", three give four with no
// padding. Only the low bits of buffer are read, so bits shifted past its top do no harm.
std::string toBase64(const std::string& bytes)
{
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes)
    {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6)
        {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    if (bits > 0)
        out += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    while (out.size() % 4 != 0)
        out += '=';
    return out;
}

// Strict: the alphabet, padding only at the end, a length that is a multiple of four.
bool fromBase64(const std::string& text, std::string& bytes)
{
    // Cleared first so the output holds only this call's bytes; after a failure it may hold a
    // partial decode, which callers must not use.
    bytes.clear();
    if (text.size() % 4 != 0)
        return false;
    uint32_t buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '=')
        {
            // padding counts the '=' seen and refuses a third; one too early is refused here or by
            // the letter that must follow it, so a four-character group can end in one '=' or two
            // and never three.
            if (++padding > 2 || i + 3 - padding < text.size() - 1)
                return false;
            continue;
        }
        const char* at = std::strchr(kAlphabet, c);
        // strchr also matches the terminating NUL of kAlphabet, so a '\0' in the text must be
        // refused separately; any letter after padding is refused as well.
        if (c == '\0' || at == nullptr || padding > 0)
            return false;
        // A letter's position in the alphabet is its 6-bit value.
        buffer = (buffer << 6) | static_cast<uint32_t>(at - kAlphabet);
        bits += 6;
        // A byte is emitted as soon as eight bits are gathered; the 2 or 4 bits left over at the
        // end are dropped.
        if (bits >= 8)
        {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return true;
}

// Text counts as UTF-8 when decoding it and encoding the result again gives back the very same
// bytes; Writer uses this to choose between "string" and "stringBase64".
bool validUTF8(const std::string& text)
{
    return encodeUTF8(decodeUTF8(text.data(), text.size())) == text;
}

// Writes the 16 bytes as 32 lowercase hex digits, with a '-' before bytes 4, 6, 8 and 10, giving
// the 36-character 8-4-4-4-12 form.
std::string uuidText(const ai::uuid& uuid)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += hex[uuid.bytes[i] >> 4];
        out += hex[uuid.bytes[i] & 0xF];
    }
    return out;
}

// Reads that 36-character form back, taking hex digits of either case and a '-' exactly at
// positions 8, 13, 18 and 23.
bool uuidOf(const std::string& text, ai::uuid& uuid)
{
    if (text.size() != 36)
        return false;
    int byte = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (i == 8 || i == 13 || i == 18 || i == 23)
        {
            if (text[i] != '-')
                return false;
            continue;
        }
        const char c = text[i];
        int value = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (value < 0)
            return false;
        // An even digit sets its byte's high nibble and clears the rest, then the odd digit that
        // follows ORs in the low nibble, so "a5" gives 0xA5. Bytes are stored as digits are read,
        // so a text that fails later leaves uuid partly changed; Checker parses into a scratch
        // value.
        if (byte % 2 == 0)
            uuid.bytes[byte / 2] = static_cast<uint8_t>(value << 4);
        else
            uuid.bytes[byte / 2] = static_cast<uint8_t>(uuid.bytes[byte / 2] | value);
        ++byte;
    }
    // With the length fixed at 36 and the four dashes skipped, 32 digits have been read whenever
    // the loop completes.
    return byte == 32;
}

// A rect as [left, top, right, bottom]; rectOf reads the same order and expects four numbers,
// which Checker proves before Builder calls it.
Json rect(const AIRealRect& r)
{
    return Json::array({r.left, r.top, r.right, r.bottom});
}

AIRealRect rectOf(const Json& j)
{
    return AIRealRect{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(),
                      j[3].get<double>()};
}

// Writing.

// The paint of a style's fill or stroke as the file keeps it: the record's bytes. A colour
// that names a host resource (a pattern, a custom colour, a gradient) or a kind the host does
// not know is not kept: it comes back as no colour, and a dash count outside 0 to 6 as 0.
AIColor keptColor(const AIColor& color)
{
    // Only gray, four-colour and three-colour paints are kept unchanged; every other kind becomes
    // a colour of kind none.
    if (color.kind == kGrayColor || color.kind == kFourColor || color.kind == kThreeColor)
        return color;
    AIColor none;
    // The none colour is zeroed in full, so no bytes of the dropped colour reach the file.
    std::memset(&none, 0, sizeof(none));
    none.kind = kNoneColor;
    return none;
}

void keepPaint(AIFillStyle& fill)
{
    fill.color = keptColor(fill.color);
}

void keepPaint(AIStrokeStyle& stroke)
{
    stroke.color = keptColor(stroke.color);
    if (stroke.dash.length < 0 || stroke.dash.length > 6)
        stroke.dash.length = 0;
}

// Takes the record by value, so keepPaint changes only this copy, then returns the record's raw
// memory, sizeof(Record) bytes. The file thus holds the record's in-memory layout, and paintOf
// accepts only bytes of that same size.
template <class Record> std::string paintBytes(Record record)
{
    keepPaint(record);
    return std::string(reinterpret_cast<const char*>(&record), sizeof(record));
}

// Bytes of a file as a record: false for bytes of another size.
template <class Record> bool paintOf(const std::string& bytes, Record& record)
{
    if (bytes.size() != sizeof(Record))
        return false;
    std::memcpy(&record, bytes.data(), sizeof(Record));
    // keepPaint runs on reading too, so a file holding a colour that names a resource still yields
    // no colour.
    keepPaint(record);
    return true;
}

// The eight numbers of a field's paint data, in the record's order.
std::array<double, 8> paintDataNumbers(const AIArtStylePaintData& d)
{
    return {d.point1.h, d.point1.v, d.value1, d.value2, d.point2.h, d.point2.v, d.value3, d.value4};
}

// Inverse of paintDataNumbers: n[0] and n[1] are point1, n[2] and n[3] value1 and value2, n[4] and
// n[5] point2, n[6] and n[7] value3 and value4.
AIArtStylePaintData paintDataOf(const std::array<double, 8>& n)
{
    return {{n[0], n[1]}, n[2], n[3], {n[4], n[5]}, n[6], n[7]};
}

// Produces the JSON of one document in a call to document(); its maps persist across the walk, so
// every reference to a style or an identifier gets the same index.
class Writer
{
public:
    explicit Writer(const Document& document) : __document(document) {}

    // Writes the top-level members in order. Styles are indexed before any art is written, so art
    // can name them. Identifiers go last, because art and dictionaries add to them as they are
    // met.
    Json document()
    {
        const Document& d = __document;
        Json out;
        out["format"] = kFormat;
        out["version"] = kVersion;
        out["rulerUnits"] = d.rulerUnits;
        out["colorModel"] = d.colorModel;
        out["modified"] = d.modified;
        const AIDocumentSetup& s = d.setup;
        out["setup"] = {{"width", s.width},
                        {"height", s.height},
                        {"showPlacedImages", s.showPlacedImages != 0},
                        {"outputResolution", s.outputResolution},
                        {"splitLongPaths", s.splitLongPaths != 0},
                        {"useDefaultScreen", s.useDefaultScreen != 0},
                        {"compatibleGradients", s.compatibleGradients != 0},
                        {"printTiles", s.printTiles != 0},
                        {"tileFullPages", s.tileFullPages != 0}};
        out["artboards"] = Json::array();
        for (const ArtboardRecord& a : d.artboards())
            out["artboards"].push_back({{"name", a.name},
                                        {"bounds", rect(a.bounds)},
                                        {"rulerOrigin", {a.rulerOrigin.h, a.rulerOrigin.v}}});
        out["activeArtboard"] = d.activeArtboard();
        out["views"] = Json::array();
        // Index of the current view, found by comparing pointers; it stays 0 when no listed view
        // is the current one.
        int currentView = 0;
        for (size_t i = 0; i < d.viewCount(); ++i)
        {
            const ViewRecord* v = d.viewAt(i);
            if (v == d.currentView())
                currentView = static_cast<int>(i);
            out["views"].push_back({{"bounds", rect(v->bounds)},
                                    {"zoom", v->zoom},
                                    {"screenMode", v->screenMode},
                                    {"grid", v->gridShown},
                                    {"snap", v->gridSnaps}});
        }
        out["currentView"] = currentView;
        out["artStyles"] = Json::array();
        for (const auto& style : d.artStyles)
        {
            // A style's index is its place in artStyles, and art writes that index as its "style".
            __styles.emplace(style.get(), __styles.size());
            out["artStyles"].push_back(artStyle(*style));
        }
        // Resources keep only their names; the chained conditional picks the list that kind names.
        for (const char* kind : {"patterns", "brushPatterns", "symbols", "gradients"})
        {
            const auto& list = std::strcmp(kind, "patterns") == 0        ? d.patterns
                               : std::strcmp(kind, "brushPatterns") == 0 ? d.brushPatterns
                               : std::strcmp(kind, "symbols") == 0       ? d.symbols
                                                                         : d.gradients;
            out[kind] = Json::array();
            for (const auto& resource : list)
                out[kind].push_back(resource->name);
        }
        out["layers"] = Json::array();
        // Only top-level layers are walked here; a sublayer is written among the children of its
        // parent layer's art, which is where Checker and Builder look for it.
        for (const LayerRecord* layer : d.layers())
            out["layers"].push_back(art(layer->group));
        // currentLayer is the current layer's position in allLayers; Builder indexes allLayers
        // again once every layer is made. When no layer matches, the member is left out and
        // reading falls back to 0.
        const std::vector<LayerRecord*> all = d.allLayers();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == d.currentLayer())
                out["currentLayer"] = i;
        if (d.dictionary() != nullptr)
            out["dictionary"] = dictionary(d.dictionary());
        out["identifiers"] = __identifiers;
        return out;
    }

private:
    // Gives a UID the next free index the first time it is met and appends its name to the
    // identifiers list, so index i in the file is the i-th UID met; later meetings return the same
    // index.
    size_t identifier(const UIDRecord* uid)
    {
        auto it = __uids.find(uid);
        if (it != __uids.end())
            return it->second;
        __identifiers.push_back({{"name", uid->name}});
        // __uids.size() is evaluated before the insert, so the new index equals the position just
        // pushed onto __identifiers.
        return __uids.emplace(uid, __uids.size()).first->second;
    }

    // Writes one piece of art and, through children(), everything below it; which members are
    // written depends on the type, and the reader supplies defaults for the rest.
    Json art(const ArtRecord* a)
    {
        Json out;
        out["type"] = typeName(a->type);
        out["uuid"] = uuidText(a->uuid);
        out["attributes"] = a->attributes;
        if (a->layer != nullptr)
        {
            const LayerOptions& o = a->layer->options;
            // Layer options are written only for art that is a layer's group; Checker refuses a
            // "layer" member on anything but a group.
            out["layer"] = {{"title", o.title},
                            {"visible", o.visible},
                            {"editable", o.editable},
                            {"preview", o.preview},
                            {"printed", o.printed},
                            {"dimsPlacedImages", o.dimsPlacedImages},
                            {"color", {o.color.red, o.color.green, o.color.blue}}};
        }
        // Bounds and stroke width are written only for art that is not a container, not a layer
        // and not a plugin group.
        if (!a->isContainer() && a->layer == nullptr && a->type != kAIArtTypePluginGroup)
        {
            out["bounds"] = rect(a->bounds);
            out["strokeWidth"] = a->strokeWidth;
        }
        // fill and stroke are written for every art, containers included.
        out["fill"] = a->hasFill;
        out["stroke"] = a->hasStroke;
        if (a->type == kAIArtTypePath)
        {
            // Each point as [anchor h, v, in h, v, out h, v, corner], with its selection code.
            out["segments"] = Json::array();
            for (size_t i = 0; i < a->segments.size(); ++i)
            {
                const AIPathSegment& s = a->segments[i];
                // segmentSelection is indexed alongside segments, so it must hold one code for
                // each segment.
                out["segments"].push_back({s.anchor.h, s.anchor.v, s.in.h, s.in.v, s.out.h, s.out.v,
                                           s.corner != 0, a->segmentSelection[i]});
            }
            // closed and guide are written only for paths, though Checker accepts them on any art.
            out["closed"] = a->closed;
            out["guide"] = a->guide;
        }
        if (a->type == kAIArtTypeGroup)
            out["clipped"] = a->clipped;
        out["blendMode"] = a->blendMode;
        out["opacity"] = a->opacity;
        out["knockout"] = a->knockout;
        out["centerPointVisible"] = a->centerPointVisible;
        // A style that is not listed in the document's artStyles has no index and is left out.
        if (a->style != nullptr && __styles.count(a->style))
            out["style"] = __styles.at(a->style);
        // The symbol is found by casting each listed symbol record to a pattern handle and
        // comparing it with the art's handle; its position in the list is written.
        if (a->type == kAIArtTypeSymbol)
            for (size_t i = 0; i < __document.symbols.size(); ++i)
                if (reinterpret_cast<AIPatternHandle>(__document.symbols[i].get()) == a->symbol)
                    out["symbol"] = i;
        if (a->uid != nullptr)
            out["identifier"] = identifier(a->uid);
        if (a->dictionary != nullptr)
            out["dictionary"] = dictionary(a->dictionary);
        if (a->isContainer() || a->layer != nullptr)
            out["children"] = children(a);
        if (a->type == kAIArtTypePluginGroup)
        {
            out["canBeClipMask"] = a->canBeClipMask;
            // A plugin group's edit and result art are written as lists of those two arts'
            // children; children() gives an empty list for a null art.
            out["edit"] = children(a->editArt);
            out["result"] = children(a->resultArt);
        }
        return out;
    }

    Json children(const ArtRecord* a)
    {
        Json out = Json::array();
        if (a != nullptr)
            for (const ArtRecord* child : a->children)
                out.push_back(art(child));
        return out;
    }

    // A field's paint is the Base64 of either its fill record or its stroke record, chosen by
    // field->fill; reading decodes it as that same record and tests its size.
    Json artStyle(const ArtStyleRecord& style)
    {
        Json out = {{"name", style.name},
                    {"anonymous", style.anonymous},
                    {"type", style.type},
                    {"attributes", style.attributes},
                    {"visible", style.visible},
                    {"parseable", style.parseable},
                    {"blend", blend(style.blend)},
                    {"focusFill", style.focusFill},
                    {"focusStroke", style.focusStroke},
                    {"preEffects", effects(style.preEffects)},
                    {"postEffects", effects(style.postEffects)},
                    {"paintFields", Json::array()}};
        for (const auto& field : style.paintFields)
        {
            Json numbers = Json::array();
            for (double n : paintDataNumbers(field->paintData))
                numbers.push_back(n);
            Json f = {{"fill", field->fill},
                      {"paint", toBase64(field->fill ? paintBytes(field->fillStyle)
                                                     : paintBytes(field->strokeStyle))},
                      {"paintData", numbers},
                      {"colorPosition", field->colorPosition},
                      {"evenOdd", field->evenOdd},
                      {"visible", field->visible},
                      {"effects", effects(field->effects)},
                      {"blend", blend(field->blend)}};
            // A live effect is written only when it names an effect.
            if (!field->liveEffect.effect.empty())
                f["liveEffect"] = effect(field->liveEffect);
            out["paintFields"].push_back(f);
        }
        return out;
    }

    static Json blend(const StyleBlendRecord& blend)
    {
        return {{"default", blend.isDefault}, {"visible", blend.visible}};
    }

    Json effect(const StyleEffectRecord& effect)
    {
        Json out = {{"effect", effect.effect}, {"visible", effect.visible}};
        // Parameters are written only when present and still alive; otherwise the effect comes
        // back without them.
        if (effect.parameters != nullptr && effect.parameters->alive)
            out["parameters"] = dictionary(effect.parameters);
        return out;
    }

    Json effects(const std::vector<std::unique_ptr<StyleEffectRecord>>& list)
    {
        Json out = Json::array();
        for (const auto& e : list)
            out.push_back(effect(*e));
        return out;
    }

    // Keys are the key records' text, and ordered_json keeps them in the order the slots are
    // walked.
    Json dictionary(const DictionaryRecord* d)
    {
        Json out = Json::object();
        for (const auto& slot : d->slots)
            out[slot.second.key->text] = entry(slot.second.entry);
        return out;
    }

    // Each entry becomes an object with one member named for its kind, and text that is not UTF-8
    // or is raw bytes goes as Base64. A kind with no case of its own is written as the two members
    // kind and base64, the only two-member form the reader accepts.
    Json entry(const EntryRecord* e)
    {
        switch (e->kind)
        {
        case kAIIntegerEntryType:
            return {{"integer", e->integer}};
        case kAIBooleanEntryType:
            return {{"boolean", e->boolean}};
        case kAIRealEntryType:
            return {{"real", e->real}};
        case kAIStringEntryType:
            if (validUTF8(e->text))
                return {{"string", e->text}};
            return {{"stringBase64", toBase64(e->text)}};
        case kAIUnicodeStringEntryType:
            // Unlike "string", no UTF-8 test is made here; the text goes to the dump as it is.
            return {{"unicode", e->text}};
        case kAIDictionaryEntryType:
            return {{"dictionary", dictionary(e->dictionary)}};
        case kAIArrayEntryType:
        {
            Json items = Json::array();
            for (const EntryRecord* inner : e->array->entries)
                items.push_back(entry(inner));
            return {{"array", items}};
        }
        case kAIBinaryEntryType:
            return {{"binary", toBase64(e->text)}};
        case kAIObjectReferenceEntryType:
            return {{"objectReference", toBase64(e->text)}};
        // An identifier and a reference to one are both written as the identifier's index; a
        // reference names its target's UID.
        case kAIUIDEntryType:
            return {{"identifier", identifier(e->uid)}};
        case kAIUIDReferenceEntryType:
            return {{"identifierReference", identifier(e->uidref->uid)}};
        default:
            return {{"kind", e->kind}, {"base64", toBase64(e->text)}};
        }
    }

    // The document being written, only read.
    const Document& __document;
    // Index of each UID met, in meeting order, so a UID named from several places keeps one index.
    std::unordered_map<const UIDRecord*, size_t> __uids;
    // Index of each listed style, by its place in artStyles.
    std::unordered_map<const ArtStyleRecord*, size_t> __styles;
    // Grows by one name per new UID and is written as "identifiers" after everything else.
    Json __identifiers = Json::array();
};

// Checking. Every test names where the file went wrong.

class Checker
{
public:
    // Where and what of the first fault, as "where: what"; empty until a test fails.
    std::string error;

    // Order matters: resources and identifiers are checked before style contents and layers,
    // because those tests use the counts kept in __styles, __symbols and __claimed. Optional
    // members may be missing, but when present they must have the right kind and range.
    bool document(const Json& d)
    {
        if (!d.is_object())
            return fail("", "not a JSON object");
        const Json* format = member(d, "format");
        if (format == nullptr || !format->is_string() || format->get<std::string>() != kFormat)
            return fail("format", std::string("not \"") + kFormat + "\"");
        const Json* version = member(d, "version");
        // low and high are both kVersion, so only that exact whole number passes.
        if (version == nullptr || !integer(*version, kVersion, kVersion))
            return fail("version", "not " + std::to_string(kVersion));
        if (!optionalInteger(d, "rulerUnits", 0, 8) || !optionalInteger(d, "colorModel", 0, 2) ||
            !optionalFlag(d, "modified"))
            return false;
        if (const Json* setup = member(d, "setup"))
        {
            if (!setup->is_object())
                return fail("setup", "not an object");
            for (const char* key : {"width", "height", "outputResolution"})
                if (!optionalNumber(*setup, key, "setup."))
                    return false;
            for (const char* key : {"showPlacedImages", "splitLongPaths", "useDefaultScreen",
                                    "compatibleGradients", "printTiles", "tileFullPages"})
                if (!optionalFlag(*setup, key, "setup."))
                    return false;
        }
        if (!artboards(d) || !views(d) || !resources(d))
            return false;
        const Json* identifiers = member(d, "identifiers");
        if (identifiers != nullptr)
        {
            if (!identifiers->is_array())
                return fail("identifiers", "not an array");
            std::unordered_map<std::string, size_t> names;
            for (size_t i = 0; i < identifiers->size(); ++i)
            {
                const Json& id = (*identifiers)[i];
                const std::string at = "identifiers[" + std::to_string(i) + "]";
                const Json* name = id.is_object() ? member(id, "name") : nullptr;
                if (name == nullptr || !name->is_string())
                    return fail(at, "not an object with a name");
                const std::string text = name->get<std::string>();
                // Names must differ, except that any number of them may be empty.
                if (!text.empty() && !names.emplace(text, i).second)
                    return fail(at, "the name \"" + text + "\" is taken");
            }
            // One flag per identifier, set when an art claims it; when "identifiers" is missing
            // the list stays empty and every index into it is refused.
            __claimed.assign(identifiers->size(), false);
        }
        if (!artStyleContents(d))
            return false;
        const Json* layers = member(d, "layers");
        // At least one layer is required, and each top-level entry must be a layer (mustBeLayer),
        // starting at depth 1.
        if (layers == nullptr || !layers->is_array() || layers->empty())
            return fail("layers", "not an array of at least one layer");
        for (size_t i = 0; i < layers->size(); ++i)
            if (!art((*layers)[i], "layers[" + std::to_string(i) + "]", 1, true))
                return false;
        // __layers counts every layer the walk above met at any depth, at least one here, and
        // bounds currentLayer.
        if (!optionalInteger(d, "currentLayer", 0, static_cast<int64_t>(__layers) - 1))
            return false;
        // The document dictionary is checked last, and its result is returned directly.
        if (const Json* dictionary = member(d, "dictionary"))
            return this->dictionary(*dictionary, "dictionary", 1);
        return true;
    }

private:
    // Pointer to key's value, or null when the object has no such member.
    static const Json* member(const Json& object, const char* key)
    {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // Always returns false, so a test can end with return fail(...).
    bool fail(const std::string& where, const std::string& what)
    {
        error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // nlohmann keeps non-negative whole numbers unsigned, so those are compared unsigned against
    // high (taken as 0 when high is negative) and then against low; other whole numbers are
    // compared signed. A float such as 1.0 is refused.
    static bool integer(const Json& v, int64_t low, int64_t high)
    {
        if (v.is_number_unsigned())
            return v.get<uint64_t>() <= static_cast<uint64_t>(std::max<int64_t>(high, 0)) &&
                   static_cast<int64_t>(v.get<uint64_t>()) >= low;
        return v.is_number_integer() && v.get<int64_t>() >= low && v.get<int64_t>() <= high;
    }

    // Any finite number, whole or not.
    static bool number(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

    // A missing member passes; prefix goes before key in the message, as in "setup.width".
    bool optionalInteger(const Json& o, const char* key, int64_t low, int64_t high,
                         const std::string& prefix = std::string())
    {
        const Json* v = member(o, key);
        if (v == nullptr || integer(*v, low, high))
            return true;
        return fail(prefix + key, "not a whole number from " + std::to_string(low) + " to " +
                                      std::to_string(high));
    }

    bool optionalNumber(const Json& o, const char* key, const std::string& prefix = std::string())
    {
        const Json* v = member(o, key);
        return v == nullptr || number(*v) || fail(prefix + key, "not a finite number");
    }

    bool optionalFlag(const Json& o, const char* key, const std::string& prefix = std::string())
    {
        const Json* v = member(o, key);
        return v == nullptr || v->is_boolean() || fail(prefix + key, "not true or false");
    }

    bool optionalText(const Json& o, const char* key, const std::string& prefix = std::string())
    {
        const Json* v = member(o, key);
        return v == nullptr || v->is_string() || fail(prefix + key, "not a text");
    }

    // Exactly count finite numbers in an array; false without a message, so each caller gives its
    // own.
    bool numbers(const Json* v, size_t count)
    {
        if (v == nullptr || !v->is_array() || v->size() != count)
            return false;
        for (const Json& n : *v)
            if (!number(n))
                return false;
        return true;
    }

    // A missing member passes; a present one must index one of count listed items, and with none
    // listed no index is valid.
    bool index(const Json& o, const char* key, size_t count, const std::string& at)
    {
        const Json* v = member(o, key);
        if (v == nullptr || (count > 0 && integer(*v, 0, static_cast<int64_t>(count) - 1)))
            return true;
        return fail(at + "." + key, "not an index of the " + std::to_string(count) + " listed");
    }

    // At least one artboard is required, since Builder falls back to the first artboard's bounds
    // when the file has no views.
    bool artboards(const Json& d)
    {
        const Json* list = member(d, "artboards");
        if (list == nullptr || !list->is_array() || list->empty())
            return fail("artboards", "not an array of at least one artboard");
        for (size_t i = 0; i < list->size(); ++i)
        {
            const Json& a = (*list)[i];
            const std::string at = "artboards[" + std::to_string(i) + "]";
            // optionalText may already have set a more exact message; error is still empty only
            // when the shape test failed, and then the general message is given.
            if (!a.is_object() || !optionalText(a, "name", at + ".") ||
                !numbers(member(a, "bounds"), 4) || !numbers(member(a, "rulerOrigin"), 2))
                return error.empty() ? fail(at, "not an artboard (name, bounds, rulerOrigin)")
                                     : false;
        }
        // activeArtboard indexes the list just checked, which is known not to be empty.
        return optionalInteger(d, "activeArtboard", 0, static_cast<int64_t>(list->size()) - 1);
    }

    // Views may be missing; each listed view needs four bounds and a zoom above zero. currentView
    // is tested only when some view is listed, since with none its range would be empty.
    bool views(const Json& d)
    {
        const Json* list = member(d, "views");
        if (list == nullptr)
            return true;
        if (!list->is_array())
            return fail("views", "not an array");
        for (size_t i = 0; i < list->size(); ++i)
        {
            const Json& v = (*list)[i];
            const std::string at = "views[" + std::to_string(i) + "]";
            const Json* zoom = v.is_object() ? member(v, "zoom") : nullptr;
            if (!v.is_object() || !numbers(member(v, "bounds"), 4) || zoom == nullptr ||
                !number(*zoom) || !(zoom->get<double>() > 0))
                return fail(at, "not a view (bounds, a zoom above 0)");
            if (!optionalInteger(v, "screenMode", 0, 4, at + ".") ||
                !optionalFlag(v, "grid", at + ".") || !optionalFlag(v, "snap", at + "."))
                return false;
        }
        return list->empty() || optionalInteger(d, "currentView", 0, int64_t(list->size()) - 1);
    }

    // Checks the header members of each style and the four name lists, keeping the counts of
    // styles and symbols that art's "style" and "symbol" indexes are tested against later.
    bool resources(const Json& d)
    {
        if (const Json* styles = member(d, "artStyles"))
        {
            if (!styles->is_array())
                return fail("artStyles", "not an array");
            for (size_t i = 0; i < styles->size(); ++i)
            {
                const Json& s = (*styles)[i];
                const std::string at = "artStyles[" + std::to_string(i) + "].";
                if (!s.is_object())
                    return fail(at, "not an object");
                if (!optionalText(s, "name", at) || !optionalFlag(s, "anonymous", at) ||
                    !optionalInteger(s, "type", INT16_MIN, INT16_MAX, at) ||
                    !optionalInteger(s, "attributes", INT32_MIN, INT32_MAX, at))
                    return false;
            }
            __styles = styles->size();
        }
        for (const char* kind : {"patterns", "brushPatterns", "symbols", "gradients"})
            if (const Json* list = member(d, kind))
            {
                if (!list->is_array())
                    return fail(kind, "not an array of names");
                for (const Json& name : *list)
                    if (!name.is_string())
                        return fail(kind, "not an array of names");
                // Only symbols are named by index from art, so only their count is kept.
                if (std::strcmp(kind, "symbols") == 0)
                    __symbols = list->size();
            }
        return true;
    }

    // What styles are made of, checked once the identifiers their parameters may name are.
    bool artStyleContents(const Json& d)
    {
        const Json* styles = member(d, "artStyles");
        if (styles == nullptr)
            return true;
        for (size_t i = 0; i < styles->size(); ++i)
        {
            // resources() has shown each style to be an object, so s is not tested again here.
            const Json& s = (*styles)[i];
            const std::string at = "artStyles[" + std::to_string(i) + "].";
            if (!optionalFlag(s, "visible", at) || !optionalFlag(s, "parseable", at) ||
                !blend(s, at) || !effects(s, "preEffects", at) || !effects(s, "postEffects", at))
                return false;
            const Json* fields = member(s, "paintFields");
            // The field count bounds focusFill and focusStroke; -1 is accepted beside the field
            // indexes, and it is also what Builder uses when the member is missing.
            const size_t count = fields != nullptr && fields->is_array() ? fields->size() : 0;
            if (fields != nullptr && !fields->is_array())
                return fail(at + "paintFields", "not an array");
            if (!optionalInteger(s, "focusFill", -1, int64_t(count) - 1, at) ||
                !optionalInteger(s, "focusStroke", -1, int64_t(count) - 1, at))
                return false;
            for (size_t k = 0; k < count; ++k)
            {
                const Json& f = (*fields)[k];
                const std::string p = at + "paintFields[" + std::to_string(k) + "].";
                if (!f.is_object())
                    return fail(p, "not an object");
                const Json* fill = member(f, "fill");
                const Json* paint = member(f, "paint");
                std::string bytes;
                if (fill == nullptr || !fill->is_boolean())
                    return fail(p + "fill", "not true or false");
                // The paint must decode to exactly the size of the record that "fill" selects, so
                // Builder's paintOf always receives bytes it accepts.
                const size_t size = fill->get<bool>() ? sizeof(AIFillStyle) : sizeof(AIStrokeStyle);
                if (paint == nullptr || !paint->is_string() || !fromBase64(*paint, bytes) ||
                    bytes.size() != size)
                    return fail(p + "paint", "not the Base64 of a " +
                                                 std::string(fill->get<bool>() ? "fill" : "stroke"));
                if (!numbers(member(f, "paintData"), 8))
                    return fail(p + "paintData", "not eight finite numbers");
                if (!optionalInteger(f, "colorPosition", INT32_MIN, INT32_MAX, p) ||
                    !optionalFlag(f, "evenOdd", p) || !optionalFlag(f, "visible", p) ||
                    !blend(f, p) || !effects(f, "effects", p))
                    return false;
                if (const Json* live = member(f, "liveEffect"))
                    if (!effect(*live, p + "liveEffect"))
                        return false;
            }
        }
        return true;
    }

    // A missing blend passes; a present one must be an object whose default and visible are
    // booleans when given.
    bool blend(const Json& o, const std::string& at)
    {
        const Json* b = member(o, "blend");
        if (b == nullptr)
            return true;
        if (!b->is_object())
            return fail(at + "blend", "not an object");
        return optionalFlag(*b, "default", at + "blend.") && optionalFlag(*b, "visible", at + "blend.");
    }

    bool effects(const Json& o, const char* key, const std::string& at)
    {
        const Json* list = member(o, key);
        if (list == nullptr)
            return true;
        if (!list->is_array())
            return fail(at + key, "not an array");
        for (size_t i = 0; i < list->size(); ++i)
            if (!effect((*list)[i], at + key + "[" + std::to_string(i) + "]"))
                return false;
        return true;
    }

    // An effect must be an object with a text "effect"; its parameters are a dictionary, checked
    // from depth 1.
    bool effect(const Json& e, const std::string& at)
    {
        const Json* name = e.is_object() ? member(e, "effect") : nullptr;
        if (name == nullptr || !name->is_string())
            return fail(at, "not an effect with a name");
        if (!optionalFlag(e, "visible", at + "."))
            return false;
        if (const Json* parameters = member(e, "parameters"))
            return dictionary(*parameters, at + ".parameters", 1);
        return true;
    }

    // Tests one piece of art and, through children, edit and result, everything below it, one
    // level deeper each time. Layers are counted and identifiers claimed as they are met, so the
    // totals cover the whole tree.
    bool art(const Json& a, const std::string& at, int depth, bool mustBeLayer)
    {
        if (depth > kMaxDepth)
            return fail(at, "art nested deeper than " + std::to_string(kMaxDepth));
        if (!a.is_object())
            return fail(at, "not an object");
        const Json* typeText = member(a, "type");
        AIArtType type = kAIArtTypeUnknown;
        if (typeText == nullptr || !typeText->is_string() || !typeOf(*typeText, type))
            return fail(at + ".type", "not a known art type");
        const Json* layer = member(a, "layer");
        if (mustBeLayer && layer == nullptr)
            return fail(at, "not a layer (no \"layer\" member)");
        if (layer != nullptr)
        {
            // A layer is a group whose options sit in the "layer" object.
            if (type != kAIArtTypeGroup || !layer->is_object())
                return fail(at + ".layer", "a layer must be a group with an object here");
            const std::string p = at + ".layer.";
            if (!optionalText(*layer, "title", p))
                return false;
            for (const char* key :
                 {"visible", "editable", "preview", "printed", "dimsPlacedImages"})
                if (!optionalFlag(*layer, key, p))
                    return false;
            const Json* color = member(*layer, "color");
            if (color != nullptr &&
                (!color->is_array() || color->size() != 3 || !integer((*color)[0], 0, 65535) ||
                 !integer((*color)[1], 0, 65535) || !integer((*color)[2], 0, 65535)))
                return fail(p + "color", "not three whole numbers from 0 to 65535");
            ++__layers;
        }
        const Json* uuid = member(a, "uuid");
        // Parsed into a scratch uuid, because uuidOf may leave its target half written on failure.
        ai::uuid parsed;
        if (uuid != nullptr && (!uuid->is_string() || !uuidOf(*uuid, parsed)))
            return fail(at + ".uuid", "not a UUID (8-4-4-4-12 hexadecimal digits)");
        const Json* bounds = member(a, "bounds");
        if (bounds != nullptr && !numbers(bounds, 4))
            return fail(at + ".bounds", "not four finite numbers");
        const std::string p = at + ".";
        if (const Json* segments = member(a, "segments"))
        {
            // segments is accepted on any art type; only its shape is tested.
            if (!segments->is_array() || segments->size() > 32767)
                return fail(p + "segments", "not an array of at most 32767 points");
            for (const Json& point : *segments)
                if (!point.is_array() || point.size() != 8 ||
                    !std::all_of(point.begin(), point.begin() + 6,
                                 [this](const Json& n) { return number(n); }) ||
                    !point[6].is_boolean() || !integer(point[7], 0, 4))
                    return fail(p + "segments",
                                "not points of six finite numbers, a corner flag and a "
                                "selection code from 0 to 4");
        }
        if (!optionalFlag(a, "closed", p) || !optionalFlag(a, "guide", p))
            return false;
        if (!optionalInteger(a, "attributes", INT32_MIN, INT32_MAX, p) ||
            !optionalNumber(a, "strokeWidth", p) || !optionalFlag(a, "fill", p) ||
            !optionalFlag(a, "stroke", p) || !optionalFlag(a, "clipped", p) ||
            !optionalInteger(a, "blendMode", 0, 15, p) ||
            !optionalInteger(a, "knockout", 0, 2, p) || !optionalFlag(a, "centerPointVisible", p) ||
            !optionalFlag(a, "canBeClipMask", p) || !index(a, "style", __styles, at) ||
            !index(a, "symbol", __symbols, at))
            return false;
        // Inclusive on both ends; Builder gives 1 when the member is missing.
        const Json* opacity = member(a, "opacity");
        if (opacity != nullptr &&
            (!number(*opacity) || opacity->get<double>() < 0 || opacity->get<double>() > 1))
            return fail(p + "opacity", "not a number from 0 to 1");
        // index() has proven the value a valid index, so get<size_t> cannot throw. Each identifier
        // may be claimed by one art only, though dictionary entries may name it freely.
        if (const Json* id = member(a, "identifier"))
        {
            if (!index(a, "identifier", __claimed.size(), at))
                return false;
            const size_t i = id->get<size_t>();
            if (__claimed[i])
                return fail(p + "identifier", "claimed by two pieces of art");
            __claimed[i] = true;
        }
        if (const Json* dictionary = member(a, "dictionary"))
            if (!this->dictionary(*dictionary, p + "dictionary", 1))
                return false;
        // Only groups and compound paths hold children; edit and result belong to plugin groups
        // alone.
        const bool holds = type == kAIArtTypeGroup || type == kAIArtTypeCompoundPath;
        for (const char* key : {"children", "edit", "result"})
        {
            const Json* list = member(a, key);
            if (list == nullptr)
                continue;
            const bool allowed =
                std::strcmp(key, "children") == 0 ? holds : type == kAIArtTypePluginGroup;
            if (!allowed || !list->is_array())
                return fail(p + key, "not an array this art can hold");
            for (size_t i = 0; i < list->size(); ++i)
            {
                const std::string inner = p + key + "[" + std::to_string(i) + "]";
                const Json& child = (*list)[i];
                // A child with "layer" is a sublayer, allowed only among the children of art that
                // is itself a layer. This runs before the recursion, because art() is called with
                // mustBeLayer false and would otherwise accept it.
                if (child.is_object() && member(child, "layer") != nullptr &&
                    (layer == nullptr || std::strcmp(key, "children") != 0))
                    return fail(inner, "a sublayer outside a layer");
                if (!art(child, inner, depth + 1, false))
                    return false;
            }
        }
        return true;
    }

    // Each key must be non-empty; its value is an entry at the same depth, while nested
    // dictionaries and arrays go one level deeper, up to kMaxDepth.
    bool dictionary(const Json& d, const std::string& at, int depth)
    {
        if (depth > kMaxDepth)
            return fail(at, "entries nested deeper than " + std::to_string(kMaxDepth));
        if (!d.is_object())
            return fail(at, "not an object");
        for (auto it = d.begin(); it != d.end(); ++it)
        {
            if (it.key().empty())
                return fail(at, "an empty key");
            if (!entry(it.value(), at + "[\"" + it.key() + "\"]", depth))
                return false;
        }
        return true;
    }

    bool entry(const Json& e, const std::string& at, int depth)
    {
        if (!e.is_object() || e.empty())
            return fail(at, "not an entry");
        // Tested before the one-member rule, since this is the only entry form with two members;
        // the kind may be any 32-bit number.
        if (e.size() == 2 && member(e, "kind") != nullptr && member(e, "base64") != nullptr)
        {
            std::string bytes;
            if (!integer(e["kind"], INT32_MIN, INT32_MAX) || !e["base64"].is_string() ||
                !fromBase64(e["base64"], bytes))
                return fail(at, "not a kind number with Base64 data");
            return true;
        }
        if (e.size() != 1)
            return fail(at, "an entry has one member, its kind");
        const std::string kind = e.begin().key();
        const Json& v = e.begin().value();
        std::string bytes;
        if (kind == "integer")
            return integer(v, INT32_MIN, INT32_MAX) || fail(at, "not a 32-bit whole number");
        if (kind == "boolean")
            return v.is_boolean() || fail(at, "not true or false");
        if (kind == "real")
            return number(v) || fail(at, "not a finite number");
        if (kind == "string" || kind == "unicode")
            return v.is_string() || fail(at, "not a text");
        if (kind == "stringBase64" || kind == "binary" || kind == "objectReference")
            return (v.is_string() && fromBase64(v, bytes)) || fail(at, "not Base64 data");
        // Identifiers are named by index; an entry does not claim its identifier, so any number of
        // entries may name the same one.
        if (kind == "identifier" || kind == "identifierReference")
            return (!__claimed.empty() && integer(v, 0, int64_t(__claimed.size()) - 1)) ||
                   fail(at, "not an index of the listed identifiers");
        if (kind == "dictionary")
            return dictionary(v, at, depth + 1);
        if (kind == "array")
        {
            // Depth is tested here as well as in dictionary(), because array items go straight to
            // entry() without passing through it.
            if (depth + 1 > kMaxDepth)
                return fail(at, "entries nested deeper than " + std::to_string(kMaxDepth));
            if (!v.is_array())
                return fail(at, "not an array");
            for (size_t i = 0; i < v.size(); ++i)
                if (!entry(v[i], at + "[" + std::to_string(i) + "]", depth + 1))
                    return false;
            return true;
        }
        return fail(at, "an unknown kind of entry, \"" + kind + "\"");
    }

    // Number of listed art styles; bound for art's "style" index.
    size_t __styles = 0;
    // Number of listed symbols; bound for art's "symbol" index.
    size_t __symbols = 0;
    // Layers seen so far at any depth; bound for currentLayer.
    size_t __layers = 0;
    // One flag per listed identifier, true once an art has claimed it.
    std::vector<bool> __claimed;
};

// Building, from a checked file.

class Builder
{
public:
    // Builds into document and makes dictionaries, entries and identifier references through
    // store; it expects JSON that Checker has passed and tests nothing itself.
    Builder(Document& document, Dictionaries& store) : __d(document), __store(store) {}

    // Fills the document in this order: settings, artboards, views, style headers, resources,
    // identifiers, style contents, layers, current layer, then the document dictionary. Style
    // records and identifiers therefore exist before anything that names them is built.
    void document(const Json& j)
    {
        // Missing members take these defaults.
        __d.rulerUnits = static_cast<AIDocumentRulerUnitValue>(j.value("rulerUnits", 2));
        __d.colorModel = static_cast<int16_t>(j.value("colorModel", 1));
        __d.modified = j.value("modified", false);
        if (const auto s = j.find("setup"); s != j.end())
        {
            AIDocumentSetup& to = __d.setup;
            // A missing setup member keeps the value the document already had.
            to.width = s->value("width", to.width);
            to.height = s->value("height", to.height);
            to.outputResolution = s->value("outputResolution", to.outputResolution);
            to.showPlacedImages = s->value("showPlacedImages", to.showPlacedImages != 0);
            to.splitLongPaths = s->value("splitLongPaths", to.splitLongPaths != 0);
            to.useDefaultScreen = s->value("useDefaultScreen", to.useDefaultScreen != 0);
            to.compatibleGradients = s->value("compatibleGradients", to.compatibleGradients != 0);
            to.printTiles = s->value("printTiles", to.printTiles != 0);
            to.tileFullPages = s->value("tileFullPages", to.tileFullPages != 0);
        }
        for (const Json& a : j["artboards"])
        {
            const Json& origin = a["rulerOrigin"];
            // artboards is known not to be empty, which the else branch below relies on.
            __d.artboards().push_back(ArtboardRecord{
                rectOf(a["bounds"]), AIRealPoint{origin[0].get<double>(), origin[1].get<double>()},
                a.value("name", std::string())});
        }
        __d.setActiveArtboard(j.value("activeArtboard", 0));
        // With no views, or an empty list, one view is made over the first artboard's bounds.
        if (const auto views = j.find("views"); views != j.end() && !views->empty())
        {
            for (const Json& v : *views)
            {
                ViewRecord* view = __d.addView(rectOf(v["bounds"]), v["zoom"].get<double>());
                view->screenMode = v.value("screenMode", 0);
                view->gridShown = v.value("grid", false);
                view->gridSnaps = v.value("snap", false);
            }
            __d.setCurrentView(__d.viewAt(j.value("currentView", size_t(0))));
        }
        else
            __d.addView(__d.artboards().front().bounds);
        // Style headers come first so that art's "style" index finds a record; what each style is
        // made of is read after the identifiers exist.
        for (const Json& s : j.value("artStyles", Json::array()))
        {
            ArtStyleRecord* style =
                __d.addArtStyle(s.value("name", std::string()), s.value("type", int16_t(1)),
                                s.value("attributes", int32_t(0)));
            style->anonymous = s.value("anonymous", false);
        }
        for (const char* kind : {"patterns", "brushPatterns", "symbols", "gradients"})
        {
            auto& list = std::strcmp(kind, "patterns") == 0        ? __d.patterns
                         : std::strcmp(kind, "brushPatterns") == 0 ? __d.brushPatterns
                         : std::strcmp(kind, "symbols") == 0       ? __d.symbols
                                                                   : __d.gradients;
            for (const Json& name : j.value(kind, Json::array()))
            {
                // Each resource record points back at the document that holds it.
                list.push_back(std::make_unique<ResourceRecord>());
                list.back()->document = &__d;
                list.back()->name = name.get<std::string>();
                // Only names are kept: a gradient comes back linear, white to black.
                if (&list == &__d.gradients)
                    list.back()->stops = Document::defaultGradientStops();
            }
        }
        // The loader holds one reference of each identifier while the document is built.
        for (const Json& id : j.value("identifiers", Json::array()))
        {
            // The i-th identifier made here is __uids[i], matching the index that art and entries
            // use.
            UIDRecord* uid = __d.newUID();
            __d.nameUID(uid, id["name"].get<std::string>());
            __uids.push_back(uid);
        }
        const Json styles = j.value("artStyles", Json::array());
        // Reads the i-th listed style's contents into artStyles[i].
        for (size_t i = 0; i < styles.size(); ++i)
            artStyle(styles[i], *__d.artStyles[i]);
        // Each top-level entry is a layer, inserted after those made before it.
        for (const Json& layer : j["layers"])
            art(layer, nullptr, nullptr);
        const std::vector<LayerRecord*> all = __d.allLayers();
        // Looked up only after every layer exists; the index is the Writer's position in that same
        // list.
        __d.setCurrentLayer(all[j.value("currentLayer", size_t(0))]);
        if (const auto d = j.find("dictionary"); d != j.end())
            dictionary(*d, __d.dictionary());
        // The loader's own references are dropped only after every art and entry that names an
        // identifier has been made.
        for (UIDRecord* uid : __uids)
            __store.release(uid);
    }

private:
    // What a style is made of; its effects' parameters may name identifiers, made by now.
    void artStyle(const Json& j, ArtStyleRecord& style)
    {
        // Missing members take these defaults: visible and parseable true, and no focus field
        // (-1).
        style.visible = j.value("visible", true);
        style.parseable = j.value("parseable", true);
        blend(j, style.blend);
        style.focusFill = j.value("focusFill", int32_t(-1));
        style.focusStroke = j.value("focusStroke", int32_t(-1));
        effects(j, "preEffects", style.preEffects);
        effects(j, "postEffects", style.postEffects);
        for (const Json& f : j.value("paintFields", Json::array()))
        {
            auto field = std::make_unique<PaintFieldRecord>();
            field->fill = f["fill"].get<bool>();
            std::string bytes;
            // The result is not tested, because Checker has proven the Base64 and its size, so
            // paintOf fills the record and passes it through keepPaint.
            fromBase64(f["paint"].get<std::string>(), bytes);
            if (field->fill)
                paintOf(bytes, field->fillStyle);
            else
                paintOf(bytes, field->strokeStyle);
            std::array<double, 8> numbers;
            for (size_t i = 0; i < numbers.size(); ++i)
                numbers[i] = f["paintData"][i].get<double>();
            field->paintData = paintDataOf(numbers);
            field->colorPosition = f.value("colorPosition", int32_t(0));
            field->evenOdd = f.value("evenOdd", false);
            field->visible = f.value("visible", true);
            blend(f, field->blend);
            effects(f, "effects", field->effects);
            if (const auto live = f.find("liveEffect"); live != f.end())
                effect(*live, field->liveEffect);
            style.paintFields.push_back(std::move(field));
        }
    }

    // Without a blend object the record keeps its values; inside one, a missing flag defaults to
    // true.
    static void blend(const Json& o, StyleBlendRecord& blend)
    {
        if (const auto b = o.find("blend"); b != o.end())
        {
            blend.isDefault = b->value("default", true);
            blend.visible = b->value("visible", true);
        }
    }

    // Parameters get a fresh dictionary from the store, which dictionary() then fills.
    void effect(const Json& j, StyleEffectRecord& effect)
    {
        effect.effect = j["effect"].get<std::string>();
        effect.visible = j.value("visible", true);
        if (const auto p = j.find("parameters"); p != j.end())
        {
            effect.parameters = __store.newDictionary();
            dictionary(*p, effect.parameters);
        }
    }

    // Appends one record per listed effect, leaving the list's earlier contents in place.
    void effects(const Json& o, const char* key,
                 std::vector<std::unique_ptr<StyleEffectRecord>>& list)
    {
        for (const Json& e : o.value(key, Json::array()))
        {
            list.push_back(std::make_unique<StyleEffectRecord>());
            effect(e, *list.back());
        }
    }

    // Builds the art (placed at the bottom of the container, or, for a layer, as the last
    // sublayer of parentLayer or of the top level).
    void art(const Json& j, ArtRecord* container, LayerRecord* parentLayer)
    {
        // Group is only a fallback, since Checker has proven the name known.
        AIArtType type = kAIArtTypeGroup;
        typeOf(j["type"].get<std::string>(), type);
        ArtRecord* a = nullptr;
        LayerRecord* layer = nullptr;
        // A layer is inserted at the end of parentLayer's sublayers, or of the top level when
        // there is none, and its own group becomes the art; the JSON type and container go unused
        // for it.
        if (const auto options = j.find("layer"); options != j.end())
        {
            layer =
                __d.insertLayer(parentLayer, parentLayer != nullptr ? parentLayer->sublayers.size()
                                                                    : __d.layerCount());
            LayerOptions& o = layer->options;
            // Each missing option keeps the value the new layer already has.
            o.title = options->value("title", o.title);
            o.visible = options->value("visible", o.visible);
            o.editable = options->value("editable", o.editable);
            o.preview = options->value("preview", o.preview);
            o.printed = options->value("printed", o.printed);
            o.dimsPlacedImages = options->value("dimsPlacedImages", o.dimsPlacedImages);
            if (const auto c = options->find("color"); c != options->end())
                o.color = AIRGBColor{(*c)[0].get<uint16_t>(), (*c)[1].get<uint16_t>(),
                                     (*c)[2].get<uint16_t>()};
            a = layer->group;
        }
        else
        {
            // Other art is made of its type and put inside container at the bottom, so each child
            // in turn goes below those placed before it.
            a = __d.makeArt(type);
            __d.place(a, kPlaceInsideOnBottom, container);
        }
        // A missing uuid leaves whatever the new art was given.
        if (const auto uuid = j.find("uuid"); uuid != j.end())
            uuidOf(uuid->get<std::string>(), a->uuid);
        a->attributes = j.value("attributes", 0);
        if (const auto b = j.find("bounds"); b != j.end())
            a->bounds = rectOf(*b);
        a->strokeWidth = j.value("strokeWidth", 0.0);
        a->hasFill = j.value("fill", false);
        a->hasStroke = j.value("stroke", false);
        // Each point adds one segment and one selection code, so the two lists grow together.
        for (const Json& point : j.value("segments", Json::array()))
        {
            a->segments.push_back(AIPathSegment{{point[0].get<double>(), point[1].get<double>()},
                                                {point[2].get<double>(), point[3].get<double>()},
                                                {point[4].get<double>(), point[5].get<double>()},
                                                static_cast<unsigned char>(point[6].get<bool>())});
            a->segmentSelection.push_back(point[7].get<int16_t>());
        }
        a->closed = j.value("closed", false);
        a->guide = j.value("guide", false);
        a->clipped = j.value("clipped", false);
        a->blendMode = j.value("blendMode", 0);
        a->opacity = j.value("opacity", 1.0);
        a->knockout = j.value("knockout", 0);
        a->centerPointVisible = j.value("centerPointVisible", true);
        a->canBeClipMask = j.value("canBeClipMask", false);
        // style and symbol index the records made in document(), and Checker bounded both.
        if (const auto s = j.find("style"); s != j.end())
            a->style = __d.artStyles[s->get<size_t>()].get();
        if (const auto s = j.find("symbol"); s != j.end())
            a->symbol = reinterpret_cast<AIPatternHandle>(__d.symbols[s->get<size_t>()].get());
        // Hands the art the identifier made for that index; Checker allowed each identifier to be
        // claimed by only one art.
        if (const auto id = j.find("identifier"); id != j.end())
            __d.giveUID(a, __uids[id->get<size_t>()]);
        if (const auto d = j.find("dictionary"); d != j.end())
            dictionary(*d, __d.dictionaryOf(a));
        // Children go into this art, and a child with "layer" becomes a sublayer of this art's
        // layer, which is null unless this art is one.
        for (const Json& child : j.value("children", Json::array()))
            art(child, a, layer);
        // Edit and result children go into the plugin group's two arts and are never layers.
        for (const Json& child : j.value("edit", Json::array()))
            art(child, a->editArt, nullptr);
        for (const Json& child : j.value("result", Json::array()))
            art(child, a->resultArt, nullptr);
    }

    // Stores each member as an entry under a key record made for its name.
    void dictionary(const Json& j, DictionaryRecord* into)
    {
        for (auto it = j.begin(); it != j.end(); ++it)
            __store.store(into, __store.key(it.key()), entry(it.value()));
    }

    EntryRecord* entry(const Json& j)
    {
        std::string bytes;
        // Two members appear only in the kind/base64 form; every other entry has exactly one.
        if (j.size() == 2)
        {
            fromBase64(j["base64"], bytes);
            EntryRecord* e = __store.newEntry(j["kind"].get<AIEntryType>());
            // Fill and stroke styles keep no colour that names a host resource (see keepPaint).
            AIFillStyle fill;
            AIStrokeStyle stroke;
            // For fill and stroke style kinds, bytes of the record's size pass through keepPaint
            // again, so a colour naming a resource is dropped here as it is in style paints; bytes
            // of another size are kept as they are.
            if (e->kind == kAIFillStyleEntryType && paintOf(bytes, fill))
                bytes = paintBytes(fill);
            else if (e->kind == kAIStrokeStyleEntryType && paintOf(bytes, stroke))
                bytes = paintBytes(stroke);
            e->text = bytes;
            return e;
        }
        const std::string kind = j.begin().key();
        const Json& v = j.begin().value();
        if (kind == "integer")
            return __store.newInteger(v.get<int32_t>());
        if (kind == "boolean")
            return __store.newBoolean(v.get<bool>());
        if (kind == "real")
            return __store.newReal(v.get<double>());
        if (kind == "string")
            return __store.newText(kAIStringEntryType, v.get<std::string>());
        if (kind == "unicode")
            return __store.newText(kAIUnicodeStringEntryType, v.get<std::string>());
        if (kind == "stringBase64" || kind == "binary" || kind == "objectReference")
        {
            fromBase64(v, bytes);
            // stringBase64 becomes an ordinary string entry again, holding bytes that are not
            // UTF-8.
            return __store.newText(kind == "stringBase64" ? kAIStringEntryType
                                   : kind == "binary"     ? kAIBinaryEntryType
                                                          : kAIObjectReferenceEntryType,
                                   bytes);
        }
        if (kind == "identifier")
            return __store.newUIDEntry(__uids[v.get<size_t>()]);
        if (kind == "identifierReference")
        {
            // The builder's reference to each new ref, dictionary or array is released once an
            // entry has been made around it.
            UIDREFRecord* ref = __store.newUIDREF(__uids[v.get<size_t>()]);
            EntryRecord* e = __store.newUIDREFEntry(ref);
            __store.release(ref);
            return e;
        }
        if (kind == "dictionary")
        {
            DictionaryRecord* d = __store.newDictionary();
            dictionary(v, d);
            EntryRecord* e = __store.newDictionaryEntry(d);
            __store.release(d);
            return e;
        }
        // Only "array" is left by now, since Checker refused every other kind.
        ArrayRecord* a = __store.newArray();
        for (const Json& inner : v)
            __store.append(a, entry(inner));
        EntryRecord* e = __store.newArrayEntry(a);
        __store.release(a);
        return e;
    }

    Document& __d;
    Dictionaries& __store;
    std::vector<UIDRecord*> __uids;
};

// Any exception from the parser becomes false, with its message in error.
bool parse(const std::string& text, Json& out, std::string& error)
{
    try
    {
        out = Json::parse(text);
        return true;
    }
    catch (const std::exception& e)
    {
        error = std::string("not JSON (") + e.what() + ")";
        return false;
    }
}

} // namespace

// Parses and checks only; nothing is built and no host is needed.
bool checkDocumentFile(const std::string& text, std::string& error)
{
    Json json;
    if (!parse(text, json, error))
        return false;
    Checker checker;
    if (!checker.document(json))
    {
        error = checker.error;
        return false;
    }
    return true;
}

// Nothing is made unless the text parses and passes every check, so Builder never meets a
// malformed file. A host is required because the document's dictionaries, entries and identifiers
// are made in its store.
std::unique_ptr<Document> readDocumentFile(const std::string& text, const std::string& title,
                                           std::string& error)
{
    Json json;
    if (!parse(text, json, error))
        return nullptr;
    Checker checker;
    if (!checker.document(json))
    {
        error = checker.error;
        return nullptr;
    }
    Host* host = Host::instance();
    if (host == nullptr)
    {
        error = "no host to open the document in";
        return nullptr;
    }
    std::unique_ptr<Document> document(new Document(title, false));
    Builder(*document, host->dictionaries()).document(json);
    return document;
}

// Indented by two spaces, with non-ASCII text kept as UTF-8 rather than escaped, and a final
// newline.
std::string writeDocumentFile(const Document& document)
{
    // Texts the host keeps as they were given (dictionary keys) may not be UTF-8; such bytes
    // are written as U+FFFD.
    return Writer(document).document().dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Writes to a new temporary file beside path and renames it over path only after every byte is
// written and synced, so path holds either the old file or the whole new one. On failure the
// temporary is removed and error names the cause.
bool saveDocumentFile(const Document& document, const std::string& path, std::string& error)
{
    const std::string text = writeDocumentFile(document);
    // mkstemp replaces the six X in place with a unique suffix; the temporary sits in path's
    // directory, so the rename stays within one file system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(&temporary[0]);
    if (descriptor < 0)
    {
        error = "cannot create a file beside " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    ::fchmod(descriptor, 0644);
    // mkstemp creates the file readable by its owner only; the fchmod above widens that to 0644
    // before anything is written.
    size_t written = 0;
    // write may take only part of the text, so it is repeated from the first unwritten byte; an
    // interrupted call is retried, and an error or a zero-byte write ends the loop short.
    while (written < text.size())
    {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    // fsync runs only when every byte was written; errno is saved before close, which may change
    // it.
    const bool whole = written == text.size() && ::fsync(descriptor) == 0;
    const int saved = errno;
    // close runs in every case, and rename is tried only when close succeeded and the data is
    // whole.
    if (::close(descriptor) != 0 || !whole || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        // The cause reported is errno from close or rename when the data was whole, and otherwise
        // the one saved from write or fsync.
        error = "cannot write " + path + " (" + std::strerror(whole ? errno : saved) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Reads the whole file as bytes, names the document after the part of path past its last '/', and
// on success records path on the document; any error is prefixed with path.
std::unique_ptr<Document> loadDocumentFile(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error fails here; an empty file goes on to the parser, which refuses it.
    if (in.bad())
    {
        error = "cannot read " + path;
        return nullptr;
    }
    const size_t slash = path.find_last_of('/');
    // "/a/b.json" gives "b.json", and a path with no '/' is used whole.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::unique_ptr<Document> document = readDocumentFile(text.str(), name, error);
    if (document == nullptr)
        error = path + ": " + error;
    else
        document->setFilePath(path);
    return document;
}

} // namespace host
} // namespace orv
