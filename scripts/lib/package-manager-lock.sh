# Sourced by install-deps.sh: `wait_for_package_manager` waits while another
# package manager (apt, unattended-upgrades, a software centre) holds one of
# dpkg's or apt's locks, says so once, and gives up after
# $package_manager_patience seconds. On a fresh cloud machine
# unattended-upgrades often holds them for minutes after the first boot.
# QUIZ_PACKAGE_LOCKS (a space-separated list of files) names other lock files,
# for the script's tests.

package_manager_patience=${QUIZ_PACKAGE_MANAGER_PATIENCE:-900}
read -r -a package_manager_locks <<<"${QUIZ_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"

# The process holding one of the lock files, as "PID (NAME)", or nothing.
# The kernel lists every held lock in /proc/locks by device and inode, which
# anyone may read; apt's own check needs root.
package_manager_lock_holder() {
  local lock device inode major minor
  for lock in "${package_manager_locks[@]}"; do
    [ -e "$lock" ] || continue
    read -r device inode < <(stat -L -c '%d %i' "$lock")
    major=$(((device >> 8) & 0xfff))
    minor=$(((device & 0xff) | ((device >> 12) & 0xfff00)))
    local key
    key=$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")
    local pid
    # Lines with "->" are processes waiting for the lock, not holding it.
    pid=$(awk -v key="$key" '$2 != "->" { for (i = 1; i <= NF; i++) if ($i == key) { print $(i - 1); exit } }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo unknown))"
      return
    fi
  done
}

wait_for_package_manager() {
  local holder waited=0 announced=false
  while holder=$(package_manager_lock_holder) && [ -n "$holder" ]; do
    if ! $announced; then
      echo "Another package manager, process $holder, holds the package lock; waiting for it to finish" \
        "(at most $((package_manager_patience / 60)) minutes)..."
      announced=true
    fi
    if [ "$waited" -ge "$package_manager_patience" ]; then
      echo "error: process $holder still holds the package lock after $package_manager_patience seconds;" \
        "try again once it has finished" >&2
      return 1
    fi
    sleep 2
    waited=$((waited + 2))
  done
  if $announced; then echo "The package lock is free."; fi
}
