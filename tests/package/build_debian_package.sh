# Sourced by the package checks: `build_debian_package BUILD_DIR OUT_DIR`
# builds the Debian package with CPack from a configured and built tree into
# OUT_DIR and sets `deb` to its path; on failure it shows CPack's log and
# stops.
build_debian_package() {
  local build_dir=$1 out=$2
  cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 \
    || { cat "$out.log" >&2; echo "error: cpack could not build the package" >&2; exit 1; }
  local debs=("$out"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "error: expected one .deb, got: ${debs[*]}" >&2; exit 1; }
  deb=${debs[0]}
  echo "package: $(basename "$deb")"
}
