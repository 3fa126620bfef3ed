// Helpers of the JSON tests: the count of blocks this test program has taken from the global
// allocator and from the block pools (on the calling thread) and not yet given back, so that a
// test can see that an operation freed all it made.
#pragma once

namespace jsontest
{

long liveAllocations();

} // namespace jsontest
