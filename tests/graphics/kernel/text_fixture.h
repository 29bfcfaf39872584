#pragma once
// The kernel opened with the build's stroke font bound as font 1, and texts
// made from markup in the kernel's internal form.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string_view>
#include <vector>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {

class FontTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        bind(1, 0.0f);
    }

    bool bind(int32_t id, float line_width, int32_t expected = kStrokeFontNumber) {
        const std::array<float, 3> reals{1.0f, 0.0f, line_width};
        std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
        return GKFNLD(id, font_token(), expected, 0, reals, kinds, per_set, encoding);
    }

    // The internal text of markup in font 1 with a path and alignments.
    int32_t text(std::string_view markup, int32_t path = 1, int32_t horizontal = 1, int32_t vertical = 1,
                 std::array<int32_t, 4> fonts = {1, 0, 0, 0}) {
        int32_t element = 0;
        HCRTEL(kernel_state().area, 0, 0, element);
        const TextAttributes attributes{path, horizontal, vertical, fonts};
        EXPECT_TRUE(GKTXPR(markup, font_slot_table(fonts, 38), attributes, element)) << markup;
        return element;
    }
};

// Real word k (from 1) of an element.
inline float real_word(int32_t element, int32_t k) { return std::bit_cast<float>(HGETI1(element, k)); }

}  // namespace krv::testing
