// The host's document files: one readable JSON form of a whole document (its settings,
// artboards, views, art styles and other resources, the layer tree with all art, the
// dictionaries of the document and of its art with entries of every kind, and the unique
// identifiers with their names). platform/host/README.md gives the form.
//
// Reading is two steps: the text is parsed and checked whole (nothing of the host is touched),
// then the document is built. So a file that is not such a document, or is damaged anywhere,
// is refused with the reason and changes nothing.
#pragma once

#include "platform/host/Document.h"

#include <memory>
#include <string>

namespace orv
{
namespace host
{

// The document a file's text describes, titled as given, not yet among the open documents;
// null with the reason in error when the text is not a whole, valid document file (or when
// there is no host to make it in).
std::unique_ptr<Document> readDocumentFile(const std::string& text, const std::string& title,
                                           std::string& error);

// Whether the text is a whole, valid document file; the reason in error when not. Touches
// nothing of the host.
bool checkDocumentFile(const std::string& text, std::string& error);

// The text of the document's file.
std::string writeDocumentFile(const Document& document);

// Writes the document's file to the path, replacing an existing file only once the new one is
// whole (a temporary file beside it, flushed, then renamed over it); false with the reason.
bool saveDocumentFile(const Document& document, const std::string& path, std::string& error);

// Reads the file at the path; the document is titled by the file's name. Null with the reason
// when the file cannot be read or is not a document file.
std::unique_ptr<Document> loadDocumentFile(const std::string& path, std::string& error);

} // namespace host
} // namespace orv
