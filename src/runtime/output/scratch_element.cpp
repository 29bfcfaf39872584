#include "runtime/output/scratch_element.h"

#include "system/memory/memory_areas.h"

QU_ScratchElement& QU_ScratchElement::operator=(QU_ScratchElement&& other) noexcept {
    if (&other != this) {
        release();
        handle_ = other.handle_;
        other.handle_ = 0;
    }
    return *this;
}

bool QU_ScratchElement::release() {
    const int32_t handle = handle_;
    handle_ = 0;
    // An element the routine layer already deleted is not deleted twice.
    if (handle == 0 || !krv::HQEXST(handle)) return false;
    krv::HDLTEL(handle);
    return true;
}
