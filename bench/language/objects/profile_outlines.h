#pragma once
// What the PROFILE benchmarks share: a small design model and the PROFILE
// type made once, and seeded star outlines of straight and arc spans made
// into PROFILE variables of the world plane.
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "fuzz/design_database.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "geometry/values/d2_profile.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_variables.h"
#include "language/macro/macro_objects.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "language/objects/geometry_objects.h"
#include "module/krvact/command_dispatch.h"
#include "language/objects/system_objects.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace krv::bench {

inline std::array<int32_t, 2>& world_words() {
    static std::array<int32_t, 2> words{};
    return words;
}

inline bool start_profiles() {
    static const bool ready = [] {
        int32_t master = 0;
        if (!fuzzing::new_small_model(1, master, world_words())) return false;
        INIGM2();
        CISCIN();
        CISMOD(KRVSYN, KRVACT);
        PXINIT();
        install_plant_value_services();
        register_geometry_methods();
        CXINI();
        db_clear_error();
        return true;
    }();
    return ready;
}

// A closed star of n spans about the centre, radii drawn between 9,000 and
// 10,000 from the seed, every other span an arc bulging outwards.
inline D2_Profile star(int n, uint32_t seed, const D2_Point& centre) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> radius(9000.0, 10000.0);
    D2_Profile outline(D2_Point(centre.x() + radius(random), centre.y()), n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2.0 * 3.141592653589793 * i / n;
        const double r = i == n ? outline.firstVertex().x() - centre.x() : radius(random);
        const D2_Point end = i == n ? outline.firstVertex() : D2_Point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        outline.addSpan(i % 2 == 0 ? 0.02 : 0.0, end);
    }
    return outline;
}

// A DBREF of the model's world element.
inline int32_t world_reference() {
    static const int32_t world = [] {
        const int32_t made = profile_new_variable("DBREF");
        ZEKSOR(made, "REF1", world_words()[0]);
        ZEKSOR(made, "REF2", world_words()[1]);
        // The world's own mark, which the readers take for no frame to leave.
        ZEKSOR(made, "TYPE", name_code("WORL"));
        return made;
    }();
    return world;
}

// A PROFILE variable of the world plane holding the outline.
inline int32_t profile_variable(const D2_Profile& outline) {
    const int32_t token = profile_new_variable("PROFILE");
    ZEKProfile profile(token, world_reference());
    geo_set_position(zek_member(token, "POSITION"), profile.originToken(), D3_Point(0, 0, 0));
    geo_set_orientation_angles(zek_member(token, "ORIENTATION"), profile.originToken(), 0, 0, 0);
    profile.setProfileData(std::make_unique<D2_Profile>(outline));
    return token;
}

}  // namespace krv::bench
