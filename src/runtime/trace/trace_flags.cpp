/*
 * Changes trace flags and mirrors them into arrays that callers own. A new value goes first to the
 * flag's monitors, and what they settle on is stored in the master table and then in each
 * registered array. Once registry_closed is set, the table can still be changed but the arrays are
 * left alone.
 */
#include "runtime/trace/trace_flags.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/trace/trace_monitor_list.h"

namespace krv {
namespace {

// The caller-owned arrays that follow the master table. The record is made by
// the first registration, so it outlives every static object that registered
// an array; when it goes, the monitors are detached and later changes no
// longer look for copies.
struct RegisteredCopies {
    static constexpr std::size_t kGrowth = 10;
    std::vector<int*> arrays;

    RegisteredCopies() { arrays.reserve(kGrowth); }
    ~RegisteredCopies() {
        // Set before the detaching, so that a flag changed meanwhile no longer walks the arrays.
        trace_flags().registry_closed = true;
        detach_all_monitors();
    }
    RegisteredCopies(const RegisteredCopies&) = delete;
    RegisteredCopies& operator=(const RegisteredCopies&) = delete;
};

RegisteredCopies& registered_copies() {
    static RegisteredCopies record;
    return record;
}

// Only the pointer is kept, so the caller must unregister the array before its memory goes. A
// second registration adds no entry, and one unregistration ends it.
void register_copy(int* copy) {
    std::vector<int*>& arrays = registered_copies().arrays;
    if (std::find(arrays.begin(), arrays.end(), copy) != arrays.end()) return;
    if (arrays.size() == arrays.capacity()) arrays.reserve(arrays.size() + RegisteredCopies::kGrowth);
    arrays.push_back(copy);
    std::copy(trace_flags().value.begin(), trace_flags().value.end(), copy);
}

// The order of the arrays does not matter, so the last entry fills the gap.
void unregister_copy(int* copy) {
    std::vector<int*>& arrays = registered_copies().arrays;
    const auto found = std::find(arrays.begin(), arrays.end(), copy);
    if (found == arrays.end()) return;
    *found = arrays.back();
    arrays.pop_back();
}

}  // namespace

void report_bad_trace_flag(std::string_view routine, int32_t flag) {
    console_error_line(std::string(routine) + ": trace flag " + std::to_string(flag) +
                       " is not a flag number (1 to " + std::to_string(kTraceFlagCount) + "); ignored");
}

int32_t trace_flag(int32_t flag) {
    if (!is_trace_flag_number(flag)) {
        report_bad_trace_flag("trace flag read", flag);
        return 0;
    }
    return trace_flags().value[static_cast<std::size_t>(flag - 1)];
}

int32_t MTRSFL(int32_t flag, int32_t value) {
    if (!is_trace_flag_number(flag)) {
        report_bad_trace_flag("MTRSFL", flag);
        return 0;
    }
    TraceFlags& flags = trace_flags();
    const auto index = static_cast<std::size_t>(flag - 1);
    const int32_t previous = flags.value[index];
    // If 3 is proposed for flag 7 and the monitors settle on 1, index 6 receives 1 in the table
    // and in every copy.
    const int32_t settled = offer_to_monitors(flag, value, previous);
    flags.value[index] = settled;
    if (!flags.registry_closed) {
        for (int* copy : registered_copies().arrays) copy[index] = settled;
    }
    return previous;
}

}  // namespace krv

extern "C" int MTR_RegisterCB(int* flags, int on) {
    if (flags == nullptr) {
        krv::console_error_line("MTR_RegisterCB: no array given; ignored");
        return 0;
    }
    // Past this point the list of arrays may already be destroyed, so it must not be touched.
    if (krv::trace_flags().registry_closed) return 0;
    if (on != 0) {
        krv::register_copy(flags);
    } else {
        krv::unregister_copy(flags);
    }
    return 0;
}
