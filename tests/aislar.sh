# Sourced by the screen-reader tests: how to run something in a process namespace of its
# own, with its own /proc, so that it sees and can stop only what the test started.
#   aislamiento || saltar "...: $motivo_aislar"
#   "${aislar[@]}" "${dentro[@]}" orden...
# As root that needs nothing more; otherwise a user namespace, if the system allows one. In a
# chroot, / is no mount point and unshare's usual private propagation fails: the namespace
# is then made with propagation unchanged, and proc_propio.sh keeps its /proc inside it.
aislamiento() {
  local base=(--pid --fork --kill-child) m1 m2
  [ "$(id -u)" -eq 0 ] || base=(--user --map-root-user "${base[@]}")
  local propio
  propio="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/proc_propio.sh"
  if m1=$(unshare "${base[@]}" --mount-proc true 2>&1); then
    aislar=(unshare "${base[@]}" --mount-proc)
    dentro=()
    return 0
  fi
  if m2=$(unshare "${base[@]}" --mount --propagation unchanged bash "$propio" true 2>&1); then
    aislar=(unshare "${base[@]}" --mount --propagation unchanged)
    dentro=(bash "$propio")
    return 0
  fi
  motivo_aislar="$m1 / $m2"
  return 1
}
