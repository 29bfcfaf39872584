#pragma once
// Counts the program's allocations, for benchmarks and tests that show how
// many a path makes: include it in one file of the program only, since it
// replaces the global operator new and delete. A test may also have one
// chosen allocation fail, to see how a path answers running out of memory.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_allocations {
inline int64_t count = 0;
// The count at which operator new throws std::bad_alloc instead, or -1.
inline int64_t fail_at = -1;
}  // namespace bench_allocations

// The replacements stay out of line: inlined, g++ -O3 sees malloc and free
// meet the library's operator new and delete and warns of a mismatch that is
// not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (++bench_allocations::count == bench_allocations::fail_at) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
