# The default suite under every compiler of the list, each with warnings as errors: the unit
# tests, the programs' whole output under a fixed today, the README's examples.
#
# Each name is a preset of CMakePresets.json (configure, build and test); a new compiler for the
# default suite is a preset there that inherits `ci`, and its name in this list.
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
for preset in gcc clang; do
  log "default suite: $preset"
  preset_build "$preset"
  preset_test "$preset"
done
