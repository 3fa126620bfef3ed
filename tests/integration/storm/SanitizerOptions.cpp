// The defaults AddressSanitizer takes for the programs that load and unload bundles many times
// (the storm and the integration tests); ASAN_OPTIONS still overrides them.
//
// A bundle's thread-local variables live in dynamic TLS blocks. Tracking those blocks through
// __tls_get_addr keeps their addresses after the bundle is closed, and the leak check then reads
// freed memory and fails with "Tracer caught signal 11". Untracked, the blocks are found through
// the threads' own TLS as any other heap memory is, and the leak check works.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
