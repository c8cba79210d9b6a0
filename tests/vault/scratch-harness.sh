#!/bin/bash
# quorb-demo-login leaves nothing of its own in the temporary folder: a run
# with --storage that is killed (SIGKILL, before a write in its storage)
# made nothing there, and a run without --storage removes the folder that an
# earlier killed run left behind, then its own.
#
#   scratch-harness.sh TOOL SHIM
# QUORB_PRELOAD_FIRST, when set, is preloaded before the shim (as in
# kill-harness.sh). Exits 0 when nothing is left.
set -u
TOOL=$1
SHIM=$2
export QT_QPA_PLATFORM=offscreen
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export TMPDIR="$WORK/tmp"
mkdir -p "$TMPDIR" "$WORK/storage"

fail() {
    echo "scratch-harness: $*"
    exit 1
}
# The tool's own folders in the temporary folder.
leftovers() { (cd "$TMPDIR" && ls -d quorb-demo-login-* 2>/dev/null); }
# Runs the tool, killed before its write $2 below folder $1; answers 137
# when it was killed.
killed_run() {
    local dir=$1 n=$2
    shift 2
    (LD_PRELOAD=${QUORB_PRELOAD_FIRST:+$QUORB_PRELOAD_FIRST:}$SHIM QUORB_KILL_DIR=$dir QUORB_KILL_AT=$n \
        "$TOOL" --online "$@" >/dev/null 2>&1) 2>/dev/null
}

killed_run "$WORK/storage" 3 --storage "$WORK/storage"
[ $? -eq 137 ] || fail "the run with --storage was not killed at its third write"
[ -z "$(leftovers)" ] || fail "a killed run with --storage left $(leftovers) in the temporary folder"

killed_run "$TMPDIR" 6
[ $? -eq 137 ] || fail "the run without --storage was not killed at its sixth write"
abandoned=$(leftovers)
[ -n "$abandoned" ] || fail "the killed run made no folder of its own in the temporary folder"

"$TOOL" --online >"$WORK/walk.txt" 2>&1 || fail "the walk-through after the killed run failed: $(cat "$WORK/walk.txt")"
grep -q '^login again: ' "$WORK/walk.txt" || fail "the walk-through did not run: $(cat "$WORK/walk.txt")"
[ -z "$(leftovers)" ] || fail "left in the temporary folder: $(leftovers) (the killed run's was $abandoned)"
echo "nothing left in the temporary folder"
