# The self-play table of another system's build checked against the Linux
# program's: one engine, so the same seed must give the same table. Sourced by
# scripts/wine.sh and scripts/web.sh.
#
#   quindor_selfplay_table       the table on stdin without what differs
#                                between two runs of the same engine
#   quindor_selfplay_same <hands> <Linux quindor-selfplay> <system> <command...>
#                                runs the Linux program and <command...> (the
#                                other system's quindor-selfplay) with --all
#                                --hands <hands> --seed 1 --markdown, a core
#                                each, and fails showing the difference unless
#                                the two tables are the same

# Windows' line ends, the Hands/s column and the time the run took.
quindor_selfplay_table() {
    tr -d '\r' | awk -F'|' '
        /^\|/ && !col { for (i = 1; i <= NF; i++) { h = $i; gsub(/ /, "", h); if (h == "Hands/s") col = i } }
        /^\|/ && col  { out = $1; for (i = 2; i <= NF; i++) if (i != col) out = out "|" $i; print out; next }
        { print }' | sed -E 's/ hands in [0-9.]+ s\./ hands in - s./'
}

# Runs in a subshell, so that its trap and variables end with it. No `local`:
# `exit` leaves the function's scope before the EXIT trap runs, and the trap
# must still see the folder.
quindor_selfplay_same() (
    set -euo pipefail
    hands=$1 linux_selfplay=$2 system=$3
    shift 3
    dir=$(mktemp -d)
    trap 'rm -rf -- "$dir"' EXIT

    args=(--all --hands "$hands" --seed 1 --markdown)
    "$linux_selfplay" "${args[@]}" </dev/null >"$dir/linux.md" &
    linux_pid=$!
    other=0
    "$@" "${args[@]}" </dev/null >"$dir/other.md" || other=$?
    linux=0
    wait "$linux_pid" || linux=$?
    if ((linux)); then
        echo "The Linux self-play program failed (exit code $linux): $linux_selfplay" >&2
        exit 1
    fi
    if ((other)); then
        echo "The $system self-play program failed (exit code $other): $*" >&2
        exit 1
    fi
    quindor_selfplay_table <"$dir/linux.md" >"$dir/linux.txt"
    quindor_selfplay_table <"$dir/other.md" >"$dir/other.txt"
    # 24 pairings and the closing line, or there is nothing to compare.
    if [ "$(grep -c '^| [a-z]' "$dir/linux.txt")" -ne 24 ] ||
        ! grep -q "^Seed 1; $((24 * hands)) hands" "$dir/linux.txt"; then
        echo "The Linux self-play table is not what was expected:" >&2
        cat "$dir/linux.md" >&2
        exit 1
    fi
    if ! diff -u --label linux --label "${system,,}" "$dir/linux.txt" "$dir/other.txt"; then
        echo "The self-play table at seed 1 differs between Linux and $system." >&2
        exit 1
    fi
    echo "Self-play at seed 1: the same table on Linux and $system"
)
