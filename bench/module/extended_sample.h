#pragma once
// A benchmark's own elements added to the sample: the sample's data copied
// into a folder of the run's own with model text appended to its model file,
// for a SampleSession to build ABC from. KRV_SAMPLE_DATA_DIR is the
// benchmark target's, as for SampleSession.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/database/bench_workspace.h"

namespace krv::bench {

// A position as the model file writes it, to a tenth of a millimetre.
inline std::string model_position(double x, double y, double z) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "(%.1f %.1f %.1f)", x, y, z);
    return text.data();
}

// The data folder, or empty when the copy or the appended text could not be
// written.
inline std::string sample_data_with_model(const BenchWorkspace& folder, std::string_view model_text) {
    const std::filesystem::path data = folder.folder() / "ABC-data";
    std::error_code failed;
    std::filesystem::copy(KRV_SAMPLE_DATA_DIR, data, std::filesystem::copy_options::recursive, failed);
    if (failed) return {};
    std::ofstream model(data / "abc001.txt", std::ios::app);
    model << model_text;
    return model.good() ? data.string() : std::string{};
}

}  // namespace krv::bench
