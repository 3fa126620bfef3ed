// The text form of a JSON document (json/Node.h): the writer of every preferences file
// and of the JSON carried inside network messages, and the reader that turns such text
// back into a node tree.
//
// The dialect: the writer escapes quotes, backslashes and control characters in strings
// and names, writes integers exactly and doubles in the shortest positional form that
// reads back to the same value, always with a point (never an exponent, which older
// readers do not know), and lays the pretty form out with line feeds and tabs. The reader
// is forgiving: it skips every character it does not know, accepts literals in any case
// and exponents in numbers, keeps the first of two members of one name, and reads
// top-level scalars.
#pragma once

#include "json/Node.h"

#include <cstddef>
#include <string>

namespace orv
{
namespace json
{

// The most containers open inside one another that a document may hold (the root counts
// one). The system's own documents are a few levels deep; the bound keeps hostile text from
// costing much: the pretty form indents each level once more, so its size grows with the
// square of the depth (a 40 KB file 20,000 levels deep would be written as 600 MB).
constexpr std::size_t maxNestingDepth = 128;

// The text of the node and its subtree; empty for a null node, and for a tree nesting
// deeper than maxNestingDepth, which the reader would refuse. Callers pass depth 0; the
// pretty form indents a container at depth n by n tabs.
std::string serialize(Node* node, bool pretty, unsigned int depth);

// A new tree read from the text, whose one reference belongs to the caller, or null when
// the text is not accepted (nothing of a partly read tree is left behind), a document
// nesting deeper than maxNestingDepth included. The root has an empty name; every other
// node carries the member name under which it was read.
Node* parse(const std::string& text);

} // namespace json
} // namespace orv
