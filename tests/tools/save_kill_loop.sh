#!/usr/bin/env bash
# Kills saves at random moments and checks the project after each kill:
# it must open, and each position's rows must describe its file's version
# or an older one. Run by hand (it takes a few minutes):
#
#   tests/tools/save_kill_loop.sh BUILD_DIR [kills]
set -euo pipefail
build=${1:?build folder}
kills=${2:-200}
tool="$build/tests/tools/vrk-save-loop"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=offscreen NORVICK_HOME="$folder/home"

failed=0
between=0
for ((n = 1; n <= kills; ++n)); do
  "$tool" save "$folder" 2>/dev/null &
  pid=$!
  # 20 .. 400 ms into the saves.
  sleep "0.$(printf '%03d' $((20 + RANDOM % 380)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! out=$("$tool" check "$folder"); then
    failed=$((failed + 1))
    echo "kill $n: $out"
  fi
  # Kills that fell between a position's file and its rows.
  if [[ $out =~ older\ than\ the\ file:\ ([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 0 ]; then
    between=$((between + 1))
  fi
done
saves=$(QT_QPA_PLATFORM=offscreen sqlite3 "$folder/Halle.prj" 'SELECT MAX(Bges) FROM ProjectTable' 2>/dev/null || echo '?')
leftover=$(find "$folder" -maxdepth 1 -name '*.vrk-save' | wc -l)
echo "$kills kills (load-bearing layer at last $saves cm, 0.01 cm per save): $failed projects unsound;" \
  "$between checks found a file one save ahead of its rows; temporaries left by the last kill: $leftover"
[ "$failed" -eq 0 ]
