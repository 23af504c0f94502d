#pragma once

#include <QString>
#include <optional>
#include <vector>

typedef struct cmd_ln_s cmd_ln_t;

// How far the mouse's codec moves the offline recogniser's cepstral mean from that of clean
// speech: its SBC frames leave the upper subbands of quiet sounds empty. tools/codec-offset
// measures it for one front end; a model whose front end computes its cepstra any other way
// gets no offset, since the numbers mean nothing to it.
class MouseCodecOffset {
public:
    // The settings of a decoder configuration that shape its cepstra, as one line.
    static QString frontEndOf(cmd_ln_t *config);
    // The offset to add to the initial mean of a decoder with that front end, if measured.
    static std::optional<std::vector<float>> forFrontEnd(const QString &frontEnd);
};
