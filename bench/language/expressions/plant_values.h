#pragma once
// The macro language with its plant value types on a design database like
// ABC's: /S1 > /ZONEA (at E 10000 N 5000, turned a quarter about U) > /Z1 >
// /E1 with a box, for the benchmarks of the plant values. Texts and element
// references as the constructors make them. The output streams keep
// nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "fuzz/discarded_output.h"
#include "language/expressions/expression_start.h"
#include "runtime/messages/message_routines.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_variables.h"
#include "language/objects/system_objects.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

struct PlantValueModel {
    BenchWorkspace workspace{"krv-plant-values-bench-"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> box{};
    bool ready = false;
};

inline void bench_place(const std::array<float, 3>& position, const std::array<float, 3>& angles) {
    krv::DPUTRA(krv::name_code("POS"), position, 3);
    krv::DPUTRA(krv::name_code("ORI"), angles, 3);
}

// An element of the type made last in the current element's list, current
// afterwards, with the name; its reference.
inline std::array<int32_t, 2> bench_make_named(std::string_view type, std::string_view name) {
    krv::db_create_element(krv::kDbDirectionFromEnd, krv::pack_name(type));
    int32_t characters = 0;
    if (!name.empty()) krv::db_put_name_table(krv::name_code("NAME"), name, characters);
    std::array<int32_t, 2> made{};
    krv::db_get_reference(krv::kDbSettingReference, made);
    return made;
}

inline bool make_plant_value_model(PlantValueModel& m) {
    // Reports go nowhere: a run writes no lines. (This starts the file layer,
    // so it comes before the files are opened.)
    krv::fuzzing::discard_stream_output_once();
    if (!open_design_database(m.workspace, m.world)) return false;
    // The world by its name, as a project's is, for the conversions' origin.
    int32_t characters = 0;
    krv::db_put_name_table(krv::name_code("NAME"), "/*", characters);
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    if (status != 0) return false;
    bench_make_named("SITE", "/S1");
    bench_make_named("ZONE", "/ZONEA");
    bench_place({10000, 5000, 0}, {0, 0, 90});
    bench_make_named("EQUI", "/PUMPA");
    krv::db_go_to_element(m.world);
    bench_make_named("SITE", "/S2");
    bench_make_named("ZONE", "/Z1");
    bench_place({0, 500, 0}, {0, 0, 45});
    bench_make_named("EQUI", "/E1");
    m.box = bench_make_named("BOX", "");
    if (krv::db_last_error() != 0) return false;
    krv::CISCIN();
    krv::CISMOD(krv::KRVSYN, krv::KRVACT);
    krv::PXINIT();
    krv::install_plant_value_services();
    krv::CXINI();
    krv::db_go_to_element(m.world);
    krv::NEWCE2(m.world, krv::name_code("WORL"));
    return true;
}

inline PlantValueModel& plant_value_model() {
    static PlantValueModel model;
    static const bool made = [] {
        model.ready = make_plant_value_model(model);
        return true;
    }();
    (void)made;
    return model;
}

inline int32_t bench_text(std::string_view text) {
    const std::vector<int32_t> codes(text.begin(), text.end());
    const int32_t token = krv::ZEKCV(" ", 1, "STRING", 6, false);
    krv::ZEKSSV(token, codes, static_cast<int32_t>(codes.size()));
    return token;
}

// A value made by a text constructor; 0 when it gave no value of its type.
inline int32_t bench_construct(krv::CxMethod* constructor, std::string_view text) {
    const int32_t argument = bench_text(text);
    const std::array<int32_t, 1> call{argument};
    int32_t count = 1;
    int32_t error = 0;
    const int32_t value = constructor(call, count, error);
    krv::ZEKDVT(argument);
    return value;
}
