# Sourced by the package checks: `build_package GENERATOR BUILD_DIR OUT_DIR`
# builds the one package GENERATOR (DEB or ZIP) makes from a configured and
# built tree into OUT_DIR and sets `package` to its path; on failure it
# shows CPack's log and stops.
build_package() {
  local generator=$1 build_dir=$2 out=$3
  cpack -G "$generator" --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 \
    || { cat "$out.log" >&2; echo "error: cpack could not build the package" >&2; exit 1; }
  local extension=${generator,,}
  local built=("$out"/*."$extension")
  [ ${#built[@]} -eq 1 ] && [ -f "${built[0]}" ] || { echo "error: expected one .$extension, got: ${built[*]}" >&2; exit 1; }
  package=${built[0]}
  echo "package: $(basename "$package")"
}
