# Sourced by the reproducibility checks: `in_variation NAME COMMAND...` runs
# COMMAND in one of two builders' settings that must not show in a package:
#   first   umask 0022, UTC, the C locale (what the other package tests see)
#   second  umask 0077 (nothing readable by others, the bad case), or 0002
#           (group-writable) for the Windows and web packages, a time zone
#           14 hours east of UTC, German, and another number of jobs
# A locale needs its data: `prepare_variations WORK` builds de_DE.UTF-8
# with localedef into WORK (the locales package provides the sources).
prepare_variations() {
  variation_locales=$1/locales
  mkdir -p "$variation_locales"
  localedef --no-archive -i de_DE -f UTF-8 "$variation_locales/de_DE.UTF-8" >/dev/null 2>&1 \
    || { echo "error: localedef could not build de_DE.UTF-8 (is the locales package installed?)" >&2; exit 1; }
}

in_variation() {
  local name=$1
  shift
  # A compiler cache in the caller's environment (ccache with a base folder
  # rewrites paths to relative ones) is no builder's setting to compare.
  unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
  case $name in
    first) (umask 0022; export TZ=UTC LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=parallel=4; "$@") ;;
    second) (umask "${second_umask:-0077}"; export LOCPATH=$variation_locales TZ=Pacific/Kiritimati LC_ALL=de_DE.UTF-8 \
                DEB_BUILD_OPTIONS=parallel=3; "$@") ;;
    *) echo "no variation '$name'" >&2; return 2 ;;
  esac
}

# `same_or_explain FIRST SECOND`: fails, and has diffoscope name the
# difference, where two packages differ.
same_or_explain() {
  if cmp -s "$1" "$2"; then
    echo "identical: $(basename "$1")"
    return 0
  fi
  echo "FAIL: $(basename "$1") differs between the two builds:" >&2
  if command -v diffoscope >/dev/null; then
    { diffoscope --no-progress "$1" "$2" 2>&1 || true; } | head -n 300 >&2
  else
    cmp "$1" "$2" >&2 || true
  fi
  return 1
}
