// Text constants of the file and text helpers of every layer: the folder delimiter of paths and
// the line ending of text files and of the JSON writer's pretty form.
#pragma once

#include <string>

namespace orv
{

namespace utils
{
// Between folder names of a path.
const std::string platformFolderDelimiter = "/";
// Of the JSON writer's pretty form and of text files read line by line.
const std::string platformLineEnding = "\n";
} // namespace utils

} // namespace orv
