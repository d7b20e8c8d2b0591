#!/usr/bin/env bash
# Usage: install_deps_test.sh SOURCE_DIR
# scripts/install-deps.sh deciding what to install: which packages each
# purpose asks for, what it does without root and without sudo, and how it
# waits for another package manager. The machine's situation comes from
# stand-ins for id, dpkg-query, sudo and apt-get on a PATH of their own; the
# script judges it.
set -uo pipefail
script=$1/scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- what each purpose asks for ---------------------------------------------
# No door but `make test` may pull in a test toolchain: these are the
# packages only the tests, the checks and their pictures need.
test_toolchain=(wine wine64 mutter orca clang libclang-rt-14-dev valgrind chromium firefox-esr xvfb weston
  lintian googletest libgtest-dev xdotool tmux imagemagick openbox at-spi2-core)
declare -A list
for purpose in run web windows package test; do
  list[$purpose]=$(bash "$script" --list "$purpose") || fail "--list $purpose failed"
done

has() { grep -qx -- "$2" <<<"${list[$1]}"; }

# purpose | must have | must not have
while read -r purpose wanted unwanted; do
  for p in ${wanted//,/ }; do has "$purpose" "$p" || fail "'$purpose' lacks $p"; done
  for p in ${unwanted//,/ }; do ! has "$purpose" "$p" || fail "'$purpose' asks for $p"; done
done <<'EOF'
run     cmake,qt6-base-dev,libncurses-dev,gettext,icoutils          emscripten,mingw-w64,nodejs,dpkg-dev
web     cmake,emscripten,node-acorn,nodejs,python3,gettext          qt6-base-dev,mingw-w64,build-essential
windows cmake,mingw-w64,g++-mingw-w64-x86-64-posix,wine,wine64      qt6-base-dev,emscripten
package qt6-base-dev,mingw-w64,emscripten,dpkg-dev,file             -
EOF
for purpose in run web package; do
  for p in "${test_toolchain[@]}"; do
    ! has "$purpose" "$p" || fail "'$purpose' asks for the test toolchain's $p"
  done
done
# Each purpose's packages are part of everything, so `make test` prepares
# every door.
for purpose in run web windows package; do
  while read -r p; do has test "$p" || fail "'test' lacks $p, which '$purpose' needs"; done <<<"${list[$purpose]}"
done
for p in "${test_toolchain[@]}"; do has test "$p" || fail "'test' lacks $p"; done
[ "$(sort <<<"${list[test]}" | uniq -d)" = "" ] || fail "'test' names a package twice"

bash "$script" no-such-purpose >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown purpose is not a usage error"

# --- the machine's situation ------------------------------------------------
# A PATH of the real tools the script needs and the stand-ins; no npm and no
# sudo unless a case puts them there.
bin=$work/bin
mkdir -p "$bin"
for tool in awk cat dirname env grep sleep stat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
stub() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
# The user is QUIZ_UID; the installed packages are those in $work/installed.
stub id 'echo "$QUIZ_UID"'
stub dpkg-query 'grep -qx -- "${@: -1}" "$QUIZ_WORK/installed" && echo "install ok installed" || { echo "no packages found matching ${@: -1}" >&2; exit 1; }'
stub apt-get 'echo "apt-get $*" >>"$QUIZ_WORK/apt.log"'
stub npm ':'

# Runs the script on that PATH: out, err and status in $work/{out,err,status}.
run_script() {
  rm -f "$work/apt.log"
  env -i PATH="$bin" QUIZ_WORK="$work" QUIZ_UID="$1" QUIZ_PACKAGE_LOCKS="$work/lock-frontend $work/lock" \
    QUIZ_PACKAGE_MANAGER_PATIENCE=60 "$(command -v bash)" "$script" "$2" >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}
touch "$work/lock-frontend" "$work/lock"

# All of 'run' installed but two packages.
bash "$script" --list run | grep -vx -e qt6-wayland -e po4a >"$work/installed"

# Not root, no sudo: the missing packages named, nothing installed, status 1.
rm -f "$bin/sudo"
run_script 1000 run
[ "$(cat "$work/status")" = 1 ] || fail "no root and no sudo: status $(cat "$work/status"), not 1"
grep -q 'qt6-wayland po4a' "$work/err" || fail "no root and no sudo: the missing packages are not named: $(cat "$work/err")"
grep -q 'root' "$work/err" || fail "no root and no sudo: root is not named: $(cat "$work/err")"
grep -q 'apt-get install --no-install-recommends qt6-wayland po4a' "$work/err" ||
  fail "no root and no sudo: no command to run as root: $(cat "$work/err")"
[ ! -e "$work/apt.log" ] || fail "no root and no sudo: apt-get ran: $(cat "$work/apt.log")"

# The web page without npm: npm is asked for as well.
bash "$script" --list web | grep -vx nodejs >"$work/installed"
rm -f "$bin/npm"
run_script 1000 web
grep -q 'nodejs npm' "$work/err" || fail "web without npm: npm is not asked for: $(cat "$work/err")"
stub npm ':'

# Everything there: silent, status 0, nothing installed, root or not.
bash "$script" --list test >"$work/installed"
for uid in 1000 0; do
  run_script $uid test
  [ "$(cat "$work/status")" = 0 ] || fail "nothing missing (uid $uid): status $(cat "$work/status")"
  [ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "nothing missing (uid $uid): said $(cat "$work/out" "$work/err")"
  [ ! -e "$work/apt.log" ] || fail "nothing missing (uid $uid): apt-get ran"
done

# As root: only the missing packages are installed, and apt waits for a lock.
bash "$script" --list package | grep -vx -e dpkg-dev -e file >"$work/installed"
run_script 0 package
[ "$(cat "$work/status")" = 0 ] || fail "root: status $(cat "$work/status"): $(cat "$work/err")"
grep -qx 'apt-get -q -o DPkg::Lock::Timeout=60 install -y --no-install-recommends dpkg-dev file' "$work/apt.log" ||
  fail "root: not the missing packages alone, or apt does not wait for the lock: $(cat "$work/apt.log")"

# Not root, with sudo: apt-get through sudo.
stub sudo 'echo "sudo $*" >>"$QUIZ_WORK/apt.log"'
run_script 1000 package
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get .* install -y --no-install-recommends dpkg-dev file$' \
  "$work/apt.log" || fail "sudo: apt-get is not run through sudo: $(cat "$work/apt.log" 2>/dev/null)"
rm -f "$bin/sudo"

# Another package manager holds the lock for a while: a line says so, and
# apt-get runs only once the lock is free.
flock "$work/lock" bash -c "sleep 3; date +%s.%N >'$work/released'" &
holder=$!
sleep 0.5
run_script 0 package
wait $holder
grep -q "Another package manager, process [0-9]* (flock), holds the package lock; waiting" "$work/out" ||
  fail "held lock: no line says so: $(cat "$work/out")"
[ -s "$work/apt.log" ] && [ "$(stat -c %Y "$work/apt.log")" -ge "$(cut -d. -f1 "$work/released")" ] ||
  fail "held lock: apt-get ran before the lock was free"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "install-deps.sh: all cases pass"
