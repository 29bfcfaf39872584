#pragma once
// The sample ABC copied into a test's folder with the files of a test data
// folder appended, each to the sample file of its name.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace krv::testing {

// The merged sample's folder, for a fixture's sample_data.
inline std::string append_to_sample(const TempDir& dir, const std::filesystem::path& sample,
                                    const std::filesystem::path& extra) {
    const std::filesystem::path merged = dir.path() / "ABC";
    std::filesystem::copy(sample, merged);
    for (const auto& entry : std::filesystem::directory_iterator(extra)) {
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        std::ofstream out(merged / entry.path().filename(), std::ios::app);
        out << "\n" << text.str();
    }
    return merged.string();
}

}  // namespace krv::testing
