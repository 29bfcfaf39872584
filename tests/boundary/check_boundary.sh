#!/usr/bin/env bash
# Keeps the platform boundary closed: under the given source folder (src/ of
# the project) no file includes a header of the operating system or calls it
# around the platform layer, and only the console sink (runtime/console/)
# writes to the standard output and error. Prints every offending line and
# fails when there is one.
set -euo pipefail
root=${1:?usage: check_boundary.sh <source folder>}
cd "$root"

# Headers of the operating system; the C++ standard library and compiler
# intrinsics stay allowed.
os_headers='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|signal|csignal|pthread|dirent|termios|spawn|poll|sched|semaphore|dlfcn|pwd|grp|netdb|syslog|utime|glob|fnmatch|wordexp|ifaddrs|mqueue|aio|utmp|utmpx|ucontext|execinfo|link|elf|ftw|sys/[^>]*|arpa/[^>]*|netinet/[^>]*|net/[^>]*|linux/[^>]*|asm/[^>]*|bits/[^>]*)(.h)?>'
# Services of the operating system reached past the platform layer.
os_calls='(^|[^[:alnum:]_])(::|std::)(_Exit|_exit|abort|exit|quick_exit|getenv|setenv|unsetenv|uname|gethostname|getpid|localtime|localtime_r|gmtime_r|sigaction|signal|raise|kill|fork|system)[[:space:]]*\(|std::this_thread|std::thread|/proc/'
# Writes to the standard output and error.
console_writes='std::(cout|cerr|clog|wcout|wcerr)|(^|[^[:alnum:]_])(stdout|stderr|STDOUT_FILENO|STDERR_FILENO)([^[:alnum:]_]|$)|(^|[^[:alnum:]_])(std::)?(v?printf|puts|putchar|perror)[[:space:]]*\(|::write[[:space:]]*\([[:space:]]*[12][[:space:]]*,'

# One pass over every file; line comments and one-line block comments are left
# out before matching.
find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) -print0 |
    sort -z | xargs -0 -r awk -v os_headers="$os_headers" -v os_calls="$os_calls" \
        -v console_writes="$console_writes" '
    function breach(what) { printf "%s:%d: %s: %s\n", FILENAME, FNR, what, $0; failed = 1 }
    {
        code = $0
        sub(/\/\/.*$/, "", code)
        gsub(/\/\*.*\*\//, "", code)
        if (code ~ os_headers) breach("header of the operating system outside platform/")
        if (code ~ os_calls) breach("operating-system call outside platform/")
        if (FILENAME !~ /^\.\/runtime\/console\// && code ~ console_writes)
            breach("write to the standard streams outside runtime/console/")
    }
    END { exit failed }'
