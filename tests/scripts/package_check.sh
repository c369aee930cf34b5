#!/usr/bin/env bash
# The package check of run.sh and test.sh asks dpkg only when something may be missing:
# never twice for the same packages while nothing was installed or removed, and again
# as soon as dpkg's status changed or the list of packages did.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir bin
# A dpkg-query that counts its calls and says every package asked about is installed.
cat >bin/dpkg-query <<'FAKE'
#!/usr/bin/env bash
echo call >>"$QUERIES"
for arg in "$@"; do case "$arg" in -*) ;; *) echo "$arg installed" ;; esac; done
FAKE
chmod +x bin/dpkg-query
export PATH="$work/bin:$PATH" QUERIES="$work/queries"
BRELIO_DPKG_STATUS="$work/status"
BRELIO_PACKAGES=(first-package second-package)
touch "$BRELIO_DPKG_STATUS"
sleep 0.01

failures=0
# check WHAT EXPECTED_QUERIES: runs the package check and compares dpkg's calls.
check() {
  rm -f "$QUERIES"
  brelio_install_packages >/dev/null
  local calls=0
  [ -f "$QUERIES" ] && calls=$(wc -l <"$QUERIES")
  if [ "$calls" -ne "$2" ]; then
    echo "FAIL: $1: dpkg asked $calls times, expected $2" >&2
    failures=$((failures + 1))
  fi
}

check "first check" 1
check "nothing changed since" 0
sleep 0.01 && touch "$BRELIO_DPKG_STATUS"
check "a package installed or removed since" 1
check "nothing changed since the new check" 0
BRELIO_PACKAGES+=(third-package)
check "one more package needed" 1
exit $((failures > 0))
