#!/usr/bin/env bash
# The first process of a mount and process namespace made with propagation left unchanged
# (in a chroot, / is no mount point, so it cannot be made private): /proc's own mount is made
# private before a /proc of the new namespace goes on top, so the new one is seen only here
# and never appears in the system's mounts. Then the command.
#   proc_propio.sh ORDEN...
set -e
mount --make-private /proc
mount -t proc proc /proc
exec "$@"
