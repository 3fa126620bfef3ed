// The loopback HTTP server of the platform tests, built into this suite as well.
#include "orv_plat/LoopbackHttpServer.cpp"
