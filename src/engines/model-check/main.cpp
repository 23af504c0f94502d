// Loads a pocketsphinx decoder with the arguments given and exits 0 when it loads. The offline
// recogniser runs it before it loads a model that does not come with the system, because the
// decoder ends the whole process on some malformed model files.
#include <pocketsphinx.h>
#include <sphinxbase/err.h>

int main(int argc, char **argv) {
    err_set_logfp(nullptr);
    cmd_ln_t *config = cmd_ln_parse_r(nullptr, ps_args(), argc, argv, FALSE);
    if (!config)
        return 1;
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config);
    if (!decoder)
        return 1;
    ps_free(decoder);
    return 0;
}
