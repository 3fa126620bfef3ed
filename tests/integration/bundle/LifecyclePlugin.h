// The framework test plug-in: a product written against the framework, loaded by the
// integration tests. It records to a file what its hooks and life-cycle callbacks were given,
// interleaved with the plug-in's "StartupLog" lines, so that a test reads one ordered record
// of everything the layers and the product did.
//
// The test steers it through the environment, read when the hooks run:
#pragma once

// The file the record is appended to (one line per entry). Without it nothing is recorded.
constexpr const char* const kLifecycleRecordVariable = "ORV_LIFECYCLE_RECORD";
// "1": pluginSetup answers false.
constexpr const char* const kLifecycleSetupFailsVariable = "ORV_LIFECYCLE_SETUP_FAILS";
// "1": no "StartupLog" stream is set; only the product's own lines are recorded.
constexpr const char* const kLifecycleNoStreamVariable = "ORV_LIFECYCLE_NO_STREAM";
// "1": the start-up callback throws after recording itself.
constexpr const char* const kLifecycleStartupThrowsVariable = "ORV_LIFECYCLE_STARTUP_THROWS";

// "1": the product shows a panel with a few widgets from post-start-up to pre-shut-down, and
// its about menu item opens a modal dialog.
constexpr const char* const kLifecycleUIVariable = "ORV_LIFECYCLE_UI";

// Product lines start with this prefix; the framework's lines never do.
constexpr const char* const kProductPrefix = "product: ";
