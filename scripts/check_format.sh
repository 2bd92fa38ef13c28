#!/bin/sh
# Checks that the C and C++ files under a folder follow .clang-format; with
# --fix, formats them in place. The tree is formatted with clang-format 14
# (Debian 12), and other versions lay some lines out differently.
#   scripts/check_format.sh [--fix] [folder]
set -eu

mode=--dry-run
if [ "${1:-}" = "--fix" ]; then
    mode=-i
    shift
fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1 &&
        "$candidate" --version | grep -q 'version 14\.'; then
        formatter=$candidate
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "clang-format 14 is not installed: scripts/setup.sh installs it" >&2
    exit 2
fi

cd "$root"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
# The fixtures of this check are wrong on purpose.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.c' '*.h' '*.cpp' | grep -v '^tests/style/fixtures/' >"$list" || true
else
    find . -path './build*' -prune -o -path './tests/style/fixtures' -prune -o \
        \( -name '*.c' -o -name '*.h' -o -name '*.cpp' \) -type f -print >"$list"
fi

if [ "$mode" = "-i" ]; then
    xargs -P 4 -n 40 "$formatter" -i <"$list"
    exit 0
fi
if ! xargs -P 4 -n 40 "$formatter" --dry-run --Werror <"$list"; then
    echo "Some files do not follow .clang-format (see above): scripts/check_format.sh --fix" >&2
    exit 1
fi
echo "$(wc -l <"$list") files follow .clang-format"
