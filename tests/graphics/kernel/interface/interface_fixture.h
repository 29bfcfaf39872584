#pragma once
// The kernel opened with a recording driver in the callback slot, pictures
// defined and opened through the interface, and the build's stroke font
// added as font 1.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {

using ErrorList = std::vector<std::pair<int32_t, int32_t>>;

class InterfaceTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        install_recorder<7>(1);
    }

    // The codes of the errors reported since the last look.
    std::vector<int32_t> codes() {
        std::vector<int32_t> out;
        for (const auto& [code, severity] : take_errors()) out.push_back(code);
        return out;
    }

    void define(int32_t picture, std::array<float, 4> window = {0, 0, 100, 100}) {
        GDFPIC(picture, window);
        ASSERT_TRUE(codes().empty());
    }
    void open(int32_t picture) {
        GSTPIC(picture);
        ASSERT_TRUE(codes().empty());
    }
    // A picture defined and open with a segment and group 1.
    void open_with_group(int32_t picture, std::array<float, 4> window = {0, 0, 100, 100}) {
        define(picture, window);
        open(picture);
        int32_t segment = 0;
        GDFSEG("DFIRST", segment);
        GDFPGP(1);
        ASSERT_TRUE(codes().empty());
        segment_ = segment;
    }
    bool add_font() { return GADTXF(font_token(), "NAMFONT 1,IDFONT 100400001"); }

    // The requests of a class and operation the recorder received.
    std::vector<DriverCall> calls_of(int32_t klass, int32_t operation) const {
        std::vector<DriverCall> out;
        for (const DriverCall& c : driver_calls()) {
            if (c.klass == klass && c.operation == operation) out.push_back(c);
        }
        return out;
    }

    int32_t segment_ = 0;
};

}  // namespace krv::testing
