#pragma once
// A design database of the build's schema for the benchmarks of the model
// changes: the kernel started on a work file in the workspace, the build's
// attribute data file open, and a new master of type KORV open for writing
// with its world current. False when any step fails.
#include <array>
#include <cstdint>
#include <string>

#include "bench/database/bench_workspace.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

inline constexpr int32_t kBenchDesignDbno = 1;

inline bool open_design_database(const BenchWorkspace& workspace, std::array<int32_t, 2>& world) {
    krv::fh_configure();
    int32_t junk = 0;
    if (!krv::FHFIND(workspace.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
    const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk, 20'000};
    krv::DCONFG(keys, values, 2, {}, 0, {}, 0, "BENCH", 5, nullptr, nullptr, nullptr, nullptr);
    int32_t status = -1;
    krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
    int32_t schema = 0;
    int32_t created = 0;
    int32_t master = 0;
    const int32_t korval = krv::name_code("KORV");
    if (krv::db_last_error() != 0 || status != 0 ||
        !krv::FHFIND(KRV_SCHEMA_DIR "/krvvir.dat", "OLD,READ", "READONLY,DB,BL 512", schema) ||
        krv::db_open_template_db(korval, schema) == 0 ||
        !krv::FHFIND(workspace.file("design.db"), "NEW,SHARED,MODIFY", "DB,BL 512", created) ||
        krv::db_create_master_db(kBenchDesignDbno, created, 1, korval, 0, {}, 0) == 0) {
        return false;
    }
    krv::FHLOSE(created, "KEEP");
    if (!krv::FHFIND(workspace.file("design.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master)) return false;
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master};
    return krv::db_open_write_db(kBenchDesignDbno, 0, extracts, tokens, 1) != 0 &&
           krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL")) != 0 &&
           krv::db_get_reference(krv::kDbSettingReference, world) != 0;
}

// Makes an element of the type last in the current element's list, which it
// leaves current; its reference.
inline std::array<int32_t, 2> bench_make(const char* type) {
    krv::db_create_element(krv::kDbDirectionFromEnd, krv::pack_name(type));
    std::array<int32_t, 2> made{};
    krv::db_get_reference(krv::kDbSettingReference, made);
    return made;
}
