#pragma once
// What the box tests share: the box and transform arrays, the identity, a
// box compared corner by corner, and the frame an element is boxed in.
#include <gtest/gtest.h>

#include <array>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv::testing {

using Box = std::array<float, 6>;
using Twelve = std::array<float, 12>;

inline constexpr Twelve kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

inline void expect_box(const Box& box, const Box& expected, float tolerance = 2e-3F) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], tolerance) << i;
}

// The world frame the box routines place the current element by: a
// structural member's panel's or structure's, else its own.
inline Twelve box_frame_here(int32_t type) {
    const DB_StackGuard keep;
    Twelve frame{};
    int32_t status = 0;
    if (IFCOMP(type) > 0 && type != name_code("PANE") && type != name_code("STRU")) {
        CLIMB(name_code("PANE"), status);
        if (status != 0) CLIMB(name_code("STRU"), status);
    }
    WSTRAM(frame, status);
    db_clear_error();
    return frame;
}

}  // namespace krv::testing
