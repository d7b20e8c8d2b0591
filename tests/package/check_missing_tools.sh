#!/usr/bin/env bash
# Usage: check_missing_tools.sh SOURCE_DIR
# A builder without one of the packaging tools is told which Debian package
# to install: each script of make package is run with that one tool gone
# from PATH, and must stop with a message naming the package.
set -euo pipefail
source_dir=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# script and its arguments | the tool taken away | the package that has it
cases="
make_msi.sh $work/none $source_dir $work/quiz.msi|wixl|wixl
make_msi.sh $work/none $source_dir $work/quiz.msi|msibuild|msitools
make_msi.sh $work/none $source_dir $work/quiz.msi|faketime|faketime
build_debian_package.sh $source_dir $work/debian|dpkg-buildpackage|dpkg-dev
build_debian_package.sh $source_dir $work/debian|dh|debhelper
"
# Every program of this machine, as links; each case hides one of them.
bin=$work/bin
mkdir -p "$bin" "$work/hidden"
for dir in /usr/local/bin /usr/bin /bin; do
  for program in "$dir"/*; do
    [ -e "$bin/${program##*/}" ] || ln -s "$program" "$bin/${program##*/}"
  done
done
while IFS='|' read -r command tool package; do
  [ -n "$command" ] || continue
  mv "$bin/$tool" "$work/hidden/"
  read -r script arguments <<<"$command"
  if PATH=$bin bash "$source_dir/scripts/package/$script" $arguments >"$work/out" 2>&1; then
    echo "FAIL: $script went on without $tool" >&2
    failures=$((failures + 1))
  elif ! grep -q "apt-get install $package)" "$work/out"; then
    echo "FAIL: without $tool, $script does not name the package $package:" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  else
    echo "without $tool: $(cat "$work/out")"
  fi
  mv "$work/hidden/$tool" "$bin/"
done <<<"$cases"
[ $failures -eq 0 ] || exit 1
echo "every missing tool named its package"
