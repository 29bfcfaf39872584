#!/usr/bin/env bash
# The boundary check itself: each kind of breach planted in a small source
# tree makes it fail, and the lines it must let through pass.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_boundary.sh"
tree=$(mktemp -d "${TMPDIR:-/tmp}/boundary.XXXXXX")
trap 'rm -rf "$tree"' EXIT

failures=0
# expect <pass|fail> <file under the tree> <line>
expect() {
    rm -rf "$tree/src"
    mkdir -p "$tree/src/$(dirname "$2")"
    printf '%s\n' "$3" >"$tree/src/$2"
    if bash "$check" "$tree/src" >/dev/null; then outcome=pass; else outcome=fail; fi
    if [[ $outcome != "$1" ]]; then
        echo "expected $1, got $outcome: $2: $3"
        failures=$((failures + 1))
    fi
}

expect fail system/a.cpp '#include <unistd.h>'
expect fail system/a.h '#include <sys/stat.h>'
expect fail system/a.cpp '#  include <csignal>'
expect fail system/a.cpp '#include <pthread.h>'
expect fail system/a.cpp '#include <termios.h>'
expect fail runtime/console/a.cpp '#include <fcntl.h>'
expect fail system/a.cpp '    ::localtime_r(&t, &parts);'
expect fail system/a.cpp '    std::_Exit(3);'
expect fail system/a.cpp '    std::this_thread::sleep_for(pause);'
expect fail system/a.cpp '    std::ifstream in("/proc/self/cmdline");'
expect fail system/a.cpp '    std::cout << x;'
expect fail system/a.cpp '    std::fprintf(stderr, "%d", 1);'
expect fail system/a.cpp '    std::fputs("x\n", stdout);'
expect fail system/a.cpp '    printf("%d", 1);'
expect fail system/a.cpp '    ::write(2, text, n);'

expect pass runtime/console/a.cpp '    std::fputs("x\n", stdout);'
expect pass system/a.cpp '    std::snprintf(text, sizeof text, "%d", 1);'
expect pass system/a.cpp 'void MTR_Tracer::exit(int32_t handle) {'
expect pass system/a.cpp '// the stdout of the child is kept'
expect pass system/a.cpp '#include <cstdio>'
expect pass system/a.cpp '[[gnu::format(printf, 2, 3)]] void report(const char* format, ...);'

exit $((failures > 0))
