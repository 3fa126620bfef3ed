/*
 * Converts a public new-document preset into the host's preset record and implements Document as a
 * handle on a shared record, `DocRecord`, keyed by the host document handle. Copies, assignment
 * and destruction all go through `DocRecord`'s retain, assign and drop calls. The constructors
 * either join a record already kept for the handle or bind a newly made host object to it. Every
 * operation forwards to the record's host object, and when there is none it answers a neutral
 * value (null handle, empty string, false, 0).
 */
#include "core/document/Document.h"

#include "aip/paint/Symbol.h"
#include "core/paint/Symbol.h"
#include "aip/document/ArtStyle.h"
#include "core/paint/ArtStyle.h"

#include "aip/document/Document.h"
#include "core/bridge/Converters.h"
#include "core/plugin/SharedRecord.h"
#include "utils/Numeric.h"

namespace orv
{
namespace core
{

using HostDocument = orv::aip::Document;
using DocRecord = SharedRecord<__IntDocData, &Globals::documentRegistry>;

namespace
{

// A public code's host value from a table of pairs; fallback for any other code.
int32_t codeOf(int32_t code, std::initializer_list<std::pair<int32_t, int32_t>> table,
               int32_t fallback)
{
    // Linear scan in which the first matching pair wins. For example, layout 30 yields 6, while an
    // unlisted 25 yields the fallback 0.
    for (const auto& pair : table)
        if (pair.first == code)
            return pair.second;
    return fallback;
}

} // namespace

Document::Preset::Preset()
    : text(), size(612, 792), count(1), layout(20), spacing(20.0), rowsOrColumns(1),
      colorModel(DocumentColorModel_CMYK), rulerUnits(PicaRulerUnits), mode(10), grid(0),
      resolution(10)
{
}

Document::Preset::~Preset() {}

AINewDocumentPreset __pubDocPresetToIntDocPreset(const Document::Preset& preset)
{
    // Zeroed first: a layout code outside the table leaves its member zero, never unset.
    AINewDocumentPreset out = {};
    out.docTitle = ::ai::UnicodeString(preset.text, kAIUTF8CharacterEncoding);
    out.docWidth = preset.size.width;
    out.docHeight = preset.size.height;
    out.docNumArtboards = utils::checkRange(preset.count, 1, 1000);
    out.docArtboardLayout =
        codeOf(preset.layout, {{10, 3}, {20, 2}, {30, 6}, {40, 0}, {50, 1}, {60, 4}, {70, 5}}, 0);
    out.docArtboardSpacing = preset.spacing;
    out.docArtboardRowsOrCols = preset.rowsOrColumns;
    // Colour model 10 maps to 0 and 20 maps to 1; any other code maps to 2.
    out.docColorType = codeOf(preset.colorModel, {{10, 0}, {20, 1}}, 2);
    out.docUnits = __pubRulerUnitsToIntRulerUnits(preset.rulerUnits);
    // Only 20 and 30 are listed, so the default mode 10 maps to 0 like any other unlisted code.
    out.docPreviewMode = codeOf(preset.mode, {{20, 1}, {30, 2}}, 0);
    out.docTransparencyGrid = codeOf(
        preset.grid, {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}, {70, 7}, {80, 8}}, 0);
    out.docRasterResolution = codeOf(preset.resolution, {{20, 1}, {30, 2}}, 0);
    return out;
}

// The count starts at 1 because the Document that makes the record holds it.
__IntDocData::__IntDocData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntDocData::~__IntDocData()
{
    // The record owns its host object and deletes it along with itself.
    delete impl;
}

Document::Document() : __data(new __IntDocData()) {}

Document::Document(const Document& other) : __data(other.__data)
{
    DocRecord::retain(__data);
}

Document::Document(AIDocumentHandle document) : __data(new __IntDocData())
{
    // Without globals or a handle, the Document stays empty. When `join` succeeds, no new host
    // object is made.
    if (globals() == nullptr || document == nullptr || DocRecord::join(__data, document))
        return;
    DocRecord::adopt(__data, new HostDocument(document), document);
}

Document::Document(HostDocument*& document) : __data(new __IntDocData())
{
    if (globals() == nullptr || document == nullptr || document->docHandle() == nullptr)
        return;
    DocRecord::bindOrJoin(__data, document, document->docHandle());
}

// Takes ownership of a freshly made host object. When there is no handle or no globals, it deletes
// the object so nothing leaks, and the Document stays empty.
void Document::__bindNew(HostDocument* document)
{
    if (document->docHandle() == nullptr || globals() == nullptr)
    {
        delete document;
        return;
    }
    // `bindOrJoin` takes the pointer by reference, so a local copy is passed.
    HostDocument* made = document;
    DocRecord::bindOrJoin(__data, made, made->docHandle());
}

Document::Document(const std::string& text, bool showDialog) : __data(new __IntDocData())
{
    if (globals() != nullptr)
        __bindNew(new HostDocument(text, nullptr, showDialog));
}

Document::Document(const Preset& preset, bool showDialog) : __data(new __IntDocData())
{
    if (globals() == nullptr)
        return;
    const AINewDocumentPreset host = __pubDocPresetToIntDocPreset(preset);
    // The title goes through the preset's `docTitle`, so the text argument is empty here.
    __bindNew(new HostDocument(std::string(), &host, showDialog));
}

Document::~Document()
{
    DocRecord::drop(__data);
}

Document& Document::operator=(const Document& other)
{
    DocRecord::assign(__data, other.__data);
    return *this;
}

HostDocument* Document::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

HostDocument* __accessImpl(const Document& document)
{
    return document.__impl();
}

Document __accessCtor(HostDocument*& document)
{
    return Document(document);
}

AIDocumentHandle Document::aiDocumentHandle() const
{
    return __impl() != nullptr ? __impl()->docHandle() : nullptr;
}

bool Document::isEmpty() const
{
    return __impl() == nullptr;
}

void Document::save()
{
    if (__impl() != nullptr)
        __impl()->save();
}

void Document::close()
{
    if (__impl() != nullptr)
        __impl()->close();
}

void Document::activate()
{
    if (__impl() != nullptr)
        __impl()->activate();
}

void Document::print(bool showDialog)
{
    if (__impl() != nullptr)
        __impl()->print(showDialog);
}

std::string Document::url() const
{
    return __impl() != nullptr ? __impl()->url() : std::string();
}

bool Document::exists() const
{
    return __impl() != nullptr && __impl()->exists();
}

bool Document::operator==(const Document& other) const
{
    // Two null records compare equal, and a null record never equals a non-null one.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__impl() == nullptr || other.__impl() == nullptr)
        return __impl() == nullptr && other.__impl() == nullptr;
    // Compares this host object's live handle with the handle stored in the other record.
    return __impl()->docHandle() == other.__data->handle;
}

bool Document::operator!=(const Document& other) const
{
    return !(*this == other);
}

uint32_t Document::artStyleCount() const
{
    return __impl() != nullptr ? __impl()->artStyleCount() : 0;
}

uint32_t Document::symbolDefCount() const
{
    return __impl() != nullptr ? __impl()->symbolDefCount() : 0;
}

std::unique_ptr<ArtStyle> Document::artStyleAtIndex(uint32_t index) const
{
    orv::aip::ArtStyle* style = __impl() != nullptr ? __impl()->artStyleAtIndex(index) : nullptr;
    if (style == nullptr)
        return nullptr;
    // If the new ArtStyle's host object is not `style`, the handle did not take `style`, and it is
    // deleted on the next line.
    std::unique_ptr<ArtStyle> made(new ArtStyle(__accessCtor(style)));
    if (style != nullptr && __accessImpl(*made) != style)
        delete style; // no plug-in object: the handle could not take it
    return made;
}

std::unique_ptr<Symbol> Document::symbolDefAtIndex(uint32_t index) const
{
    AIPatternHandle handle = __impl() != nullptr ? __impl()->symbolDefAtIndex(index) : nullptr;
    if (handle == nullptr)
        return nullptr;
    orv::aip::Symbol* symbol = new orv::aip::Symbol(handle);
    std::unique_ptr<Symbol> made(new Symbol(__accessCtor(symbol)));
    // An empty Symbol means it did not take the host object, so this code still owns it.
    if (made->isEmpty())
        delete symbol; // no plug-in object: the handle could not take it
    return made;
}

} // namespace core
} // namespace orv
