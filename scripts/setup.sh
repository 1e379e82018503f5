# Shared by run.sh, test.sh and screenshots.sh (sourced, not run): installs the Debian packages
# listed in packages.txt that are missing. As root it calls apt-get directly; otherwise it uses
# sudo, and only when something is missing.

ZIMBALU_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints the listed packages that are not installed, one a line.
zimbalu_missing_packages() {
  local line name
  while IFS= read -r line || [[ -n $line ]]; do
    name="${line%%#*}"
    name="${name//[[:space:]]/}"
    [[ -z $name ]] && continue
    if ! dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null | grep -q '^ii'; then
      echo "$name"
    fi
  done <"$ZIMBALU_ROOT/scripts/packages.txt"
}

zimbalu_install_packages() {
  local missing=()
  mapfile -t missing < <(zimbalu_missing_packages)
  ((${#missing[@]} == 0)) && return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages (${missing[*]}) and no sudo to install them: run this as root." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Parallel build jobs: one per core.
zimbalu_jobs() {
  nproc 2>/dev/null || echo 2
}
