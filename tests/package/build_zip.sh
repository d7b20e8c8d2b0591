# Sourced by the zip checks: `build_zip BUILD_DIR OUT_DIR NAME [TOP]` makes the
# zip NAME.zip of a built tree into OUT_DIR the way make package does
# (scripts/package/make_install_zip.sh) and sets `package` to its path; on
# failure it stops.
build_zip() {
  local build_dir=$1 out=$2 name=$3 top=${4:-}
  package=$out/$name.zip
  bash "$(dirname "${BASH_SOURCE[0]}")/../../scripts/package/make_install_zip.sh" "$build_dir" "$package" $top \
    || { echo "error: could not make the zip" >&2; exit 1; }
  echo "package: $(basename "$package")"
}
