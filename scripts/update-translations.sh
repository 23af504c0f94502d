#!/usr/bin/env bash
# Extracts every text looked up through XLTLocalizedString in src/ into the string tables,
# keeping the translations they already hold; new texts arrive unfinished for translators.
# Usage: scripts/update-translations.sh [file.ts...]   (default: the 19 tables in src/resources)
# LUPDATE overrides the lupdate program, TARVO_TRANSLATION_SOURCES the folder scanned.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
sources="${TARVO_TRANSLATION_SOURCES:-$root/src}"

if [ $# -gt 0 ]; then
  tables=("$@")
else
  tables=()
  for code in zh-Hans zh-Hant en fr ja ar de id it ko fa pl pt ru es th tr uk vi; do
    tables+=("$root/src/resources/translations/tarvo_$code.ts")
  done
fi

# Locations are left out so that moving code does not touch the 19 tables.
"$lupdate" -silent -tr-function-alias tr+=xltAppLocalizedString -locations none -no-ui-lines \
  -source-language zh_CN "$sources" -ts "${tables[@]}"
