/*
 * Opens pocketsphinx at run time and fills a PocketSphinxLibrary with each needed function, looked
 * up by name. If the library or any symbol is missing, it logs a warning, closes the handle and
 * get() returns null. On success it silences the decoder's log and keeps the table in a
 * function-local static, so loading is tried once per run.
 */
#include "engines/PocketSphinxLibrary.h"

#include <QLoggingCategory>
#include <dlfcn.h>
#include <optional>

namespace {
Q_LOGGING_CATEGORY(lcSphinx, "tarvo.engines")

// sphinxbase comes along as pocketsphinx's own dependency, and its functions are found through it.
std::optional<PocketSphinxLibrary> open() {
    // RTLD_NOW makes unresolved dependencies fail here instead of at a later call.
    void *handle = dlopen(TARVO_POCKETSPHINX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCWarning(lcSphinx) << "offline recognition is unavailable:" << dlerror();
        return std::nullopt;
    }
    PocketSphinxLibrary library;
    bool complete = true;
    // Casts each lookup to the member's own pointer type. It keeps going after a miss, so every
    // missing name is logged before giving up.
    const auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function) {
            qCWarning(lcSphinx) << "offline recognition is unavailable:" << TARVO_POCKETSPHINX_LIBRARY
                                << "lacks" << name;
            complete = false;
        }
    };
#define TARVO_RESOLVE(name) resolve(library.name, #name)
    TARVO_RESOLVE(ps_args);
    TARVO_RESOLVE(ps_init);
    TARVO_RESOLVE(ps_free);
    TARVO_RESOLVE(ps_get_config);
    TARVO_RESOLVE(ps_get_feat);
    TARVO_RESOLVE(ps_start_utt);
    TARVO_RESOLVE(ps_process_raw);
    TARVO_RESOLVE(ps_process_cep);
    TARVO_RESOLVE(ps_end_utt);
    TARVO_RESOLVE(ps_get_hyp);
    TARVO_RESOLVE(cmd_ln_parse_r);
    TARVO_RESOLVE(cmd_ln_free_r);
    TARVO_RESOLVE(cmd_ln_exists_r);
    TARVO_RESOLVE(cmd_ln_int_r);
    TARVO_RESOLVE(cmd_ln_float_r);
    TARVO_RESOLVE(cmd_ln_str_r);
    TARVO_RESOLVE(cmd_ln_set_int_r);
    TARVO_RESOLVE(cmn_live_get);
    TARVO_RESOLVE(cmn_live_set);
    TARVO_RESOLVE(err_set_logfp);
    TARVO_RESOLVE(fe_init_auto_r);
    TARVO_RESOLVE(fe_free);
    TARVO_RESOLVE(fe_get_output_size);
    TARVO_RESOLVE(fe_start_utt);
    TARVO_RESOLVE(fe_process_frames);
    TARVO_RESOLVE(fe_end_utt);
    TARVO_RESOLVE(ckd_free_2d);
#undef TARVO_RESOLVE
    // Looked up by its underlying symbol, since ckd_calloc_2d is a macro with no symbol of its
    // own.
    resolve(library.ckdCalloc2d, "__ckd_calloc_2d__");
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    // The decoder's own log is chatty and process-wide.
    library.err_set_logfp(nullptr);
    return library;
}
} // namespace

const PocketSphinxLibrary *PocketSphinxLibrary::get() {
    // Opened once and kept: the decoders hold its code for the rest of the run.
    static const std::optional<PocketSphinxLibrary> library = open();
    // The static is initialised exactly once, even with concurrent callers, so every caller shares
    // this outcome.
    return library ? &*library : nullptr;
}
