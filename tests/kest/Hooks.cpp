// The product hooks of this test executable: the tests of the usage counters' sending run the
// plug-in in process, with the metrics client of the shell.
#include "support/DispatchHarness.h"

ORV_DISPATCH_PRODUCT_HOOKS
