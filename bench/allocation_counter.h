#pragma once
// Counts the program's allocations, for benchmarks that show how many a
// path makes: include it in one file of the benchmark program only, since
// it replaces the global operator new and delete.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_allocations {
inline int64_t count = 0;
}

// The replacements stay out of line: inlined, g++ -O3 sees malloc and free
// meet the library's operator new and delete and warns of a mismatch that is
// not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++bench_allocations::count;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
