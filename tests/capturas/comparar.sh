#!/usr/bin/env bash
# comparar.sh DIR_A DIR_B: compares two folders written by quindor_capturas
# file by file. A file present in only one folder, or whose bytes differ,
# is reported; for pictures that differ it also prints how many pixels do
# (ImageMagick's compare -metric AE). Exits 0 only when both folders hold the
# same names with identical contents; 1 on any difference; 2 on bad usage.
set -uo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 DIR_A DIR_B" >&2
    exit 2
fi
a=$1
b=$2

# Every file name in either folder, once, in a stable order.
mapfile -t nombres < <(find "$a" "$b" -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort -u)
if [ ${#nombres[@]} -eq 0 ]; then
    echo "both folders are empty" >&2
    exit 1
fi

diferentes=0
for n in "${nombres[@]}"; do
    if [ ! -f "$a/$n" ]; then
        echo "missing in $a: $n"
        diferentes=$((diferentes + 1))
    elif [ ! -f "$b/$n" ]; then
        echo "missing in $b: $n"
        diferentes=$((diferentes + 1))
    elif ! cmp -s "$a/$n" "$b/$n"; then
        tamA=$(identify -format '%wx%h' "$a/$n" 2>/dev/null)
        tamB=$(identify -format '%wx%h' "$b/$n" 2>/dev/null)
        # compare writes the count to stderr and exits 1 when pixels differ,
        # 2 when it cannot compare (not a picture).
        if [ -n "$tamA" ] && [ "$tamA" != "$tamB" ]; then
            echo "differs: $n (size $tamA against ${tamB:-not a picture})"
        elif pixeles=$(compare -metric AE "$a/$n" "$b/$n" null: 2>&1) || [ $? -eq 1 ]; then
            echo "differs: $n ($pixeles pixels)"
        else
            echo "differs: $n (not comparable: $pixeles)"
        fi
        diferentes=$((diferentes + 1))
    fi
done

if [ $diferentes -ne 0 ]; then
    echo "$diferentes of ${#nombres[@]} files differ or are missing"
    exit 1
fi
echo "all ${#nombres[@]} files identical"
