#pragma once

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>

// pocketsphinx and sphinxbase, opened when offline recognition is first needed instead of
// linked: a Tarvo that never recognises offline maps neither of them, nor the numeric libraries
// they bring along (about 1.2 MiB resident).
struct PocketSphinxLibrary {
    // The library's functions; null when it cannot be opened (said once in the log).
    static const PocketSphinxLibrary *get();

    decltype(&::ps_args) ps_args = nullptr;
    decltype(&::ps_init) ps_init = nullptr;
    decltype(&::ps_free) ps_free = nullptr;
    decltype(&::ps_get_config) ps_get_config = nullptr;
    decltype(&::ps_get_feat) ps_get_feat = nullptr;
    decltype(&::ps_start_utt) ps_start_utt = nullptr;
    decltype(&::ps_process_raw) ps_process_raw = nullptr;
    decltype(&::ps_process_cep) ps_process_cep = nullptr;
    decltype(&::ps_end_utt) ps_end_utt = nullptr;
    decltype(&::ps_get_hyp) ps_get_hyp = nullptr;
    decltype(&::cmd_ln_parse_r) cmd_ln_parse_r = nullptr;
    decltype(&::cmd_ln_free_r) cmd_ln_free_r = nullptr;
    decltype(&::cmd_ln_exists_r) cmd_ln_exists_r = nullptr;
    decltype(&::cmd_ln_int_r) cmd_ln_int_r = nullptr;
    decltype(&::cmd_ln_float_r) cmd_ln_float_r = nullptr;
    decltype(&::cmd_ln_str_r) cmd_ln_str_r = nullptr;
    decltype(&::cmd_ln_set_int_r) cmd_ln_set_int_r = nullptr;
    decltype(&::cmn_live_get) cmn_live_get = nullptr;
    decltype(&::cmn_live_set) cmn_live_set = nullptr;
    decltype(&::err_set_logfp) err_set_logfp = nullptr;
    decltype(&::fe_init_auto_r) fe_init_auto_r = nullptr;
    decltype(&::fe_free) fe_free = nullptr;
    decltype(&::fe_get_output_size) fe_get_output_size = nullptr;
    decltype(&::fe_start_utt) fe_start_utt = nullptr;
    decltype(&::fe_process_frames) fe_process_frames = nullptr;
    decltype(&::fe_end_utt) fe_end_utt = nullptr;
    decltype(&::__ckd_calloc_2d__) ckdCalloc2d = nullptr; // the function behind the ckd_calloc_2d macro
    decltype(&::ckd_free_2d) ckd_free_2d = nullptr;
};
