#pragma once
// A fixture for memory-area tests: a fresh manager whose default handler
// records every failure and returns, so that each routine's neutral result
// and the report it made can both be checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/memory/memory_areas.h"

namespace krv::testing {

struct KestroReport {
    int32_t routine = 0;
    int32_t error = 0;
    std::string message;
};

inline std::vector<KestroReport>& kestro_reports() {
    static std::vector<KestroReport> reports;
    return reports;
}

inline void recording_handler(int32_t routine, int32_t error, std::string_view message) {
    kestro_reports().push_back({routine, error, std::string(message)});
}

class KestroTest : public ::testing::Test {
protected:
    void SetUp() override {
        HINIT(recording_handler);
        kestro_reports().clear();
    }

    // Exactly one failure was reported since the last check; answers it.
    KestroReport take_report() {
        auto& reports = kestro_reports();
        EXPECT_EQ(reports.size(), 1U);
        KestroReport last = reports.empty() ? KestroReport{} : reports.back();
        reports.clear();
        return last;
    }

    void expect_report(int32_t routine, int32_t error) {
        const KestroReport report = take_report();
        EXPECT_EQ(report.routine, routine) << report.message;
        EXPECT_EQ(report.error, error) << report.message;
    }

    void expect_no_report() {
        EXPECT_TRUE(kestro_reports().empty())
            << kestro_reports().size() << " reports, first: " << kestro_reports().front().message;
        kestro_reports().clear();
    }

    int32_t area(std::string_view options = " ") {
        int32_t number = 0;
        HCRTAR(options, number);
        return number;
    }

    int32_t element(int32_t in_area, int32_t nwds = 0, int32_t ns = 0) {
        int32_t handle = 0;
        HCRTEL(in_area, nwds, ns, handle);
        return handle;
    }

    std::vector<int32_t> words(int32_t elmnt) {
        std::vector<int32_t> all(static_cast<std::size_t>(HQLNIR(elmnt)));
        HGETIA(elmnt, 1, all, static_cast<int32_t>(all.size()));
        return all;
    }

    std::string string_at(int32_t elmnt, int32_t istr) {
        std::string text(static_cast<std::size_t>(HQNCS1(elmnt, istr)), '\0');
        int32_t n = 0;
        HGETS1(elmnt, istr, text, n);
        return text;
    }
};

}  // namespace krv::testing
