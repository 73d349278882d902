#!/usr/bin/env bash
# Sets up, builds, and starts one of the seven programs in a data folder.
#   scripts/run.sh [program] [data-folder]
# program: kivwag kivagcw kivoqrp kivbb kivmvp kivparty kivnac (default kivmvp)
# data-folder: where the record files live, shared by all seven programs
#              (default ~/kivdata; created when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-kivmvp}
data=${2:-$HOME/kivdata}
scripts/setup.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_TESTS=OFF -DKIV_BUILD_BENCH=OFF
exe=$PWD/build/release/programs/$program
if [ ! -x "$exe" ]; then
  echo "Unknown program '$program': one of kivwag kivagcw kivoqrp kivbb kivmvp kivparty kivnac." >&2
  exit 1
fi
mkdir -p "$data"
cd "$data"
exec "$exe"
