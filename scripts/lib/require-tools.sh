# Sourced by scripts and tests: `require_tools TOOL...` stops with a message
# naming the first tool that is missing (scripts/install-deps.sh installs them all);
# `require_package_tools PACKAGE TOOL...` names the Debian package to install
# instead.

require_package_tools() {
  local package=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      if [ -n "$package" ]; then
        echo "error: $tool is missing; install the Debian package $package (apt-get install $package)" >&2
      else
        echo "error: $tool is missing; run scripts/install-deps.sh, which installs it" >&2
      fi
      exit 1
    fi
  done
}

require_tools() {
  require_package_tools "" "$@"
}
