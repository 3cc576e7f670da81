#!/usr/bin/env bash
# kidsums --help against the parsers: every flag the program's sources compare an argument with
# has a line in the usage text and in the manual page, and the usage text names no flag that
# nothing parses. kidsums --version names the project's version.
# Usage: help_test.sh KIDSUMS SOURCE_DIR VERSION MANPAGE
set -euo pipefail
program=$1 source=$2 version=$3 manpage=$4
status=0
fail() { echo "FAIL: $*"; status=1; }

help="$("$program" --help)" || fail "--help exited $?"
[ "$("$program" --version)" = "kidsums $version" ] || fail "--version: $("$program" --version)"

# The flags the parsers know: each string literal of the app's sources that is a flag.
parsed="$(grep -ohE '"--?[a-z][a-z-]*"' "$source"/app/*.cpp | tr -d '"' | sort -u)"
# The flags the usage text lists: each line's first word and the ones after ", ".
listed="$(printf '%s\n' "$help" | grep -oE '^  -[-a-z]+|, -[-a-z]+' | sed 's/^[ ,]*//' | sort -u)"
# The manual page's flags, its \- written as -.
man="$(sed 's/\\-/-/g' "$manpage")"

[ -n "$parsed" ] || fail "no flag found in $source/app"
for flag in $parsed; do
  grep -qxF -- "$flag" <<<"$listed" || fail "$flag is parsed but --help has no line for it"
  grep -qE -- "^\.B.*(^|[ \"])$flag([ \"]|\$)" <<<"$man" ||
    fail "$flag is parsed but the manual page does not describe it"
done
for flag in $listed; do
  grep -qxF -- "$flag" <<<"$parsed" || fail "--help lists $flag, which nothing parses"
done
exit $status
