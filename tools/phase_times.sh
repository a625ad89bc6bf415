# Sourced by a build script: `phase NAME` ends the phase running, printing
# how long it took, and starts the phase NAME; `phase` alone ends the last
# one and prints the time since the first began.
phase_label="${phase_label:-build}"
phase_name=""
phase_began=""
phase_first=""

phase_seconds() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.1f", to - from }'; }

phase() {
  local now="$EPOCHREALTIME"
  if [ -n "$phase_name" ]; then
    echo "$phase_label: $phase_name took $(phase_seconds "$phase_began" "$now") s"
  fi
  [ -n "$phase_first" ] || phase_first="$now"
  if [ $# -eq 0 ]; then
    echo "$phase_label: all took $(phase_seconds "$phase_first" "$now") s"
  fi
  phase_name="${1:-}"
  phase_began="$now"
}

# timed NAME COMMAND...: runs the command, then prints how long it took;
# for steps that run beside each other. Its status is the command's.
timed() {
  local name="$1" began="$EPOCHREALTIME" status=0
  shift
  "$@" || status=$?
  echo "$phase_label: $name took $(phase_seconds "$began" "$EPOCHREALTIME") s"
  return "$status"
}
