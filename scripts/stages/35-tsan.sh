# The whole default suite under ThreadSanitizer (the tsan preset, clang): eight threads formatting
# at once through every road that writes text (tests/threads_test.cpp), and every other test,
# with any report failing the test that gives it.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
preset_build tsan
preset_test tsan
