#pragma once
// The kernel's tables and areas, sized through one place so that every
// allocation, growth and release is traced under the table's label and a
// failure gives the kernel's memory error, 106.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

inline constexpr int32_t kDbOutOfMemory = 106;

// Sizes the table to count entries, keeping the entries it holds and
// value-initialising new ones. False with 106 when memory runs out; the table
// is then as it was.
template <class Table>
bool db5_resize(Table& table, std::size_t count, std::string_view label) {
    using T = typename Table::value_type;
    const std::size_t old_bytes = table.size() * sizeof(T);
    const void* old_at = table.data();
    try {
        table.resize(count);
    } catch (const std::bad_alloc&) {
        db_set_error(kDbOutOfMemory);
        return false;
    } catch (const std::length_error&) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    if (old_bytes == 0) {
        db5_trace_malloc(label, count * sizeof(T), table.data());
    } else {
        db5_trace_realloc(label, old_bytes, old_at, count * sizeof(T), table.data());
    }
    return true;
}

// Gives the table's memory back.
template <class T>
void db5_release(std::vector<T>& table, std::string_view label) {
    db5_trace_free(label, table.size() * sizeof(T), table.data());
    std::vector<T>().swap(table);
}

}  // namespace krv
