// Debian's QtWebEngineCore frees some of Chromium's own objects through a sized delete that
// names a smaller type than was allocated. That code is not ours and is not instrumented;
// everything else AddressSanitizer checks stays on.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif
