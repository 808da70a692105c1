#!/usr/bin/env bash
# extract.sh SOURCE_DIR OUTPUT: the template of kritzl's catalogs, every text
# marked in kritzl's sources with tr("...") or N_("..."), written to OUTPUT.
set -euo pipefail
cd "$1"
find kritzl -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
  xgettext --files-from=- --language=C++ --from-code=UTF-8 --keyword=tr --keyword=N_ \
           --add-comments=TRANSLATORS: --package-name=kritzl --no-location --sort-output -o "$2"
