// The periphery plug-in's file format, "Periphery Drawing" (extension "pdrw"): it writes the
// current document's top-level layers and the paths directly in them in the drawing format
// of PeripheryDrawing.h, and reads such a file into the new document the host made for it.
// A file it cannot read, or a document it cannot write, it refuses with an error alert (how a
// plug-in tells the host and the person); a refused file makes nothing: the reader checks the
// whole file before it changes the document.
#include "PeripheryDrawing.h"
#include "PeripheryPlugin.h"

#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/FileFormat.h"
#include "core/document/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/messages/FileFormatMessage.h"
#include "core/paint/PathArt.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Plugin.h"
#include "core/ui/Alerts.h"
#include "core/values/Files.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace orv::core;
using periphery::Drawing;
using periphery::DrawingLayer;
using periphery::DrawingPath;
using periphery::DrawingPoint;

// Name the format is registered under; startup records it back through format.name().
const char* const kFormatName = "Periphery Drawing";
// File type handed to FileFormat::AddData with the title and the single pdrw extension.
constexpr uint32_t kFileType = 0x50445257; // "PDRW"

// Registers the format once at start-up and answers the host's file-format go messages. startup
// sets __plugin and __format and go reads them, so go relies on a successful startup having run.
// If registration fails, no callback is registered and go never runs.
class FormatPart
{
public:
    // Registration with the host comes before listening for go messages, so a format the host
    // refuses leaves no callback behind and __format stays default-constructed.
    void startup(Plugin* plugin)
    {
        __plugin = plugin;
        Illustrator* app = Illustrator::instance();
        FileFormat format(kFormatName,
                          FileFormat::AddData(kFileType, "Periphery drawing", 0, {"pdrw"}),
                          FileFormat::ReadOption | FileFormat::WriteOption,
                          FileFormat::NoExtendedOptions);
        // A missing host instance or a refused registration ends start-up after a single record
        // line.
        if (app == nullptr || !app->registerFileFormat(format))
        {
            peripheryRecord("format not registered");
            return;
        }
        // Kept so that go can tell its own messages from those sent for other formats.
        __format = format;
        plugin->dispatcher()->registerMessageCallback(
            FileFormatGoMessageType, __Callback<FormatPart>(this, &FormatPart::go));
        // Joins the extensions with commas and no leading comma: {"pdrw"} gives "pdrw", while two
        // extensions a and b would give "a,b".
        std::string extensions;
        for (const std::string& extension : format.extensions())
            extensions += (extensions.empty() ? "" : ",") + extension;
        peripheryRecord("format registered: " + format.name() + " \"" + format.title() + "\" " +
                        extensions);
    }

private:
    // Runs for every file-format go message the dispatcher delivers, taking it from the
    // dispatcher's last message. It ignores anything that is not a FileFormatMessage for this very
    // format. Read is tested before write, so an operation carrying both bits is treated as a
    // read.
    void go()
    {
        const auto* message =
            dynamic_cast<const FileFormatMessage*>(__plugin->dispatcher()->lastMessage());
        if (message == nullptr || message->fileFormat() == nullptr ||
            *message->fileFormat() != __format)
            return;
        const std::string path = message->filePath();
        if (message->operation() & FileFormat::ReadOption)
            read(path);
        else if (message->operation() & FileFormat::WriteOption)
            write(path, message->artboards().size());
    }

    // Reads and parses the whole file before touching the document, so a bad file leaves the
    // host's new document as it was and only raises an alert.
    void read(const std::string& path)
    {
        std::string text;
        std::string error;
        Drawing drawing;
        // contents and readDrawing both fill error when they fail, and || stops at the first
        // failure, so the record and the alert name that one failure.
        if (!contents(path, text, error) || !periphery::readDrawing(text, drawing, error))
        {
            peripheryRecord("format refused " + error);
            alerts::error("The drawing cannot be read: " + error);
            return;
        }
        // With no current document there is nothing to read into, and this returns with no record
        // and no alert.
        CurrentDocument* document = Illustrator::instance()->currentDocument();
        if (document == nullptr)
            return;
        // The new document's own layers go once the drawing's are in.
        std::vector<std::unique_ptr<Layer>> former;
        // Copies a handle to each layer the host made before any drawing layer is added, so this
        // walk sees only the host's layers.
        for (std::unique_ptr<Layer> layer = document->firstLayer(); layer != nullptr;
             layer = layer->sibling())
            former.push_back(std::unique_ptr<Layer>(new Layer(*layer)));
        // Each build places its layer below all others, which keeps the file's order. Drawing
        // layers A then B give the host layers, then A, then B; after the host layers go, A stays
        // above B.
        for (const DrawingLayer& read : drawing.layers)
            build(read);
        // The host's starting layers are removed only now, once the drawing's layers are in,
        // leaving the drawing's layers as the document's layers.
        for (const std::unique_ptr<Layer>& layer : former)
            layer->dispose();
        peripheryRecord("format read " + std::to_string(drawing.layers.size()) + " layers");
    }

