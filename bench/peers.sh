#!/usr/bin/env bash
# Runs the import benchmark against abook on a tmpfs and on a disk folder. Installs abook (a
# Debian package) when missing; builds the Release program and the benchmark into build-bench/.
#   bench/peers.sh [DISK_FOLDER]   (default: a folder under the work tree; check `df -T`)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"

if ! command -v abook >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y abook; else sudo apt-get install -y abook; fi
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDALVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_import

tmpfs=$(mktemp -d /dev/shm/dalvor-bench-XXXXXX)
disk=${1:-$root/build-bench/disk}
mkdir -p "$disk"
trap 'rm -rf "$tmpfs"' EXIT
df -T "$tmpfs" "$disk"
"$build/bench/bench_import" "$tmpfs" "$disk"
