// Texts on their way into Cocoa. The framework's texts are UTF-8 byte strings that may come from
// anywhere (a document written by another program, a file read as it was); a Cocoa string holds
// only characters. Every text a widget hands to its Cocoa view passes through here, so that the
// view shows U+FFFD where the bytes were not UTF-8, and a single-line cell shows a line break as
// a space instead of letting it run into the next row.
#pragma once

#include <string>

namespace orv
{
namespace pui
{

// The text as well-formed UTF-8: each maximal ill-formed subsequence (a stray or cut sequence,
// an overlong form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD. Well-formed
// text comes back unchanged.
std::string interfaceText(const std::string& text);

// interfaceText with every line break (CR LF, CR, LF, NEL, U+2028, U+2029) and tab shown as one
// space, for the cells and fields that show one line.
std::string singleLineInterfaceText(const std::string& text);

} // namespace pui
} // namespace orv
