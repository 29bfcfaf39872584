#pragma once
// A fixture for the graphics kernel's tests: a fresh memory-area manager, the
// kernel opened with a callback that records every report, recording drivers
// for the workstation slots, and the build's stroke font opened as the
// kernel's callers open it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {

// One call of the kernel's error callback.
struct KernelReport {
    int32_t count = 0;
    std::vector<std::pair<int32_t, int32_t>> errors;  // (code, severity)
    std::vector<std::string> texts;                   // slots 1 to count, trailing blanks cut
    std::string routine;                              // slot 10
};

inline std::vector<KernelReport>& kernel_reports() {
    static std::vector<KernelReport> reports;
    return reports;
}

inline void recording_callback(std::span<const char> names, int32_t name_width, int32_t capacity, int32_t count,
                               std::span<const int32_t> pairs) {
    KernelReport report;
    report.count = count;
    const auto width = static_cast<std::size_t>(name_width);
    for (int32_t i = 0; i < count; ++i) {
        report.errors.emplace_back(pairs[static_cast<std::size_t>(2 * i)], pairs[static_cast<std::size_t>(2 * i + 1)]);
        report.texts.emplace_back(
            trim_right(std::string_view(names.data() + static_cast<std::size_t>(i) * width, width)));
    }
    report.routine =
        std::string(trim_right(std::string_view(names.data() + static_cast<std::size_t>(capacity - 1) * width, width)));
    kernel_reports().push_back(report);
}

// One request a recording driver received.
struct DriverCall {
    int32_t slot = 0;
    int32_t klass = 0;
    int32_t operation = 0;
    std::vector<int32_t> ints;
    std::vector<float> reals;
};

inline std::vector<DriverCall>& driver_calls() {
    static std::vector<DriverCall> calls;
    return calls;
}

template <int32_t Slot>
void recording_driver(int32_t& /*instance*/, int32_t klass, int32_t operation, std::span<int32_t> ints,
                      std::span<float> reals) {
    driver_calls().push_back({Slot, klass, operation, std::vector<int32_t>(ints.begin(), ints.end()),
                              std::vector<float>(reals.begin(), reals.end())});
}

inline void failing_area_handler(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    ADD_FAILURE() << "memory-area error outside the kernel area: " << message;
}

// The build's stroke font file.
inline std::string stroke_font_path() { return std::string(KRV_FONT_DIR) + "/f0100400001.gfb"; }
inline constexpr int32_t kStrokeFontNumber = 100400001;
// The build's filled font: the digits and "X" as outlines.
inline std::string block_font_path() { return std::string(KRV_FONT_DIR) + "/f0100400002.gfb"; }

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fh_configure();
        HINIT(failing_area_handler);
        kernel_state().area = 0;  // gone with every area
        kernel_reports().clear();
        driver_calls().clear();
        GOPEN("", recording_callback);
        ASSERT_EQ(kernel_state().committed_state, kKernelOpen);
    }

    void TearDown() override {
        if (font_token_ != 0) FHLOSE(font_token_, "KEEP");
        if (block_token_ != 0) FHLOSE(block_token_, "KEEP");
        if (kernel_state().committed_state != kKernelClosed) GFINIS();
        kernel_reports().clear();
    }

    // Installs a recording driver: slot 7 for the callback kind, else the
    // highest free ordinary slot.
    template <int32_t Slot>
    int32_t install_recorder(int32_t kind) {
        std::array<int32_t, 5> parameters{1234, kind, 0, Slot, 0};
        GKDINS(recording_driver<Slot>, parameters);
        EXPECT_EQ(parameters[0], 1);
        driver_calls().clear();
        return parameters[2];
    }

    // The stroke font open as the kernel's callers open it.
    int32_t font_token() {
        if (font_token_ == 0) {
            EXPECT_TRUE(FHFIND(stroke_font_path(), "OLD,RE", "DB,BL 32", font_token_)) << FLSTXT();
        }
        return font_token_;
    }
    int32_t block_font_token() {
        if (block_token_ == 0) {
            EXPECT_TRUE(FHFIND(block_font_path(), "OLD,RE", "DB,BL 32", block_token_)) << FLSTXT();
        }
        return block_token_;
    }

    // The (code, severity) pairs of every report since the last look, which
    // are then forgotten.
    std::vector<std::pair<int32_t, int32_t>> take_errors() {
        std::vector<std::pair<int32_t, int32_t>> all;
        for (const KernelReport& r : kernel_reports()) all.insert(all.end(), r.errors.begin(), r.errors.end());
        kernel_reports().clear();
        return all;
    }

    // Errors are queued until the exit step; a test of an inner routine
    // reports them as the interface routine's exit would.
    std::vector<std::pair<int32_t, int32_t>> queued_errors() {
        std::vector<std::pair<int32_t, int32_t>> queued;
        KernelState& k = kernel_state();
        for (int32_t i = 0; i < k.error_count; ++i) {
            queued.emplace_back(k.error_pairs[static_cast<std::size_t>(2 * i)],
                                k.error_pairs[static_cast<std::size_t>(2 * i + 1)]);
        }
        k.error_count = 0;
        k.maximum_severity = 0;
        return queued;
    }

    // The live elements of the kernel area.
    static int32_t live_elements() {
        int32_t count = 0;
        int32_t element = 0;
        while (HSCNAR(kernel_state().area, element)) ++count;
        return count;
    }

    std::string queued_text(int32_t slot) const { return std::string(trim_right(view_of(kernel_error_text(slot)))); }

private:
    int32_t font_token_ = 0;
    int32_t block_token_ = 0;
};

}  // namespace krv::testing
