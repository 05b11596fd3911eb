#!/usr/bin/env bash
# Side by side with the peers, in one run on one machine: importing 32,767 cards (bench_import:
# `dalvor --import` against abook's conversion of the same file, on a tmpfs and on a disk folder,
# and one card into a full book against an empty one); exporting 32,767 contacts to vCard
# (Dalvor's `--export FILE.vcf` from its data folder against abook's `--convert` from its own
# format), the time and peak memory of each, median of three runs; then the first download of
# 32,767 cards from Radicale, Dalvor's against vdirsyncer's (bench_sync download).
#
#   bench/peers.sh [BUILD [DISK_FOLDER]]
#     BUILD: a build with -DDALVOR_BUILD_BENCH=ON (default build-bench); DISK_FOLDER: where the
#     import runs on disk (default BUILD/disk; check `df -T`)
#
# The contacts: 32,767 cards as a phone writes them (name, organisation, two phones, e-mail,
# address, birthday, note, UID), 5% of them with a 20 KB photo. WORK (default a new folder in
# $TMPDIR or /tmp) names where the files go; put it on tmpfs or ext4 to compare the two.
# abook and vdirsyncer are Debian packages, installed here when missing (never by scripts/setup).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
dalvor="$build/dalvor"
[ -x "$dalvor" ] || { echo "no $dalvor: build the program in $build first" >&2; exit 2; }

need=()
command -v abook >/dev/null || need+=(abook)
command -v vdirsyncer >/dev/null || need+=(vdirsyncer)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

# The import, on a tmpfs and on the disk.
if [ -x "$build/bench/bench_import" ]; then
    tmpfs=$(mktemp -d /dev/shm/dalvor-bench-XXXXXX)
    disk=${2:-$build/disk}
    mkdir -p "$disk"
    df -T "$tmpfs" "$disk"
    "$build/bench/bench_import" "$tmpfs" "$disk"
    rm -rf "$tmpfs"
fi

work=${WORK:-$(mktemp -d "${TMPDIR:-/tmp}/dalvor-peers.XXXXXX")}
mkdir -p "$work"
count=32767
cards="$work/contacts.vcf"

# The cards, made once.
if [ ! -s "$cards" ]; then
    /usr/bin/python3 - "$cards" "$count" <<'PY'
import base64, sys
path, count = sys.argv[1], int(sys.argv[2])
photo = base64.b64encode(bytes((i * 31) % 251 for i in range(20 * 1024))).decode()
with open(path, "w", newline="") as out:
    for i in range(count):
        lines = ["BEGIN:VCARD", "VERSION:3.0", f"UID:peer-{i}",
                 f"FN:Given{i} Family{i}", f"N:Family{i};Given{i};;;", f"ORG:Company {i}",
                 f"TEL;TYPE=CELL:+44 7700 9{i:05d}", f"TEL;TYPE=WORK:+44 20 7946 {i:05d}",
                 f"EMAIL;TYPE=INTERNET:given{i}@example.org",
                 f"ADR;TYPE=HOME:;;{i} High Street;Town;County;AB1 2CD;UK",
                 f"BDAY:19{i % 90 + 10:02d}-{i % 12 + 1:02d}-{i % 28 + 1:02d}",
                 f"NOTE:Met at the conference number {i}"]
        if i % 20 == 0:
            # Folded at 75 characters, as a card's writer folds a photo.
            value = "PHOTO;ENCODING=b;TYPE=JPEG:" + photo
            lines.append("\r\n ".join(value[j:j + 74] for j in range(0, len(value), 74)))
        lines.append("END:VCARD")
        out.write("\r\n".join(lines) + "\r\n")
PY
fi
echo "$count cards, $(du -h "$cards" | cut -f1), in $work ($(df -T "$work" | awk 'NR==2 {print $2}'))"

# Each side's own store of the same contacts, made once.
data="$work/dalvor"
if [ ! -d "$data/Data/db/DalvorData" ]; then
    "$dalvor" --data-dir "$data" --import "$cards" >/dev/null
fi
book="$work/contacts.abook"
[ -s "$book" ] || abook --convert --informat vcard --infile "$cards" --outformat abook \
    --outfile "$book"
echo "Dalvor's data folder: $(find "$data/Data/db/DalvorData" -type f | wc -l) contacts; abook's file: $(du -h "$book" | cut -f1)"

# Three runs each, alternating; the median of the elapsed time, with its processor time and
# peak memory.
measure() { # label output command...: abook refuses to write over a file, so none is there
    rm -f "$2"
    if ! /usr/bin/time -f "%e %U %S %M" -o "$work/time" "${@:3}" >/dev/null 2>&1 || [ ! -s "$2" ]; then
        echo "$1 failed: ${*:3}" >&2
        exit 1
    fi
    echo "$1 $(tail -1 "$work/time")" >>"$work/runs"
}
: >"$work/runs"
for run in 1 2 3; do
    measure dalvor "$work/out-dalvor.vcf" "$dalvor" --data-dir "$data" --export \
        "$work/out-dalvor.vcf"
    measure abook "$work/out-abook.vcf" abook --convert --informat abook --infile "$book" \
        --outformat vcard --outfile "$work/out-abook.vcf"
done
for who in dalvor abook; do
    grep "^$who " "$work/runs" | sort -k2 -n | sed -n 2p |
        awk -v who="$who" '{printf "export %-7s %6.2f s elapsed (%5.2f s user, %4.2f s system), peak %4d MB\n", who, $2, $3, $4, $5 / 1024}'
done
d=$(grep "^dalvor " "$work/runs" | sort -k2 -n | sed -n 2p | cut -d' ' -f2)
a=$(grep "^abook " "$work/runs" | sort -k2 -n | sed -n 2p | cut -d' ' -f2)
awk -v d="$d" -v a="$a" 'BEGIN {printf "export Dalvor / abook: %.2fx\n", d / a}'
echo "files: Dalvor $(du -h "$work/out-dalvor.vcf" | cut -f1), abook $(du -h "$work/out-abook.vcf" | cut -f1)"

# The first download from Radicale, against vdirsyncer on the same server.
if [ -x "$build/bench/bench_sync" ]; then
    "$build/bench/bench_sync" download "$count"
fi
[ -n "${WORK:-}" ] || rm -rf "$work"