    // Makes one layer at the bottom of the stack and adds one path art per drawing path inside its
    // group, each placed below the paths before it. It then sets the layer's name and its printed,
    // visible and locked flags after the art is in.
    static void build(const DrawingLayer& read)
    {
        Layer layer(PlaceBelowAll, nullptr);
        std::unique_ptr<Art> group = layer.group();
        for (const DrawingPath& path : read.paths)
        {
            Art art(PathArtType, PlaceInsideOnBottom, group.get());
            std::vector<ArtboardSegPoint> points;
            for (const DrawingPoint& p : path.points)
                points.push_back(ArtboardSegPoint(ArtboardPoint(p.anchorX, p.anchorY),
                                                  ArtboardPoint(p.inX, p.inY),
                                                  ArtboardPoint(p.outX, p.outY), p.corner));
            // The path is sized to the point count first, so setSegPoints can write all points
            // starting at index 0.
            art.path()->setSegPointCount(static_cast<int16_t>(points.size()));
            art.path()->setSegPoints(0, points);
            art.path()->setClosed(path.closed);
        }
        layer.setName(read.title);
        layer.setPrinted(read.printed);
        layer.setVisible(read.visible);
        layer.setLocked(read.locked);
    }

    // Gathers the current document's top-level layers, with the path arts directly in each layer's
    // group, into a Drawing. It serializes that drawing and writes the text to path. artboards
    // appears only in the record line. With no current document the drawing has no layers and is
    // still written.
    void write(const std::string& path, size_t artboards)
    {
        CurrentDocument* document = Illustrator::instance()->currentDocument();
        Drawing drawing;
        for (std::unique_ptr<Layer> layer = document != nullptr ? document->firstLayer() : nullptr;
             layer != nullptr; layer = layer->sibling())
        {
            DrawingLayer written;
            written.title = layer->name();
            written.visible = layer->visible();
            written.locked = layer->locked();
            written.printed = layer->printed();
            std::unique_ptr<Art> group = layer->group();
            // A layer without a group still contributes a layer, with no paths.
            for (std::unique_ptr<Art> art = group != nullptr ? group->firstChild() : nullptr;
                 art != nullptr; art = art->sibling())
            {
                // Only direct path children are kept; groups and other art are skipped, not
                // descended into.
                if (art->artType() != PathArtType)
                    continue;
                DrawingPath kept;
                kept.closed = art->path()->closed();
                // Copies every segment point from index 0 to the path's count into the drawing's
                // flat form: the anchor, both handles and the corner flag.
                for (const ArtboardSegPoint& p :
                     art->path()->segPoints(0, art->path()->segPointCount()))
                {
                    DrawingPoint point;
                    point.anchorX = p.anchor.x;
                    point.anchorY = p.anchor.y;
                    point.inX = p.in.x;
                    point.inY = p.in.y;
                    point.outX = p.out.x;
                    point.outY = p.out.y;
                    point.corner = p.corner;
                    kept.points.push_back(point);
                }
                written.paths.push_back(kept);
            }
            drawing.layers.push_back(written);
        }
        std::string text;
        std::string error;
        // writeDrawing fills error when the drawing cannot be serialized, but a failed file write
        // leaves error empty, so both messages fall back to naming the path.
        if (!periphery::writeDrawing(drawing, text, error) || !files::setTextContents(path, text))
        {
            peripheryRecord("format cannot write " + (error.empty() ? path : error));
            alerts::error("The drawing cannot be written: " + (error.empty() ? path : error));
            return;
        }
        peripheryRecord("format wrote " + std::to_string(drawing.layers.size()) + " layers, " +
                        std::to_string(artboards) + " artboards");
    }

    // The file's bytes; false for a file that cannot be read or is larger than a drawing can be.
    static bool contents(const std::string& path, std::string& text, std::string& error)
    {
        // A negative size is reported as unreadable. The limit is checked before reading, so a
        // file larger than periphery::kMostFileBytes is never loaded into memory.
        const int64_t size = files::getSize(path);
        if (size < 0 || static_cast<uint64_t>(size) > periphery::kMostFileBytes)
        {
            error = size < 0 ? "the file cannot be read" : "the file is too large";
            return false;
        }
        // Binary mode hands readDrawing the bytes unchanged, line endings included.
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // A file that failed to open leaves the stream neither good nor at end of file, and is
        // reported as unreadable.
        if (!file.good() && !file.eof())
        {
            error = "the file cannot be read";
            return false;
        }
        text = bytes.str();
        return true;
    }

    // Set by startup; go uses it to reach the dispatcher and its last message.
    Plugin* __plugin = nullptr;
    // Equals the registered format after a successful startup, and is compared by value in go.
    FileFormat __format;
};

// One FormatPart for the plug-in, made on first use, so the this pointer given to the dispatcher
// stays valid for the rest of the process.
FormatPart& part()
{
    static FormatPart instance;
    return instance;
}

void startup(Plugin* plugin)
{
    part().startup(plugin);
}

// Joins the plug-in at load with a start-up hook only, with no pre-shut-down or shut-down hook.
const PeripheryPart::Registration registration(PeripheryPart{"format", startup, nullptr, nullptr});

} // namespace
