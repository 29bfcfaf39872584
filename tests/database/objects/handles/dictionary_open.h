#pragma once
// The build's dictionary, opened once for the tests of a program.
#include <gtest/gtest.h>

#include <string>

#include "database/dictionary/attlib.h"

namespace krv::testing {

inline void open_build_dictionary() {
    int32_t status = -1;
    ATTOPE("/" + std::string(KRV_ATTLIB_FILE), status);
    ASSERT_EQ(status, 0);
}

}  // namespace krv::testing
