// The spool, weld, joint and attachment tables of a spool drawing come from
// a database file, so their words are whatever a damaged file holds: the
// input writes the rows of a scratch drawing's spool and field, its implied
// weld and joint, its additional weld and its attachment holder (references
// of the drawing's own elements, of a design elbow and its branch, or any
// words; tube flags, p-points, values), and the engine's entries then check
// the drawing, its welds and joints, its group state and the extremity of
// the elbow and of the drawing. Each must answer a code and leave no cached
// object and the current element where it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/access/family_registration.h"
#include "drawings/spool/engine/spool_entries.h"
#include "fuzz/catalogue_database.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "model/elements/objects/db_object.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 16;
using Ref = std::array<int32_t, 2>;

struct Drawing {
    Ref drawing{};
    Ref spool{};
    Ref field{};
    Ref weld{};
    Ref joint{};
    Ref additional{};
    Ref holder{};
    Ref elbow{};   // of the design database, with its catalogue
    Ref branch{};  // the elbow's
    bool ready = false;
};

bool design(Drawing& d) {
    krv::fuzzing::CatalogueModel model;
    if (!krv::fuzzing::build_catalogue(model)) return false;
    d.elbow = model.elbow;
    krv::DGOTO(model.elbow);
    krv::DGETF(krv::name_code("OWNER"), d.branch);
    return krv::db_last_error() == 0;
}

Ref member(const Ref& owner, const char* type) {
    krv::DGOTO(owner);
    krv::db_create_element(krv::kDbDirectionFromEnd, krv::pack_name(type));
    return current_element();
}

// The sample's drawing in small: a spool and a field, a weld group with an
// implied and an additional weld, a joint group with an implied joint, and
// an attachment holder.
const Drawing& drawing() {
    static const Drawing made = [] {
        Drawing d;
        if (!design(d)) return d;
        if (!krv::fuzzing::new_catalogue_master(kDbno, krv::name_code("PAST"), "gorvir.dat", "spooling.db")) return d;
        krv::db_switch_db(kDbno);
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return d;
        krv::fuzzing::make_named(krv::name_code("ISOREG"), "/R");
        krv::fuzzing::make_named(krv::name_code("SPLDRG"), "/D");
        d.drawing = current_element();
        d.spool = member(d.drawing, "SPOOL");
        d.field = member(d.drawing, "FIELD");
        const Ref welds = member(d.drawing, "WLDGRP");
        d.weld = member(welds, "IWELD");
        d.additional = member(welds, "AWELD");
        const Ref joints = member(d.drawing, "JNTGRP");
        d.joint = member(joints, "IJOINT");
        d.holder = member(d.drawing, "AITEMS");
        krv::KRVPPG();
        krv::ISOPPG();
        krv::fuzzing::forget_error();
        d.ready = true;
        return d;
    }();
    return made;
}

Ref reference(FuzzInput& input, const Drawing& d) {
    const std::array<Ref, 8> known{d.elbow, d.branch, d.spool, d.field, d.weld, d.joint, d.drawing, d.additional};
    const int32_t pick = input.small(0, 9);
    if (pick < 8) return known[static_cast<std::size_t>(pick)];
    return {input.word(), input.word()};
}

// Rows of a table: keys of a reference and up to two small words, the data
// as the input gives it.
void put_rows(FuzzInput& input, const Drawing& d, const Ref& holder, const char* table, int32_t key_words,
              int32_t data_words, int32_t most) {
    krv::DGOTO(holder);
    const int32_t rows = input.small(0, most);
    for (int32_t row = 1; row <= rows; ++row) {
        const Ref listed = reference(input, d);
        std::vector<int32_t> keys{listed[0], listed[1]};
        while (static_cast<int32_t>(keys.size()) < key_words) keys.push_back(input.small(-1, 4));
        std::vector<int32_t> data;
        for (int32_t w = 0; w < data_words; ++w) data.push_back(input.small(0, 3) == 0 ? input.word() : input.small(0, 99));
        const int32_t entry = input.small(0, 5) == 0 ? input.small(-1, 600) : row;
        krv::DPUTIT(krv::pack_name(table), entry, keys, key_words, data, data_words);
        // A refused put leaves its error pending, and the kernel refuses
        // every call after it until the error is taken.
        krv::fuzzing::forget_error();
    }
}

void require_clean(const Ref& before, const char* entry) {
    require(DB_Object::cachedObjectCount() == 0, entry);
    require(current_element() == before, entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Drawing& d = drawing();
    require(d.ready, "the scratch drawing is made");
    FuzzInput input(data, size);
    for (const Ref& piece : {d.spool, d.field}) put_rows(input, d, piece, "SPLTBL", 3, 1, 6);
    put_rows(input, d, d.weld, "IWDTBL", 4, 1, 3);
    put_rows(input, d, d.joint, "JNTTBL", 4, 1, 3);
    put_rows(input, d, d.additional, "AWDTBL", 3, 1, 2);
    put_rows(input, d, d.holder, "ITMTBL", 3, 20, 3);

    krv::DGOTO(d.elbow);
    const Ref before = current_element();
    spoolResetChecks();
    int32_t status = -1;
    spoolDrawingCheck(d.drawing.data(), status);
    require(status >= 0, "a check answers a code");
    require_clean(before, "the path check leaves nothing behind");
    spoolDrawingCheckWelds(d.drawing.data(), -1, -1, status);
    require(status >= 0, "a weld check answers a code");
    require_clean(before, "the weld check leaves nothing behind");
    int32_t state = -1;
    spoolGroupState(d.drawing.data(), state);
    require(state >= 0 && state <= 4, "the group state is one of five");
    require_clean(before, "the group state leaves nothing behind");
    for (const Ref& element : {d.elbow, d.drawing}) {
        Ref extremity{};
        int32_t tube = 7;
        const int32_t type = input.small(0, 1) == 0 ? krv::name_code("ELBO") : krv::name_code("TUBI");
        spoolExtremity(element.data(), type, extremity.data(), tube, status);
        require(tube == 0 || tube == -1, "the tube flag is a logical");
        require(status != 0 || extremity != Ref{}, "an extremity found names an element");
        require_clean(before, "the extremity leaves nothing behind");
    }
    return 0;
}
