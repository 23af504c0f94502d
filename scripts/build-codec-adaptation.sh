#!/bin/bash
# Adapts the offline recogniser's English model to the mouse's codec: the model's means moved by
# a global MLLR transform and then by MAP, estimated with sphinxtrain's bw, mllr_solve and
# map_adapt on the transcribed recordings of pocketsphinx-testdata as a session hears them through
# the mouse's SBC codec.
#
#   scripts/build-codec-adaptation.sh BUILD_DIR OUT_DIR
#
# BUILD_DIR is a build tree with tools/codec-offset/tarvo-codec-offset built (it writes the codec
# audio). OUT_DIR receives en-us-mouse-codec.means, adapted on all 12 recordings (the means Tarvo
# ships, 820 KiB), and loo/NN.means, adapted on every recording but number NN (the benchmark
# scores NN with those, so that no recording is scored by means that have heard it).
#
# Needs Debian's sphinxtrain (bw, mllr_solve, mllr_transform, map_adapt), pocketsphinx (pocketsphinx_mdef_convert),
# sphinxbase-utils (sphinx_fe), pocketsphinx-en-us, pocketsphinx-testdata and python3. The
# build and the tests do not need them: the shipped means are committed, and bench_CodecWordErrorRateBench
# reads the leave-one-out means from build/codec-adaptation (`make codec-adaptation`).
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR OUT_DIR}
out=${2:?usage: $0 BUILD_DIR OUT_DIR}
model=${TARVO_MLLR_MODEL:-/usr/share/pocketsphinx/model/en-us/en-us}
dict=${TARVO_MLLR_DICT:-/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict}
trainer=/usr/lib/sphinxtrain

