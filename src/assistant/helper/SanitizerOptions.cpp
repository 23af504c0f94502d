// Debian's QtWebEngineCore frees some of Chromium's own objects through a sized delete that
// names a smaller type than was allocated. That code is not ours and is not instrumented;
// everything else AddressSanitizer checks stays on. Both the helper and the in-process window
// tests hold web pages. The tests' own code is built without instrumentation; the runtime is
// linked all the same.
#if defined(__SANITIZE_ADDRESS__) || defined(TARVO_ASAN_RUNTIME)
extern "C" const char *__asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif
