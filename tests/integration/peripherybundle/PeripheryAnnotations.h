// What the periphery plug-in's annotator and its test share. In each draw pass the annotator
// records, with peripheryRecord:
//   "annotate start <font name> <size> colour=<r>,<g>,<b> opacity=<a> view=zoom <z>"
//   "annotate missing image refused"
//   "annotate title <font> <size> bounds=<x>,<y> <w>x<h> padded=<x>,<y> <w>x<h>"
//   "annotate right <font> <size> bounds=<x>,<y> <w>x<h>"
//   "annotate lines <font> <size>", "annotate sizes <largest> <smallest>"
#pragma once

constexpr const char* const kPeripheryAnnotatorName = "Periphery Marks";
