#!/bin/sh
# Peak memory of parsing, reading and writing back synthetic preference files of
# 1, 10 and 50 MB, each measured in a process of its own.
# Usage: bench/preference_file/measure_memory.sh <build folder>
set -eu
Build=${1:?usage: measure_memory.sh <build folder>}
Folder=$(mktemp -d)
trap 'rm -rf "$Folder"' EXIT
for Size in 1 10 50; do
  "$Build/bench/preference_file/preference_file_generate" "$Size" "$Folder/preferences.dat"
  for Mode in parse read write; do
    "$Build/bench/preference_file/preference_file_peak_memory" "$Folder/preferences.dat" "$Mode"
  done
done
