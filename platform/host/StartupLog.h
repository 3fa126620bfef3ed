// Where plug-ins run by the command-line host write their start-up log: the file named by the
// environment variable ORV_STARTUP_LOG. A plug-in that finds it set may point its "StartupLog"
// stream at that file (opened for appending, flushed after every line); orv-host shows what
// was written after each message. Header only, so that plug-in code can include it.
#pragma once

constexpr const char* const kStartupLogVariable = "ORV_STARTUP_LOG";
