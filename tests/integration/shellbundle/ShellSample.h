// The shell's test plug-in: a small product built on orv::common, as the maker's plug-ins are,
// loaded by the integration tests and the command-line host. It describes itself to the shell
// with records like the product's (host versions 23 to 27, built for 23; version 1.9.0 with
// the build tag "r105"; the About picture 10000 of 505 by 186; part of the product line) and
// runs the shell's four sequences from its own; a menu item of its own asks for a manual
// update check. It records, interleaved with the plug-in's
// "StartupLog" lines, what its own hooks saw, so that a test reads one ordered record.
//
// The test steers it through the environment, read when the hooks run:
#pragma once

// The file the record is appended to (one line per entry); without it, the file that
// ORV_STARTUP_LOG names (the command-line host's), and without either nothing is recorded.
constexpr const char* const kShellRecordVariable = "ORV_SHELL_RECORD";

// The maker's servers that the sample's requests reach, for tests that serve them on the
// loopback interface: routes "name:port:address:port" separated by ",", and the PEM file of
// the certificate authority that their peers are verified by. Without routes, the maker's
// names lead to a closed port of the loopback interface, so that every request fails at once.
constexpr const char* const kShellServerRoutesVariable = "ORV_SHELL_SERVER_ROUTES";
constexpr const char* const kShellServerAuthorityVariable = "ORV_SHELL_SERVER_AUTHORITY";
// Seconds that a request may stall before it fails (the platform's own limit without it).
constexpr const char* const kShellRequestTimeoutVariable = "ORV_SHELL_REQUEST_TIMEOUT";

// The menu item (in the application's utilities) by which a person asks the sample for an
// update check, as a product does from its preferences.
constexpr const char* const kShellCheckForUpdatesItem = "Check for Updates...";

// Product lines start with this prefix; the shell's and the framework's never do.
constexpr const char* const kShellProductPrefix = "sample: ";

// The records the sample hands the shell.
constexpr const char* const kShellSampleFullName = "Orvane Shell Sample";
constexpr const char* const kShellSampleShortName = "Shell Sample";
constexpr const char* const kShellSampleProductCode = "shellsample";
constexpr const char* const kShellSampleURL = "https://www.orvane.example/tarnwell/shell-sample";
constexpr const char* const kShellSamplePrefsFolder = "ShellSample";
