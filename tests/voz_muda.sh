# Sourced by the Orca runs: speech settings of the run's own, in its own config folder, with
# one output module that says nothing and is done at once. A real voice with no sound device
# can hang speech-dispatcher mid-utterance, and Orca with it; the checks read Orca's log, not
# sound. Needs XDG_CONFIG_HOME pointing into the run's own folder.
#   voz_muda CARPETA_DE_TRABAJO
voz_muda() {
  local conf=$XDG_CONFIG_HOME/speech-dispatcher
  mkdir -p "$conf" "$1/voz"
  cat > "$conf/silencio.conf" <<'FIN'
GenericExecuteSynth "sleep 0.2"
AddVoice "es" "male1" "silencio"
AddVoice "en" "male1" "silencio"
FIN
  cat > "$conf/speechd.conf" <<FIN
LogLevel 2
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$1/voz"
AddModule "silencio" "sd_generic" "$conf/silencio.conf"
DefaultModule silencio
FIN
}
