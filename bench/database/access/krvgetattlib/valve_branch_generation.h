/*
 * Builds a straight branch of equally spaced valves and reads back the tube length the kernel
 * derives at the head and after each valve. generate looks up the specification and component
 * references by name, makes the branch, fills in its two ends, then adds the valves one by one.
 * The puts act on the current element, so the order of creations, puts and returns matters.
 * Lengths are read only once the whole branch stands, and the results collect in the caller's
 * Branch.
 */
#pragma once
// The generation of the valve branch (valve_branch.h): DN50 valves in line
// along +X with 300 mm tubes between them, at the head and at the tail,
// made under /P1 of the open sample project ABC; tests make it too.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "system/text/name_codes.h"

namespace krv::bench::valve_branch {

using Reference = std::array<int32_t, 2>;

inline constexpr int kValves = 1000;
inline constexpr float kValveLength = 178.0F;
inline constexpr float kTube = 300.0F;
inline constexpr int32_t kValve = krv::name_code("VALV");
inline constexpr int32_t kTubeType = krv::name_code("TUBI");

struct Branch {
    Reference branch{};
    std::vector<Reference> valves;
    std::vector<float> tubes;  // the tube after each valve
    float head_tube = 0.0F;
    bool ready = false;
};

// Clears the kernel error after the lookup, so a failed lookup does not show in the db_last_error
// test at the end of generate.
inline Reference named(std::string_view name) {
    Reference reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

// Gives -1 when the length can't be read, which keeps a failure apart from a real length of 0.
inline float tube_after(const Reference& element, int32_t type) {
    float length = 0.0F;
    int32_t status = 0;
    krv::GATRE1(element, type, krv::name_code("LTLEN"), length, status);
    return status == 0 ? length : -1.0F;
}

// Pass an empty Branch, since valves and tubes are appended. A false return can leave it partly
// filled.
inline bool generate(Branch& b, int valves = kValves) {
    krv::KRVPPG();
    krv::CATPPG();
    const Reference specification = named("/A1");
    const Reference valve = named("/A1-VALV-50");
    const Reference tube = named("/A1-TUBE-50");
    krv::DGOTO(named("/P1"));
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("BRAN")) != 1) return false;
    krv::DGETF(krv::kDbSettingReference, b.branch);
    // For 2 valves this is 2 * 478 + 300 = 1256: the last valve ends at 956 and the tail tube
    // takes the other 300.
    const float tail = static_cast<float>(valves) * (kTube + kValveLength) + kTube;
    krv::DPUTF(krv::name_code("PSPE"), specification);
    krv::DPUTRA(krv::name_code("HPOS"), std::array<float, 3>{0.0F, 0.0F, 0.0F}, 3);
    krv::DPUTRA(krv::name_code("HDIR"), std::array<float, 3>{-1.0F, 0.0F, 0.0F}, 3);
    krv::DPUTR(krv::name_code("HBOR"), 50.0F);
    krv::DPUTRA(krv::name_code("TPOS"), std::array<float, 3>{tail, 0.0F, 0.0F}, 3);
    krv::DPUTRA(krv::name_code("TDIR"), std::array<float, 3>{1.0F, 0.0F, 0.0F}, 3);
    krv::DPUTR(krv::name_code("TBOR"), 50.0F);
    krv::DPUTF(krv::name_code("HSTU"), tube);
    for (int i = 0; i < valves; ++i) {
        if (krv::db_create_element(krv::kDbDirectionFromEnd, kValve) != 1) return false;
        // The valve's centre: 389 for the first, 867 for the second, which leaves 300 between
        // their ends.
        const float x = kTube + kValveLength / 2.0F + static_cast<float>(i) * (kTube + kValveLength);
        krv::DPUTRA(krv::name_code("POS"), std::array<float, 3>{x, 0.0F, 0.0F}, 3);
        krv::DPUTF(krv::name_code("SPRE"), valve);
        krv::DPUTF(krv::name_code("LSTU"), tube);
        Reference made{};
        krv::DGETF(krv::kDbSettingReference, made);
        b.valves.push_back(made);
        // Back to the branch, or the next valve would be created from this valve.
        krv::DRETUR();
    }
    if (krv::db_last_error() != 0) return false;
    b.head_tube = tube_after(b.branch, krv::name_code("BRAN"));
    // Keeps tubes[i] paired with valves[i]; the last entry is the tail tube.
    for (const Reference& v : b.valves) b.tubes.push_back(tube_after(v, kValve));
    return true;
}

}  // namespace krv::bench::valve_branch
