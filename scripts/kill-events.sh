#!/usr/bin/env bash
# kill-events.sh: kills the autopilot's game 100 times (or $1) at random moments and checks the event log.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-release}
cmake --build --preset "$preset" --target event_log_kill_tests sinkhole
SINKHOLE_KILL_ROUNDS=${1:-100} "build/$preset/bin/event_log_kill_tests"
