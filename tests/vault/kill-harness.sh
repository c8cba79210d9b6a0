#!/bin/bash
# Kills quorb-demo-login (SIGKILL) before every file-system write in its
# storage folder during a registration, a re-registration, a password change
# online and offline, and a logout that saves a changed planning. After each
# kill a new process boots on what is left, and the old or the new password
# must log in with the record and the old or the new progress.
#
#   kill-harness.sh TOOL SHIM SCENARIO [SHARD SHARDS]
# SCENARIO is one of register, reregister, change-online, change-offline and
# logout. With SHARD and SHARDS (1 <= SHARD <= SHARDS) the run takes only
# the write points n with n = SHARD modulo SHARDS, so that several processes
# can share one scenario's points.
# QUORB_PRELOAD_FIRST, when set, is preloaded before the shim (the sanitizer
# runtime of a sanitizer build, which must come first).
# prints "SCENARIO: N write points, 0 lost" and exits 0 when nothing was lost. A login
# that ends with an error (a crash or a sanitizer report at exit included)
# counts as a loss, with its exit status in the report.
set -u
TOOL=$1
SHIM=$2
SCENARIO=$3
SHARD=${4:-1}
SHARDS=${5:-1}
export QT_QPA_PLATFORM=offscreen
OLD='Sonnenblume#2024'
NEW='Kornblume#2025'
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

demo() { "$TOOL" --online "$@" 2>/dev/null; }

# Runs the tool in folder $1 and kills it before its write $2; answers 137
# when it was killed. The shell's notice of the kill goes nowhere.
killed_run() {
    local dir=$1 n=$2
    shift 2
    {
        LD_PRELOAD=${QUORB_PRELOAD_FIRST:+$QUORB_PRELOAD_FIRST:}$SHIM QUORB_KILL_DIR=$dir QUORB_KILL_AT=$n "$TOOL" --storage "$dir" "$@" >/dev/null 2>&1 &
        wait $!
    } 2>/dev/null
}

# The progress a login in folder $1 with password $2 brings back ("no" or
# "yes DIGEST"), or "fail" and why.
progress_after_login() {
    local output status
    output=$(demo --storage "$1" --step login --password "$2")
    status=$?
    [ $status -eq 0 ] || { echo "fail (exit $status)"; return; }
    grep -q '^record: .*gross salary' <<<"$output" || { echo "fail (no record)"; return; }
    sed -n 's/^progress restored: //p' <<<"$output"
}

# scenario NAME BASE ALLOWED_OLD ALLOWED_NEW ACTION...
# BASE is a folder to copy before each run; ALLOWED_* are |-separated
# progress answers that count as kept for each password ("-" for none).
# Prints "NAME: N write points, M lost".
scenario() {
    local name=$1 base=$2 allowedOld=$3 allowedNew=$4
    shift 4
    local points=0 lost=0 n=$SHARD
    while :; do
        local dir="$WORK/$name-$n"
        rm -rf "$dir"
        cp -a "$base" "$dir"
        killed_run "$dir" "$n" "$@"
        [ $? -eq 137 ] || break
        points=$((points + 1))
        local kept=no answerOld answerNew=-
        answerOld=$(progress_after_login "$dir" "$OLD")
        [[ "|$allowedOld|" == *"|$answerOld|"* ]] && kept=yes
        if [ $kept = no ]; then
            answerNew=$(progress_after_login "$dir" "$NEW")
            [[ "|$allowedNew|" == *"|$answerNew|"* ]] && kept=yes
        fi
        if [ $kept = no ] && [ "$allowedOld" = "-" ]; then
            # Nothing was there before: the user must be able to register again.
            rm -rf "$dir"; cp -a "$base" "$dir"
            killed_run "$dir" "$n" "$@"
            demo --storage "$dir" --step register --password "$NEW" >/dev/null \
                && [ "$(progress_after_login "$dir" "$NEW")" = no ] && kept=yes
        fi
        if [ $kept = no ]; then
            lost=$((lost + 1))
            echo "$name: write point $n lost the user's data (old password: $answerOld; new: $answerNew)" >&2
        fi
        rm -rf "$dir"
        n=$((n + SHARDS))
    done
    echo "$name: $points write points, $lost lost"
    # The first shard holds the first write point of every scenario.
    [ "$SHARD" -gt 1 ] || [ "$points" -gt 0 ] || fail "scenario $name reached no write point"
    [ "$lost" -eq 0 ]
}

fail() { echo "harness set-up failed: $*" >&2; exit 2; }

# Base folders: nothing; registered with a saved planning (P1) and the record
# stored on the device.
mkdir -p "$WORK/empty"
mkdir -p "$WORK/registered"
demo --storage "$WORK/registered" --step register --password "$OLD" >/dev/null || fail register
demo --storage "$WORK/registered" --step logout --password "$OLD" --additional-income 250 >/dev/null || fail logout
P1=$(progress_after_login "$WORK/registered" "$OLD")
[[ "$P1" == yes* ]] || fail "no progress after the first logout"

# What each step leaves when it is not killed.
reference() {
    local dir="$WORK/reference-$1" password=$2
    shift 2
    cp -a "$WORK/registered" "$dir"
    "$TOOL" --storage "$dir" "$@" >/dev/null 2>&1
    progress_after_login "$dir" "$password"
}
P2=$(reference logout "$OLD" --online --step logout --password "$OLD" --additional-income 500)
[[ "$P2" == yes* && "$P2" != "$P1" ]] || fail "the logout did not save a new planning"
[ "$(reference change "$NEW" --online --step change-password --password "$OLD" --new-password "$NEW")" = "$P1" ] \
    || fail "the password change did not keep the planning"

case $SCENARIO in
register) scenario register "$WORK/empty" - "no" --online --step register --password "$NEW" ;;
reregister) scenario reregister "$WORK/registered" "$P1" "no" --online --step register --password "$NEW" ;;
change-online)
    scenario change-online "$WORK/registered" "$P1" "$P1" --online --step change-password --password "$OLD" --new-password "$NEW" ;;
change-offline)
    scenario change-offline "$WORK/registered" "$P1" "$P1" --offline --step change-password --password "$OLD" --new-password "$NEW" ;;
logout) scenario logout "$WORK/registered" "$P1|$P2" - --online --step logout --password "$OLD" --additional-income 500 ;;
*) fail "unknown scenario $SCENARIO" ;;
esac
