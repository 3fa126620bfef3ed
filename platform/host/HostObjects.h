// The host's side of the objects the SDK declares opaque: what a Unicode string, a file path,
// an artboard list or properties record, a data filter and an annotation drawer are inside
// the host. Only host code includes this.
#pragma once

#include "platform/host/Document.h"
#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>
#include <vector>

struct _t_AIUnicodeStringImpl
{
    std::u32string text;
    // Conversions handed out by GetUTF16 and GetBytes, kept until the text changes.
    std::basic_string<ASUnicode> utf16;
    std::string bytes;
};

struct _t_AIFilePathImpl
{
    std::string path;
};

struct _t_AIArtboardListImpl
{
    orv::host::Document* document;
};

struct _t_AIArtboardPropertiesImpl
{
    orv::host::ArtboardRecord values;
    // Where a record fetched from a list came from (for tests); it holds a copy of the values.
    orv::host::Document* document;
    int32_t index;
};

struct _t_AIDataFilter
{
    std::string bytes;
    size_t readPosition;
};

struct SPSuiteListIterator
{
    size_t next;
};

// A block of the "AI MdMemory Suite": the handle points at data, which points at the bytes.
struct _t_MdMemoryHandle
{
    void* data;
    std::vector<unsigned char> storage;
};

// The drawer handed to annotators with a draw pass: the view and pass it belongs to and the
// drawing state of the pass ("AI Annotator Drawer Suite"), which starts as black, opaque, line
// width 1, the default font at 12 points.
struct _t_AIAnnotatorDrawer
{
    AIDocumentViewHandle view;
    int64_t pass;
    AIRGBColor color = {0, 0, 0};
    AIReal opacity = 1.0;
    AIReal lineWidth = 1.0;
    AIFontKey font = nullptr;
    AIReal fontSize = 12.0;
};

// A parser of the "AI Art Style Parser Suite": the style it parsed (null before it parsed one).
// Its elements are the parts of that style themselves, found again on every call.
struct _t_AIStyleParser
{
    AIArtStyleHandle style;
};

// A range of artboards a message names ("AI Artboard Range Suite"): artboard indices in the
// order they are walked; and an iterator over one.
struct _t_AIArtboardRangeOpaque
{
    std::vector<int32_t> indices;
};

struct _t_AIArtboardRangeIterator
{
    _t_AIArtboardRangeOpaque* range;
    size_t next;
};
