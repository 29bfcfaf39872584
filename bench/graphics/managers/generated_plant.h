#pragma once
// A generated plant for the graphics benchmarks, made in an open session of
// the sample project ABC through the kernel as the module's commands make
// elements: equipment of one 100 mm box each in a new site, 100 to a zone,
// standing in rows of 1,000 along east 90 mm apart (each box reaches 10 mm
// into its east neighbour's), the rows 1 m apart along north. What it holds
// follows from the count alone: the site, its zones, the equipment and
// their boxes, 1 + count / 100 + 2 x count elements.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace krv::bench {

inline constexpr int32_t kPlantRowLength = 1000;
inline constexpr float kPlantPitch = 90.0F;
inline constexpr float kPlantRowPitch = 1000.0F;
inline constexpr float kPlantBox = 100.0F;

struct GeneratedPlant {
    std::array<int32_t, 2> site{};
    std::vector<std::array<int32_t, 2>> equipment;
    bool made = false;

    // Where equipment i stands.
    static std::array<float, 3> position(int64_t i) {
        return {kPlantPitch * static_cast<float>(i % kPlantRowLength),
                kPlantRowPitch * static_cast<float>(i / kPlantRowLength), 0.0F};
    }
};

// The plant in the new site of that name, from the world.
inline GeneratedPlant make_generated_plant(int64_t count, const std::string& site = "/GENPLANT") {
    GeneratedPlant plant;
    const std::string lines = "/*\nNEW SITE " + site + "\n";
    if (ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return plant;
    SWOVWR();
    db_clear_error();
    plant.site = current_reference();
    plant.equipment.reserve(static_cast<std::size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        if (i % 100 == 0) {
            DGOTO(plant.site);
            DCREAT(kDbDirectionFromEnd, name_code("ZONE"));
        }
        DCREAT(kDbDirectionFromEnd, name_code("EQUI"));
        const std::array<float, 3> at = GeneratedPlant::position(i);
        put_reals("POS", {at[0], at[1], at[2]});
        plant.equipment.push_back(current_reference());
        DCREAT(kDbDirectionFromEnd, name_code("BOX"));
        put_reals("XLEN", {kPlantBox});
        put_reals("YLEN", {kPlantBox});
        put_reals("ZLEN", {kPlantBox});
        DRETUR();
        DRETUR();
    }
    plant.made = db_last_error() == 0;
    db_clear_error();
    return plant;
}

}  // namespace krv::bench
