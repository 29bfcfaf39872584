/*
 * Formats one trace line into a stack buffer and hands it to the registered trace callback; the
 * malloc, realloc and free reporters all go through the same path under the memory switch.
 */
#include "database/kernel/pages/page_trace.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "database/kernel/interface/kernel_callbacks.h"

namespace krv {
namespace {

// With no callback registered the text is dropped.
void send(const char* text) {
    if (DbTraceCallback trace = db_callbacks().db_trace_callback) trace(3, std::string_view(text), {});
}

// Addresses print as integers, as the lines of the other layers show them.
unsigned int address_word(const void* where) {
    // On a 64-bit platform this keeps only the low 32 bits, which is what the %x in the formats
    // takes.
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(where));
}

}  // namespace

void db1_trace(int32_t trace_switch, const char* format, ...) {
    // Tested before any formatting, so a switch that is off costs no vsnprintf.
    if (!db1_tracing(trace_switch)) return;
    std::array<char, 512> line;
    va_list arguments;
    va_start(arguments, format);
    // A line longer than 511 characters is cut there, and still ends in a zero.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    send(line.data());
}

void db1_trace_malloc(const char* label, std::size_t bytes, const void* where) {
    db1_trace(kDb1MemorySwitch, "malloc %s:%zu bytes at locn %x", label, bytes, address_word(where));
}

void db1_trace_realloc(const char* label, std::size_t old_bytes, const void* old_where, std::size_t new_bytes,
                       const void* new_where) {
    db1_trace(kDb1MemorySwitch, "realloc %s:%zu bytes at locn %x to %zu bytes at locn %x", label, old_bytes,
              address_word(old_where), new_bytes, address_word(new_where));
}

void db1_trace_free(const char* label, std::size_t bytes, const void* where) {
    db1_trace(kDb1MemorySwitch, "free %s:%zu bytes at locn %x", label, bytes, address_word(where));
}

}  // namespace krv
