#pragma once
// The kernel started for a benchmark over a database of a test schema: the
// schema's attribute data file loaded, its template opened, a new master
// database of its type made in the folder and opened for writing, with its
// world element current. False when any step fails.
#include <array>
#include <cstdint>
#include <string>

#include "database/dictionary/attlib.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tree/element_tree.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

inline bool open_bench_database(const krv::fuzzing::ScratchDirectory& folder, const std::string& attlib,
                                const std::string& schema_file, int32_t type, int32_t dbno) {
    krv::fh_configure();
    int32_t junk = 0;
    int32_t schema = 0;
    int32_t status = -1;
    int32_t token = 0;
    const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
    if (!krv::FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
    const std::array<int32_t, 2> values{junk, 20'000};
    krv::ATTOPE("/" + attlib, status);
    if (status != 0 || !krv::db5_configure(keys, values, 2, "READER", 40, nullptr, nullptr, nullptr) ||
        !krv::FHFIND(schema_file, "OLD,READ", "READONLY,DB,BL 512", schema) ||
        !krv::db2_open_template_db(type, schema) ||
        !krv::FHFIND(folder.file("bench.db"), "NEW,SHARED,MODIFY", "DB,BL 512", token) ||
        !krv::db2_create_master(dbno, token, 1, -1, -1, type, krv::kDbAccessUpdate, {}, 0)) {
        return false;
    }
    krv::FHLOSE(token, "KEEP");
    const std::array<int32_t, 1> extracts{1};
    if (!krv::FHFIND(folder.file("bench.db"), "OLD,SHARED,MODIFY", "DB,BL 512", token)) return false;
    const std::array<int32_t, 1> tokens{token};
    return krv::db5_open_write_db(dbno, krv::kDbAccessUpdate, tokens, extracts, 1) &&
           krv::db4_create_element_in_list(krv::name_code("WORL"), krv::kDbDirectionNoList, {});
}
