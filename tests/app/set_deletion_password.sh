#!/usr/bin/env bash
# The owner's password command: the password comes from the standard input (a pipe here;
# from a terminal it is read without being shown), never from the command line, and only
# its salted hash reaches the settings file.
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
settings="$XDG_CONFIG_HOME/Quillmere/Brelio.ini"
fail() { echo "FAILED: $*" >&2; exit 1; }

echo "kumotsu" | "$program" --set-deletion-password > /dev/null 2> "$home/errors" ||
  fail "a valid password from a pipe was refused"
[ ! -s "$home/errors" ] || fail "a stored password reported: $(cat "$home/errors")"
grep -q '^DeletionPassword=pbkdf2-sha256\$100000\$[0-9a-f]\{32\}\$[0-9a-f]\{64\}$' "$settings" ||
  fail "no salted hash stored: $(cat "$settings")"
grep -qi kumotsu "$settings" && fail "the password itself was stored"
stored=$(grep '^DeletionPassword=' "$settings")

for bad in "ABC" "ABCDEFGH" ""; do
  if printf '%s\n' "$bad" | "$program" --set-deletion-password > /dev/null 2>&1; then fail "'$bad' was accepted"; fi
done
if "$program" --set-deletion-password < /dev/null > /dev/null 2>&1; then fail "no input was accepted"; fi
set +e
"$program" --set-deletion-password ABCDEFG < /dev/null > /dev/null 2>&1
status=$?
set -e
[ "$status" -eq 2 ] || fail "a password on the command line gave status $status, not 2"
[ "$(grep '^DeletionPassword=' "$settings")" = "$stored" ] || fail "a refused password changed the setting"

# Without a home folder there is nowhere to keep it: said, and nothing written anywhere.
set +e
echo "KUMOTSU" | env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME "$program" --set-deletion-password > /dev/null 2> "$home/errors"
status=$?
set -e
[ "$status" -eq 2 ] || fail "without HOME the command gave status $status, not 2"
grep -q HOME "$home/errors" || fail "without HOME the command did not say why: $(cat "$home/errors")"