for tool in "$trainer/bw" "$trainer/mllr_solve" "$trainer/mllr_transform" "$trainer/map_adapt" "$(command -v sphinx_fe)" "$(command -v pocketsphinx_mdef_convert)"; do
    [ -x "$tool" ] || { echo "missing $tool: apt-get install sphinxtrain pocketsphinx sphinxbase-utils" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/loo"

# The codec audio, and its cepstra computed as the recogniser's front end computes them (the
# model's feature settings, with the dither and seed the recogniser uses).
"$build/tools/codec-offset/tarvo-codec-offset" --write-codec-audio "$work/audio"
sphinx_fe -argfile "$model/feat.params" -samprate 16000 -dither yes -seed 1 -raw yes -input_endian little \
    -c "$work/audio/fileids" -di "$work/audio" -ei raw -do "$work/audio" -eo mfc >/dev/null 2>&1

# bw reads a text model definition and plain mixture weights; the packaged model has the binary
# definition and the decoder's quantised weights (sendump), which are expanded here.
pocketsphinx_mdef_convert -text "$model/mdef" "$work/mdef.txt" >/dev/null 2>&1
python3 - "$model/sendump" "$work/mixture_weights" <<'EOF'
import struct, sys
src, dst = sys.argv[1], sys.argv[2]
with open(src, 'rb') as f:
    data = f.read()
pos = 0
def word():
    global pos
    value = struct.unpack_from('<I', data, pos)[0]
    pos += 4
    return value
def text():
    global pos
    n = word()
    s = data[pos:pos + n - 1].decode() if n else None
    pos += n
    return s
text()
headers = {}
while True:
    h = text()
    if h is None:
        break
    parts = h.split()
    if len(parts) == 2 and parts[1].lstrip('-').isdigit():
        headers[parts[0]] = int(parts[1])
if headers.get('cluster_count', 0) != 0:
    sys.exit('clustered sendump files are not supported')
shift = headers.get('mixw_shift', 10)
features = headers['feature_count']
codewords, senones = word(), word()
if len(data) - pos != features * codewords * senones:
    sys.exit('unexpected sendump size')
# Stored per feature and codeword, one byte per senone: -log base 1.0001, shifted.
mixw = [0.0] * (senones * features * codewords)
for f in range(features):
    for c in range(codewords):
        row = data[pos:pos + senones]
        pos += senones
        for s in range(senones):
            mixw[(s * features + f) * codewords + c] = 1.0001 ** -(row[s] << shift)
with open(dst, 'wb') as f:
    header = b's3\nversion 1.0\n'
    pad = (4 - (len(header) + len(b'endhdr\n')) % 4) % 4
    f.write(header + b' ' * pad + b'endhdr\n')
    f.write(struct.pack('<i', 0x11223344))
    f.write(struct.pack('<IIII', senones, features, codewords, senones * features * codewords))
    f.write(struct.pack('<%df' % len(mixw), *mixw))
EOF

# bw's counts over the given recordings with the given means.
count() {
    local ids=$1 means=$2 accum=$3
    mkdir -p "$accum"
    grep -F -f <(sed "s/.*/(&)/" "$ids") "$work/audio/transcription" >"$accum/transcription"
    "$trainer/bw" -hmmdir "$model" -moddeffn "$work/mdef.txt" -ts2cbfn .ptm. \
        -mixwfn "$work/mixture_weights" -meanfn "$means" -varfn "$model/variances" \
        -tmatfn "$model/transition_matrices" -feat 1s_c_d_dd -svspec 0-12/13-25/26-38 -cmn batch -agc none \
        -dictfn "$dict" -fdictfn "$model/noisedict" -ctlfn "$ids" -lsnfn "$accum/transcription" \
        -cepdir "$work/audio" -cepext mfc -accumdir "$accum" >"$accum/bw.log" 2>&1 ||
        { tail -20 "$accum/bw.log" >&2; exit 1; }
}

# One global MLLR transform first; then MAP moves each codebook's means on from there as far as
# its share of the data warrants (a fixed prior weight of 20 frames: every recording stays within
# a word of the unadapted result, and the total improves most).
adapt() {
    local ids=$1 result=$2 step
    step=$(mktemp -d "$work/step.XXXX")
    count "$ids" "$model/means" "$step/first"
    "$trainer/mllr_solve" -meanfn "$model/means" -varfn "$model/variances" -outmllrfn "$step/mllr" \
        -accumdir "$step/first" >"$step/mllr.log" 2>&1 || { tail -20 "$step/mllr.log" >&2; exit 1; }
    "$trainer/mllr_transform" -inmeanfn "$model/means" -outmeanfn "$step/mllr.means" -mllrmat "$step/mllr" \
        >"$step/transform.log" 2>&1 || { tail -20 "$step/transform.log" >&2; exit 1; }
    count "$ids" "$step/mllr.means" "$step/second"
    "$trainer/map_adapt" -moddeffn "$work/mdef.txt" -ts2cbfn .ptm. -meanfn "$step/mllr.means" \
        -varfn "$model/variances" -mixwfn "$work/mixture_weights" -tmatfn "$model/transition_matrices" \
        -accumdir "$step/second" -bayesmean no -fixedtau yes -tau 20 -mapmeanfn "$result" \
        -mapvarfn "$step/map.variances" -mapmixwfn "$step/map.mixw" -maptmatfn "$step/map.tmat" \
        >"$step/map.log" 2>&1 || { tail -20 "$step/map.log" >&2; exit 1; }
    rm -rf "$step"
}

adapt "$work/audio/fileids" "$out/en-us-mouse-codec.means"
while read -r id; do
    grep -v -x "$id" "$work/audio/fileids" >"$work/without-$id"
    adapt "$work/without-$id" "$out/loo/$id.means" &
    # two at a time
    if (($(jobs -r | wc -l) >= 2)); then wait -n; fi
done <"$work/audio/fileids"
wait
echo "wrote $out/en-us-mouse-codec.means and $out/loo/; adapted from means with SHA-256 $(sha256sum "$model/means" | cut -d' ' -f1)"
