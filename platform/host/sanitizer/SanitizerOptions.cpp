// The defaults AddressSanitizer takes in every program of the sanitizer build that loads
// bundles (see platform/host/CMakeLists.txt); ASAN_OPTIONS still overrides them.
//
// A bundle's thread-local variables live in dynamic TLS blocks, which glibc allocates with
// malloc. Tracking them through __tls_get_addr goes wrong two ways: the runtime keeps a block's
// address after the bundle is closed, and it guesses a block's extent from a header that only
// old versions of glibc wrote whenever the block happens to start 16 bytes into a page. Either
// way the leak check at exit reads what is not a block and fails with "Tracer caught signal 11"
// (the command-line host did so in about one run of four). Untracked, the blocks are heap memory
// like any other, reached through the threads' own TLS, and the leak check works.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
