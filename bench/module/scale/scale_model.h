#pragma once
// The scale model: N equipment of one 100 mm box each in one site, made by
// the macro data/sample/scale.mac at the module's prompt. The equipment stand
// in rows of 1,000 along east, 90 mm apart, so that each box reaches 10 mm
// into its east neighbour's; the rows stand 1 m apart along north and do not
// meet. They are gathered a given number to a zone. What the model holds and
// what a clash check of it finds follow from N and the zone size alone, so a
// benchmark or test that makes it can check the module's answers.
//
//     $M scale.mac <equipment> <per zone> <site name>
//
// data/sample/scale_walk.mac walks every element below an element: a
// collection gathers them, then DO VALUES reads each one's type.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace krv::bench {

inline constexpr int64_t kScaleRowLength = 1000;

struct ScaleModel {
    int64_t equipment = 0;
    int64_t per_zone = 100;
    std::string site = "/SCL";

    int64_t zones() const { return (equipment + per_zone - 1) / per_zone; }
    int64_t rows() const { return (equipment + kScaleRowLength - 1) / kScaleRowLength; }
    // The site, its zones, the equipment and their boxes.
    int64_t elements() const { return 1 + zones() + 2 * equipment; }
    // Each box but the last of its row meets its east neighbour's.
    int64_t clashes() const { return equipment - rows(); }

    // The line that makes the model, from the world, with the macro in the
    // session's working folder.
    std::string command() const {
        return "$M scale.mac " + std::to_string(equipment) + " " + std::to_string(per_zone) + " " + site;
    }
    std::string walk_command() const { return "$M scale_walk.mac " + site; }
};

// Copies scale.mac and scale_walk.mac from the sample's data folder into the
// folder a session runs in; false when either could not be copied.
inline bool copy_scale_macros(const std::filesystem::path& sample_data, const std::filesystem::path& folder) {
    std::error_code failed;
    for (const char* name : {"scale.mac", "scale_walk.mac"}) {
        std::filesystem::copy_file(sample_data / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing, failed);
        if (failed) return false;
    }
    return true;
}

}  // namespace krv::bench
