# Shared helpers of the build and test scripts.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# cmake --build and ctest take their parallelism from these, presets or not.
CMAKE_BUILD_PARALLEL_LEVEL=$JOBS
CTEST_PARALLEL_LEVEL=$JOBS
export ROOT JOBS CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL

log() { printf '\n==> %s\n' "$*"; }

# The packages of the lists named (one a line; "#" starts a comment).
package_list() { sed 's/#.*//' "$@"; }

# Installs the Debian packages that are not installed yet (as root, or through sudo).
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds the tree with the presets named $1 (CMakePresets.json holds every flag);
# further arguments go to the build (--target ...). The build directory is build/$1.
preset_build() {
  local preset=$1
  shift
  (cd "$ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" "$@")
}

# Runs the tests of the test preset named $1; further arguments go to ctest.
preset_test() {
  local preset=$1
  shift
  (cd "$ROOT" && ctest --preset "$preset" "$@")
}
