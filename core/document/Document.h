// The public handle of an open host document, frontmost or not: make a new one, tell its URL,
// count its art styles and symbol definitions, save, close, activate or print it. Work inside
// the frontmost document goes through CurrentDocument. All handles on one host document share
// one counted record (__IntDocData) found again through the document registry of the globals
// record; a closed document's handles stay bound, and exists() tells. Main thread only.
#pragma once

#include "core/document/DocumentTypes.h"
#include "core/plugin/Illustrator.h"
#include "core/values/Size.h"
#include "platform/sdk/AIDocumentList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class Document;
}

namespace core
{

class ArtStyle;
class Symbol;

class __IntDocData
{
public:
    __IntDocData();
    virtual ~__IntDocData();

    int32_t refCount;
    AIDocumentHandle handle;
    orv::aip::Document* impl;

private:
    __IntDocData(const __IntDocData&) = delete;
    __IntDocData& operator=(const __IntDocData&) = delete;
};

class Document
{
public:
    // What a new document is made with.
    class Preset
    {
    public:
        Preset();
        Preset(const Preset&) = default;
        Preset& operator=(const Preset&) = default;
        virtual ~Preset();

        std::string text;
        Size size;
        // Artboards, 1 to 1000.
        int32_t count;
        // 10 to 70: grid by row, grid by column, row, column and their right-to-left forms.
        int32_t layout;
        double spacing;
        int32_t rowsOrColumns;
        DocumentColorModel colorModel;
        RulerUnits rulerUnits;
        // 10 default, 20 pixel, 30 overprint preview.
        int32_t mode;
        // 10 to 80: the transparency grid's colours, 0 none.
        int32_t grid;
        // 10 high (300 ppi), 20 medium (150 ppi), 30 screen (72 ppi).
        int32_t resolution;
    };

    // An empty handle.
    Document();
    Document(const Document& other);
    // The handle on the host document; empty for null.
    explicit Document(AIDocumentHandle document);
    // A new host document named by the text, the host's dialog shown when asked; empty when
    // the host makes none.
    Document(const std::string& text, bool showDialog);
    Document(const Preset& preset, bool showDialog);
    virtual ~Document();

    virtual Document& operator=(const Document& other);
    virtual AIDocumentHandle aiDocumentHandle() const;
    virtual bool isEmpty() const;
    // Each does nothing once the document no longer exists.
    virtual void save();
    virtual void close();
    virtual void activate();
    virtual void print(bool showDialog);
    virtual std::string url() const;
    virtual bool exists() const;
    virtual bool operator==(const Document& other) const;
    virtual bool operator!=(const Document& other) const;

    uint32_t artStyleCount() const;
    // A new handle on the art style; null for an index not below the count.
    std::unique_ptr<ArtStyle> artStyleAtIndex(uint32_t index) const;
    uint32_t symbolDefCount() const;
    // A new handle on the symbol definition; null for an index not below the count.
    std::unique_ptr<Symbol> symbolDefAtIndex(uint32_t index) const;

private:
    friend orv::aip::Document* __accessImpl(const Document& document);
    friend Document __accessCtor(orv::aip::Document*& document);

    // Takes over the caller's host-side document, or joins the record of its document.
    explicit Document(orv::aip::Document*& document);
    orv::aip::Document* __impl() const;
    // Registers a host-side document just made (a new document); deletes one that names none.
    void __bindNew(orv::aip::Document* document);

    __IntDocData* __data;
};

// The host's new-document record of a preset: every member the preset does not set is zero
// and the file path empty.
AINewDocumentPreset __pubDocPresetToIntDocPreset(const Document::Preset& preset);

orv::aip::Document* __accessImpl(const Document& document);
Document __accessCtor(orv::aip::Document*& document);

} // namespace core
} // namespace orv
