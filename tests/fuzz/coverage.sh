#!/usr/bin/env bash
# The readers' branch coverage (`make fuzz-coverage`): each target of the coverage build replays its
# seeds, its regression inputs and the corpus fuzzing grew, and llvm-cov reports each reader's
# file. The branches not taken both ways are listed in <coverage build>/uncovered.txt.
#   coverage.sh <coverage build folder> [<folder of the grown corpora>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
corpora=${2:-}
targets=(store windowfile history waiting commandline)
readers=(host/settings/store.cpp game/players.cpp core/corrections.cpp shell/storedplace.cpp host/language.cpp
         history/historystore.cpp history/historyschema.cpp history/historyreader.cpp history/historyexport.cpp
         history/historywriter.cpp history/historycolumns.cpp history/sqlcheck.cpp history/waitingfile.cpp
         app/commandline.cpp)

rm -rf "$build/profiles"
mkdir -p "$build/profiles"
objects=()
for target in "${targets[@]}"; do
  inputs=("$here/$target/seeds" "$here/$target/regression")
  [ -n "$corpora" ] && [ -d "$corpora/$target" ] && inputs+=("$corpora/$target")
  LLVM_PROFILE_FILE="$build/profiles/$target.profraw" QT_QPA_PLATFORM=offscreen \
    "$build/fuzz_$target" "${inputs[@]}" 2>/dev/null | sed "s/^/$target: /"
  objects+=(-object "$build/fuzz_$target")
done
llvm-profdata merge -sparse "$build"/profiles/*.profraw -o "$build/readers.profdata"
sources=()
for reader in "${readers[@]}"; do sources+=("$root/src/$reader"); done
llvm-cov report "${objects[@]:1}" -instr-profile="$build/readers.profdata" "${sources[@]}" |
  sed "s|$root/src/||"
llvm-cov show "${objects[@]:1}" -instr-profile="$build/readers.profdata" -show-branches=count \
  "${sources[@]}" >"$build/coverage.txt"
# A branch not taken both ways, as <file>:<line>:<column> [True: n, False: 0].
awk '/^\/.*\.cpp:$/ { file = substr($0, 1, length($0) - 1) }
     /Branch \(/ && /(True: 0|False: 0)/ { match($0, /\(([0-9]+:[0-9]+)\)/); print file ":" substr($0, RSTART + 1, RLENGTH - 2) " " substr($0, index($0, "[")) }' \
  "$build/coverage.txt" | sed "s|$root/src/||" >"$build/uncovered.txt"
echo "$(wc -l <"$build/uncovered.txt") branches not taken both ways: $build/uncovered.txt"
