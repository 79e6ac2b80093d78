# Sourced by the scripts beside it.
# shellcheck shell=bash

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing, and says so on standard error.
need_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  quietly "${as_root[@]}" apt-get update
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Runs a command away from the caller's input and output. What it printed shows, on standard error,
# only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1 </dev/null) || {
    echo "$output" >&2
    return 1
  }
}

# Brings build/release/tavrix up to date. That takes no test package.
build_program() {
  need_packages cmake g++ make
  if [[ ! -f $root/build/release/Makefile ]]; then
    echo "Building Tavrix" >&2
    quietly cmake -S "$root" --preset release -DBUILD_TESTING=OFF
  fi
  quietly cmake --build "$root/build/release" --target tavrix --parallel "$(nproc)"
}

# Configures and builds one of the presets.
build_preset() {
  echo "== Building preset $1"
  quietly cmake --preset "$1"
  quietly cmake --build --preset "$1" --parallel "$(nproc)"
}
