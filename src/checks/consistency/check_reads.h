#pragma once
// The kernel reads every walk and check makes of the current element. Model
// data is outside input here: each read clears the kernel error it meets and
// answers whether it worked, so that one bad element never stops a run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "checks/consistency/error_list.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv::datacon {

// True when the last kernel call worked; the error is cleared otherwise.
inline bool kernel_ok() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

inline bool read_type(int32_t& type) {
    DGETI(kDbSettingHardType, type);
    return kernel_ok();
}

inline bool read_reference(int32_t attribute, CheckReference& reference) {
    DGETF(attribute, reference);
    return kernel_ok();
}

inline bool read_own(CheckReference& reference) { return read_reference(kDbSettingReference, reference); }
inline bool read_owner(CheckReference& reference) { return read_reference(kDbOwnerAttribute, reference); }

inline bool go_to(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    return kernel_ok();
}

inline bool read_real(int32_t attribute, float& value) {
    DGETR(attribute, value);
    return kernel_ok();
}

inline bool read_word(int32_t attribute, int32_t& value) {
    DGETI(attribute, value);
    return kernel_ok();
}

// Three reals (a position or a direction); untouched unless all were read.
inline bool read_three(int32_t attribute, std::span<float, 3> values) {
    std::array<float, 3> read{};
    int32_t count = static_cast<int32_t>(read.size());
    DGETRA(attribute, read, count);
    if (!kernel_ok() || count < 3) return false;
    std::copy(read.begin(), read.end(), values.begin());
    return true;
}

inline bool is_null(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

// Keeps the current-element stack across a check.
class KeptStack {
public:
    KeptStack() {
        DSAVE(number_);
        kept_ = kernel_ok();
    }
    ~KeptStack() {
        if (!kept_) return;
        DRESTO(number_);
        kernel_ok();
    }
    KeptStack(const KeptStack&) = delete;
    KeptStack& operator=(const KeptStack&) = delete;

private:
    int32_t number_ = 0;
    bool kept_ = false;
};

// The deepest a walk goes below the element it started from: member lists
// that lead back into themselves end there instead of walking for ever.
inline constexpr int32_t kDeepestWalk = 1000;

}  // namespace krv::datacon
