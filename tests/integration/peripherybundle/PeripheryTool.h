// What the periphery plug-in's tool and its test share. The tool records, with
// peripheryRecord, one line per callback:
//   "tool registered number=<n> title=<title> tip=<tip> icons=<type>:<light>/<dark> options=<o>"
//   "tool selected|reselected|deselected current=<title of the plug-in's current tool>(this)"
//   "tool track|mouseDown|drag|mouseUp at <x>,<y> keys=<SOCK or -> pressure=<p> downs=<n>
//    ups=<n> dragged=<0|1> message=this|other" (mouse-down and mouse-up add the hit test at
//    the last recorded location: " hit=<hit type>:art<art type>:segment<index>", " hit=none"
//    or " hit=null"; mouse-up also the test one past its list, " beyond hit=null")
//   "tool increaseDiameter|decreaseDiameter", "tool edit prefsDialog=set"
// and the plug-in object's tool callbacks "plugin preSelected|postSelected|postDeselected ..."
// and "plugin postEdited".
#pragma once

#include <cstdint>

constexpr const char* const kPeripheryToolTitle = "Periphery Pen";
// The pencil images of the framework's resources: light and dark.
constexpr int16_t kPeripheryToolLightIcon = 10009;
constexpr int16_t kPeripheryToolDarkIcon = 10007;
constexpr const char* const kPeripheryToolOptionsTitle = "Periphery Pen Options";
