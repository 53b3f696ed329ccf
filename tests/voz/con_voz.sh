#!/usr/bin/env bash
# Runs a command beside a speech-dispatcher of its own, so that a test can hear what the
# game hands to the speech engine without touching the user's own voice or sound:
#   bash tests/voz/con_voz.sh DIR -- command args...
# The dispatcher gets its own runtime, config and log folders under DIR, its own socket
# (clients find it through SPEECHD_ADDRESS), log level 5, the espeak-ng module, and audio
# to ALSA's null device, so it needs no sound card and starts no sound server. The command
# runs with SPEECHD_ADDRESS, VOZ_LOG (the dispatcher's log) and VOZ_MODULO (the module's
# log) set. Only the dispatcher started here is stopped, when the command ends.
set -euo pipefail
[ $# -ge 3 ] && [ "$2" = "--" ] || { echo "uso: con_voz.sh DIR -- orden..." >&2; exit 2; }
mkdir -p "$1"
dir=$(realpath "$1")
shift 2
command -v speech-dispatcher >/dev/null || { echo "FALTA: speech-dispatcher (paquete speech-dispatcher)"; exit 4; }
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  { echo "FALTA: el módulo espeak-ng (paquete speech-dispatcher-espeak-ng)"; exit 4; }
mkdir -p "$dir/conf/modules" "$dir/log" "$dir/casa" "$dir/run"
# Each run reads only its own logs: the ones an earlier run of this script left go.
rm -f "$dir/log/speech-dispatcher.log" "$dir/log/espeak-ng.log" "$dir/log/salida.txt"
chmod 700 "$dir/run"
cat >"$dir/conf/speechd.conf" <<CONF
LogLevel 5
LogDir "$dir/log"
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
sed 's/^Debug .*/Debug 1/' /etc/speech-dispatcher/modules/espeak-ng.conf >"$dir/conf/modules/espeak-ng.conf"
cat >"$dir/casa/.asoundrc" <<'ALSA'
pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "raw" }
pcm.null { type null }
ALSA
socket="$dir/sock"
rm -f "$socket"
HOME="$dir/casa" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/conf" \
  speech-dispatcher -s -l 5 -t 0 -S "$socket" -C "$dir/conf" -L "$dir/log" -P "$dir/pid" \
  -m /usr/lib/speech-dispatcher-modules >"$dir/log/salida.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -S "$socket" ] && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
[ -S "$socket" ] || { echo "speech-dispatcher no arranca:"; cat "$dir/log/salida.txt"; exit 1; }
export SPEECHD_ADDRESS="unix_socket:$socket" VOZ_LOG="$dir/log/speech-dispatcher.log" \
  VOZ_MODULO="$dir/log/espeak-ng.log" ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf
# Clients that read ~/.asoundrc (the module does, through ALSA) find the null device there.
HOME="$dir/casa" "$@"
