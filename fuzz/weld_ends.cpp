// A weld's ends, a single weld's row and a spool's rows come from a database
// file, so their words are whatever a damaged file holds: the input gives
// the two ends of a weld and a joint (references of the scratch spooling
// database's elements, of a design elbow with its catalogue p-points and
// its branch, or any words; types, end numbers), a single weld's row and a
// spool's rows, puts them with the kernel's own puts and asks every
// welded-element getter, a spool's owners and its box. Nothing may crash or
// read outside the words; a failed position reads as the zero vector; the
// current element is kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/spool_getters.h"
#include "fuzz/catalogue_database.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 16;
using Ref = std::array<int32_t, 2>;

struct Drawing {
    Ref spool{};
    Ref weld{};
    Ref joint{};
    Ref single{};
    Ref data{};
    Ref elbow{};   // of the design database, with its catalogue
    Ref branch{};  // the elbow's, with a specification
    bool ready = false;
};

// The modelling and catalogue families answer the welded ends, so the
// getters reach their reads of bores, positions and specifications.
bool welded_design(Drawing& d) {
    krv::fuzzing::CatalogueModel model;
    if (!krv::fuzzing::build_catalogue(model)) return false;
    d.elbow = model.elbow;
    Ref specification{};
    krv::DGOTO(model.spec);
    krv::DGETF(krv::name_code("OWNER"), specification);
    krv::DGOTO(model.elbow);
    krv::DGETF(krv::name_code("OWNER"), d.branch);
    krv::DGOTO(d.branch);
    krv::db_put_reference(krv::name_code("PSPE"), specification);
    return krv::db_last_error() == 0;
}

const Drawing& drawing() {
    static const Drawing made = [] {
        Drawing d;
        if (!welded_design(d)) return d;
        if (!krv::fuzzing::new_catalogue_master(kDbno, krv::name_code("PAST"), "gorvir.dat", "spooling.db")) return d;
        krv::db_switch_db(kDbno);
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return d;
        krv::fuzzing::make_named(krv::name_code("ISOREG"), "/R");
        krv::fuzzing::make_named(krv::name_code("SPLDRG"), "/D");
        const Ref owner = current_element();
        Ref* const made_here[] = {&d.spool, &d.weld, &d.joint, &d.single, &d.data};
        const char* const types[] = {"SPOOL", "IWELD", "IJOINT", "RWELD", "AWELD"};
        for (std::size_t i = 0; i < 5; ++i) {
            krv::DGOTO(owner);
            krv::db_create_element(krv::kDbDirectionFromEnd, krv::pack_name(types[i]));
            *made_here[i] = current_element();
        }
        krv::ISOPPG();
        krv::fuzzing::forget_error();
        d.ready = true;
        return d;
    }();
    return made;
}

constexpr std::array<int32_t, 5> kTypes{krv::name_code("TUBI"), krv::name_code("ELBO"), krv::name_code("BRAN"),
                                        krv::name_code("ATTA"), krv::name_code("SPOOL")};

// A reference of one of the drawing's or the design's elements, or any two words.
Ref reference(FuzzInput& input, const Drawing& d) {
    const std::array<Ref, 6> known{d.spool, d.weld, d.joint, d.data, d.elbow, d.branch};
    const int32_t pick = input.small(0, 7);
    if (pick < 6) return known[static_cast<std::size_t>(pick)];
    return {input.word(), input.word()};
}

std::vector<int32_t> ends(FuzzInput& input, const Drawing& d) {
    std::vector<int32_t> words;
    for (int e = 0; e < 2; ++e) {
        const Ref r = reference(input, d);
        const int32_t type = input.small(0, 5) == 0 ? input.word() : kTypes[static_cast<std::size_t>(input.small(0, 4))];
        words.insert(words.end(), {r[0], r[1], type, input.small(-2, 3)});
    }
    words.resize(static_cast<std::size_t>(input.small(0, 7) == 0 ? input.small(0, 8) : 8));
    return words;
}

void ask(const Ref& element, int32_t type) {
    float bore = 0.0F;
    int32_t status = 0;
    krv::GATWBO(element, type, bore, status);
    std::array<int32_t, 2> specification{};
    bool found = false;
    krv::GATWSP(element, type, specification, found, status);
    bool shop = false;
    krv::GATWSH(element, type, shop, status);
    std::array<float, 3> position{9.0F, 9.0F, 9.0F};
    krv::GATWPO(element, type, position, status);
    require(status == 0 || (position[0] == 0.0F && position[1] == 0.0F && position[2] == 0.0F),
            "a failed position is the zero vector");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Drawing& d = drawing();
    require(d.ready, "the scratch drawing is made");
    FuzzInput input(data, size);
    for (const Ref& weld : {d.weld, d.joint}) {
        krv::DGOTO(weld);
        const std::vector<int32_t> words = ends(input, d);
        krv::DPUTIA(krv::name_code("WLDP"), words, static_cast<int32_t>(words.size()));
        krv::fuzzing::forget_error();
    }
    krv::DGOTO(d.single);
    const Ref welded = reference(input, d);
    const std::array<int32_t, 1> piece{0};
    krv::DPUTIT(krv::name_code("RWDTBL"), 1, welded, 2, piece, 1);
    // A refused put leaves its error pending, and the kernel refuses every
    // call after it until the error is taken.
    krv::fuzzing::forget_error();
    krv::DGOTO(d.spool);
    const int32_t rows = input.small(0, 4);
    for (int32_t row = 1; row <= rows; ++row) {
        const Ref listed = reference(input, d);
        const std::array<int32_t, 3> key{listed[0], listed[1], input.small(-1, 2)};
        krv::DPUTIT(krv::name_code("SPLTBL"), row, key, 3, piece, 1);
        krv::fuzzing::forget_error();
    }

    krv::DGOTO(d.spool);
    const std::array<std::pair<Ref, const char*>, 5> asked{
        {{d.weld, "IWELD"}, {d.joint, "IJOINT"}, {d.single, "RWELD"}, {d.data, "AWELD"}, {d.spool, "SPOOL"}}};
    for (const auto& [element, type] : asked) ask(element, krv::pack_name(type));
    std::array<int32_t, 20> owners{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATSBR(d.spool, krv::name_code("SPOOL"), input.small(0, 2), owners, count, status);
    require(count >= 0 && count <= 10, "the owners fit their room");
    std::array<float, 3> extents{};
    krv::GATSPV(d.spool, krv::name_code("SPOOL"), extents, count, status);
    require(current_element() == d.spool, "the getters keep the current element");
    return 0;
}
