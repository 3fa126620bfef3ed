// The product hooks of this test executable: the network tests run the plug-in in process.
#include "support/DispatchHarness.h"

ORV_DISPATCH_PRODUCT_HOOKS
