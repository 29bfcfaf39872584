#pragma once
// A design database of the build's schema for the targets that run on the
// model: the kernel started, the build's message and attribute data files
// open, and a new master database of type KORV in the scratch directory open
// for writing; a named element made in the current element's list, and
// the reference of the current element.
// KRV_SCHEMA_DIR, KRV_ATTLIB_FILE and KRV_MESSAGE_FILE name the build's files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/discarded_output.h"
#include "fuzz/kernel_start.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::fuzzing {

inline constexpr int32_t kDesignType = name_code("KORV");

// Opens a database file of the scratch directory again for writing; its
// token in master.
inline bool open_scratch_database(int32_t dbno, const char* file, int32_t& master) {
    const std::string path = scratch_directory().file(file);
    if (!FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", master)) return false;
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master};
    return db_open_write_db(dbno, 0, extracts, tokens, 1) != 0;
}

// Opens the design database's file again for writing; its token in master.
inline bool open_design(int32_t dbno, int32_t& master) { return open_scratch_database(dbno, "design.db", master); }

// The kernel, the files and a new, empty database of the type (its word and
// the build's schema file of that type) in a file of the scratch directory.
inline bool new_scratch_database(int32_t dbno, int32_t type, const char* schema_file, const char* file,
                                 int32_t& master) {
    discard_stream_output();
    start_kernel(500);
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    if (status != 0) return false;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    if (status != 0) return false;
    int32_t schema = 0;
    if (!FHFIND(std::string(KRV_SCHEMA_DIR "/") + schema_file, "OLD,READ", "READONLY,DB,BL 512", schema)) return false;
    if (db_open_template_db(type, schema) == 0) return false;
    int32_t created = 0;
    if (!FHFIND(scratch_directory().file(file), "NEW,SHARED,MODIFY", "DB,BL 512", created)) return false;
    if (db_create_master_db(dbno, created, 1, type, 0, {}, 0) == 0) return false;
    FHLOSE(created, "KEEP");
    return open_scratch_database(dbno, file, master);
}

// The kernel, the files and a new, empty design database.
inline bool new_design_database(int32_t dbno, int32_t& master) {
    return new_scratch_database(dbno, kDesignType, "krvvir.dat", "design.db", master);
}

// An element of the type made last in the current element's list (current
// afterwards) with the name.
inline void make_named(int32_t type, std::string_view name) {
    db_create_element(kDbDirectionFromEnd, type);
    int32_t characters = 0;
    db_put_name_table(name_code("NAME"), name, characters);
}

// A world with a site /S1, its zone /Z1 and the zone's equipment /E1 and
// /E2 in a new design database; the world's reference. False on a kernel
// error.
inline bool new_small_model(int32_t dbno, int32_t& master, std::array<int32_t, 2>& world) {
    if (!new_design_database(dbno, master)) return false;
    db_create_element(kDbDirectionNoList, name_code("WORL"));
    db_get_reference(kDbSettingReference, world);
    make_named(name_code("SITE"), "/S1");
    make_named(name_code("ZONE"), "/Z1");
    make_named(name_code("EQUI"), "/E1");
    db_return();
    make_named(name_code("EQUI"), "/E2");
    return db_last_error() == 0;
}

// The current element's reference; a failed read leaves no kernel error
// behind for the next call to trip on.
inline std::array<int32_t, 2> current_element() {
    std::array<int32_t, 2> reference{};
    DGETF(name_code("REF"), reference);
    forget_error();
    return reference;
}

// A site /S1 with its zone /Z1 in a new design database, made on the first
// call; the zone's reference, and whether it was made.
struct ScratchZone {
    std::array<int32_t, 2> zone{};
    bool ready = false;
};
inline const ScratchZone& scratch_zone(int32_t dbno) {
    static const ScratchZone made = [dbno] {
        ScratchZone z;
        int32_t master = 0;
        if (!new_design_database(dbno, master)) return z;
        if (!db_create_element(kDbDirectionNoList, name_code("WORL"))) return z;
        make_named(name_code("SITE"), "/S1");
        make_named(name_code("ZONE"), "/Z1");
        z.zone = current_element();
        z.ready = true;
        return z;
    }();
    return made;
}

}  // namespace krv::fuzzing
