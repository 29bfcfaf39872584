#pragma once
// The zone of 1,000 equipment the geometry benchmarks generate in the sample
// project: equipment on a grid, each a vessel of a cylinder with its bore,
// two saddles and a dished head.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/values/d2_profile.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace krv::bench {

inline constexpr int32_t kGeneratedEquipment = 1000;

// The outline of the sample's steel profile, 100 across and 200 deep about
// its neutral axis, as the structure benchmarks build it directly.
inline D2_Profile steel_rectangle() {
    D2_Profile rectangle(D2_Point(-50, -100), 4);
    rectangle.addSpan(0, D2_Point(50, -100));
    rectangle.addSpan(0, D2_Point(50, 100));
    rectangle.addSpan(0, D2_Point(-50, 100));
    rectangle.close(0);
    return rectangle;
}

// The sample's frame /FRAME1 and steel profile /STEEL-100X200, with the
// design database opened for writing; false when either is missing.
inline bool steel_frame_and_profile(std::array<int32_t, 2>& frame, std::array<int32_t, 2>& profile) {
    MDENCO("/FRAME1", frame);
    MDENCO("/STEEL-100X200", profile);
    const bool found = db_last_error() == 0;
    db_clear_error();
    SWOVWR();
    return found;
}

// The geometry callback of the solid benchmarks: every element, unlabelled.
inline bool accept_all(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                       std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return true;
}

// The element's solid built and removed again; false when it gives none.
inline bool solid_built_and_removed(std::span<const int32_t, 2> element) {
    DGOTO(element);
    int32_t id = 0;
    std::array<float, 12> transform{};
    GTGEOM(id, transform);
    if (id == 0) return false;
    gm_RemoveTree(id);
    return true;
}

inline std::array<int32_t, 2> current_reference() {
    std::array<int32_t, 2> reference{};
    DGETF(name_code("REF"), reference);
    db_clear_error();
    return reference;
}

inline void put_reals(std::string_view attribute, std::initializer_list<float> values) {
    const std::vector<float> v(values);
    if (v.size() == 1) {
        DPUTR(pack_name(attribute), v[0]);
    } else {
        DPUTRA(pack_name(attribute), v, static_cast<int32_t>(v.size()));
    }
}

// Makes the zone; its primitives (cylinder, two boxes, dish of each) in the
// order they are made, none when it could not be made.
inline std::vector<std::array<int32_t, 2>> make_generated_zone() {
    const std::string lines = "/*\nNEW SITE /BENCHSITE\nNEW ZONE /BENCHZONE\n";
    if (ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return {};
    SWOVWR();
    db_clear_error();
    std::vector<std::array<int32_t, 2>> primitives;
    for (int32_t e = 0; e < kGeneratedEquipment; ++e) {
        DCREAT(kDbDirectionFromEnd, name_code("EQUI"));
        put_reals("POS", {static_cast<float>(e % 40) * 5000.0F, static_cast<float>(e / 40) * 5000.0F, 0.0F});
        DCREAT(kDbDirectionFromEnd, name_code("CYLI"));
        put_reals("POS", {0, 0, 1500});
        put_reals("ORI", {0, 90, 0});
        put_reals("DIAM", {1000});
        put_reals("HEIG", {3000});
        primitives.push_back(current_reference());
        DCREAT(kDbDirectionFromEnd, name_code("NCYL"));
        put_reals("DIAM", {800});
        put_reals("HEIG", {2800});
        DRETUR();
        DRETUR();
        for (const float x : {-1000.0F, 1000.0F}) {
            DCREAT(kDbDirectionFromEnd, name_code("BOX"));
            put_reals("POS", {x, 0, 500});
            put_reals("XLEN", {120});
            put_reals("YLEN", {800});
            put_reals("ZLEN", {1000});
            primitives.push_back(current_reference());
            DRETUR();
        }
        DCREAT(kDbDirectionFromEnd, name_code("DISH"));
        put_reals("POS", {1500, 0, 1500});
        put_reals("ORI", {0, 90, 0});
        put_reals("DIAM", {1000});
        put_reals("HEIG", {250});
        primitives.push_back(current_reference());
        DRETUR();
        DRETUR();
    }
    if (db_last_error() != 0) primitives.clear();
    db_clear_error();
    return primitives;
}

}  // namespace krv::bench
