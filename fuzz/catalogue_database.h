#pragma once
// A catalogue database (type CATA) and a design database (type KORV) of the
// build's schemas, made in the scratch directory and open for writing, for
// the targets and benchmarks that evaluate catalogue values: the elbow
// /EL2 (ANGL 45) whose specification component /SP leads to /C-ELBO-50-SR
// (PARA 50 60.3 50.8) with the p-point set /C-ELBO-PTS of ABC's elbows
// (P1 along axis (1 1) at R tan(ANGL / 2), P2 along (42 -4)). The kernel is
// started and the build's message and attribute data files are open.
// KRV_SCHEMA_DIR, KRV_ATTLIB_FILE and KRV_MESSAGE_FILE name the build's files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/design_database.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::fuzzing {

using CatalogueRef = std::array<int32_t, 2>;

struct CatalogueModel {
    CatalogueRef elbow{};      // /EL2, the design element
    CatalogueRef spec{};       // its specification component
    CatalogueRef component{};  // the catalogue component
    CatalogueRef ppoints{};    // its p-point set
    CatalogueRef first{};      // p-point 1
    CatalogueRef second{};     // p-point 2
};

inline CatalogueRef catalogue_current() {
    CatalogueRef reference{};
    db_get_reference(kDbSettingReference, reference);
    return reference;
}

// A new master database of the type from the schema file, open for writing.
inline bool new_catalogue_master(int32_t dbno, int32_t type, std::string_view schema_file, std::string_view file) {
    int32_t schema = 0;
    if (!FHFIND(std::string(KRV_SCHEMA_DIR) + "/" + std::string(schema_file), "OLD,READ", "READONLY,DB,BL 512",
                schema)) {
        return false;
    }
    if (db_open_template_db(type, schema) == 0) return false;
    const std::string path = scratch_directory().file(file);
    int32_t created = 0;
    if (!FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", created)) return false;
    if (db_create_master_db(dbno, created, 1, type, 0, {}, 0) == 0) return false;
    FHLOSE(created, "KEEP");
    int32_t master = 0;
    if (!FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", master)) return false;
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master};
    return db_open_write_db(dbno, 0, extracts, tokens, 1) != 0;
}

inline void put_words(std::string_view attribute, std::initializer_list<int32_t> words) {
    db_put_int_array(pack_name(attribute), std::span<const int32_t>(words.begin(), words.size()),
                     static_cast<int32_t>(words.size()));
}

// An element of the type made last in the current element's list (current
// afterwards); its reference.
inline CatalogueRef catalogue_make(std::string_view type) {
    db_create_element(kDbDirectionFromEnd, pack_name(type));
    return catalogue_current();
}

// The values the elbow's evaluation reads, as made: a target that changes
// them puts them back before each input.
inline void seed_catalogue(const CatalogueModel& model) {
    const std::array<int32_t, 1> none{};
    for (const CatalogueRef& ppoint : {model.first, model.second}) {
        db_go_to_element(ppoint);
        const bool first = ppoint == model.first;
        put_words("PAXI", {first ? 1 : 42, first ? 1 : -4});
        put_words("PDIS", {40, 2, 3, -4});
        put_words("PBOR", {40, 1, 1, 0});
        for (const int32_t compiled : {-name_code("PDIS"), -name_code("PTCD")}) {
            db_put_int_array(compiled, none, 0);
            db_clear_error();
        }
    }
    db_go_to_element(model.component);
    const std::array<float, 3> parameters{50.0F, 60.3F, 50.8F};
    db_put_real_array(name_code("PARA"), parameters, 3);
    db_go_to_element(model.elbow);
    db_put_real(name_code("ANGL"), 45.0F);
    db_clear_error();
}

inline bool build_catalogue(CatalogueModel& model) {
    constexpr int32_t kDesignDbno = 1;
    constexpr int32_t kCatalogueDbno = 2;
    int32_t master = 0;
    if (!new_design_database(kDesignDbno, master)) return false;
    if (!new_catalogue_master(kCatalogueDbno, name_code("CATA"), "quavir.dat", "catalogue.db")) return false;
    // The catalogue: the elbow's p-points and its component, and the
    // specification component that chooses it.
    db_switch_db(kCatalogueDbno);
    db_create_element(kDbDirectionNoList, name_code("WORL"));
    const CatalogueRef world = catalogue_current();
    catalogue_make("CATA");
    catalogue_make("SECT");
    catalogue_make("CATE");
    model.ppoints = catalogue_make("PTSE");
    model.first = catalogue_make("PTAX");
    db_put_integer(name_code("NUMB"), 1);
    put_words("PCON", {40, 7, 534, 980});
    db_return();
    model.second = catalogue_make("PTAX");
    db_put_integer(name_code("NUMB"), 2);
    db_return();
    db_return();
    model.component = catalogue_make("SCOM");
    db_put_integer(name_code("GTYP"), name_code("ELBO"));
    db_put_reference(name_code("PTRE"), model.ppoints);
    db_go_to_element(world);
    catalogue_make("SPWL");
    catalogue_make("SPEC");
    model.spec = catalogue_make("SPCO");
    db_put_reference(name_code("CATR"), model.component);
    // The design: a branch with the elbow.
    db_switch_db(kDesignDbno);
    db_create_element(kDbDirectionNoList, name_code("WORL"));
    catalogue_make("SITE");
    catalogue_make("ZONE");
    catalogue_make("PIPE");
    catalogue_make("BRAN");
    model.elbow = catalogue_make("ELBO");
    db_put_reference(name_code("SPRE"), model.spec);
    const bool made = db_last_error() == 0;
    seed_catalogue(model);
    KRVPPG();
    CATPPG();
    return made;
}

}  // namespace krv::fuzzing
