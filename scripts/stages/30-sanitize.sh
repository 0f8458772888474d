# The whole default suite, the programs' end-to-end runs among it, under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (the sanitize preset says which checks and
# options). Every check stops at its first finding, so any finding fails the stage.
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
preset_build sanitize
preset_test sanitize
