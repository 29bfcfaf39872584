#pragma once
// What the vertex, zone-distance and fitting checks share: the frame each
// runs in (the stack kept, the element current and named as the first
// reference insert, the kernel error cleared on the way out), the frame
// element a position's transform hangs on, and the transform between two
// frames.
#include <array>
#include <cstdint>
#include <span>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/error_list.h"

namespace krv::datacon {

using CheckPoint = Vector;

class StructuralCheck {
public:
    StructuralCheck(std::span<const int32_t, 2> reference, int32_t type);
    ~StructuralCheck();
    StructuralCheck(const StructuralCheck&) = delete;
    StructuralCheck& operator=(const StructuralCheck&) = delete;

    // False when the element could not be made current.
    bool entered() const { return entered_; }
    void report(int32_t module, int32_t msgno);
    // Makes the checked element current again after a visit elsewhere.
    void back() const;
    std::span<const int32_t, 2> element() const { return reference_; }

private:
    KeptStack stack_;
    CheckReference reference_{};
    int32_t type_ = 0;
    int32_t count_ = 0;
    bool entered_ = false;
};

// The reference of the nearest element at or above the current one that
// holds a stored position; the current element is kept.
bool frame_element(CheckReference& frame);
// The value (GTYP) a structural element shares with what it is attached to,
// read through the getters, so that a design element's comes from its
// catalogue; 0 when it cannot be read. The element is current.
int32_t shared_value(std::span<const int32_t, 2> element);
// Two shared values differ only when both are set: design sections and
// joints hold none of their own, and an unset value would make every one of
// them differ from its catalogue.
inline bool shared_values_differ(int32_t mine, int32_t theirs) { return mine != 0 && theirs != 0 && mine != theirs; }

// The transform from b's frame into a's (CSTRAM); false when it fails.
bool transform_between(std::span<float, 12> transform, std::span<const int32_t, 2> a,
                       std::span<const int32_t, 2> b);

}  // namespace krv::datacon
