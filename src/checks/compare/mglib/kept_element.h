#pragma once
// The settings' readers leave the kernel as they found it: the element that
// was current is current again, and no error they met stays pending.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/kernel_error_word.h"

namespace krv::settings_reads {

// The kernel's error (either word), then cleared.
inline int32_t take_kernel_error() {
    int32_t code = db_last_error();
    if (code == 0) code = KERGET();
    db_clear_error();
    KERSET(0);
    return code;
}

class KeptElement {
public:
    KeptElement() : kept_(current_reference()) { take_kernel_error(); }
    ~KeptElement() {
        if (!is_null_reference(kept_)) go_to_reference(kept_);
        take_kernel_error();
    }
    KeptElement(const KeptElement&) = delete;
    KeptElement& operator=(const KeptElement&) = delete;

private:
    ElementRef kept_;
};

}  // namespace krv::settings_reads
