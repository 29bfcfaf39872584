// Catalogue geometry drawn over catalogue data the input writes: the
// direction codes of the p-points and p-lines (axes, angles, p-point
// references that chain, loop or lead nowhere), the p-lines' level ranges
// and the component's set references (kept, null, naming a p-point or an
// element that does not exist). TOPCAT draws the component into a headless
// segment forest and RVPLAX resolves every p-line. Whatever the data, the
// current element is put back and nothing is left pending.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/catalogue_database.h"
#include "fuzz/fuzz_input.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "model/catalogue/catalogue_context.h"
#include "platform/pelvane/pelvane.h"

namespace {

using krv::fuzzing::CatalogueRef;
using krv::fuzzing::require;

struct GraphicsModel {
    krv::fuzzing::CatalogueModel catalogue;
    CatalogueRef geometry{};            // the component's geometry set
    CatalogueRef plines{};              // its p-line set
    std::array<CatalogueRef, 2> lines{};  // the p-lines
};

GraphicsModel& model() {
    static GraphicsModel record;
    return record;
}

bool build() {
    GraphicsModel& m = model();
    if (!krv::fuzzing::build_catalogue(m.catalogue)) return false;
    // The geometry and p-line sets go beside the p-point set, in the same
    // category.
    krv::db_switch_db(2);
    krv::db_go_to_element(m.catalogue.ppoints);
    CatalogueRef category{};
    krv::db_get_reference(krv::kDbOwnerAttribute, category);
    krv::db_go_to_element(category);
    m.geometry = krv::fuzzing::catalogue_make("GMSE");
    krv::fuzzing::catalogue_make("SCYL");
    krv::fuzzing::put_words("PAXI", {1, 3});
    krv::db_go_to_element(category);
    m.plines = krv::fuzzing::catalogue_make("PTSS");
    for (CatalogueRef& line : m.lines) {
        line = krv::fuzzing::catalogue_make("PLIN");
        krv::db_put_logical(krv::name_code("TUFL"), true);
        krv::db_go_to_element(m.plines);
    }
    krv::db_clear_error();
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
    pelvane::GLDFSG(pelvane::kChildSegment, {1, 0});
    return true;
}

void put_pair(const CatalogueRef& element, int32_t attribute, krv::fuzzing::FuzzInput& input) {
    // Codes near the meaningful ones, and keys of the p-points that exist.
    const int32_t code = input.byte() % 3 == 0 ? input.word() : input.small(-80, 80);
    const int32_t value = input.byte() % 3 == 0 ? input.word() : input.small(-9000, 9000);
    const std::array<int32_t, 2> pair{code, value};
    krv::db_go_to_element(element);
    krv::db_put_int_array(attribute, pair, 2);
    krv::db_clear_error();
}

void put_reference(int32_t attribute, const CatalogueRef& kept, krv::fuzzing::FuzzInput& input) {
    CatalogueRef target = kept;
    switch (input.small(0, 3)) {
        case 1: target = {}; break;
        case 2: target = model().catalogue.first; break;
        case 3: target = {kept[0], input.word()}; break;
        default: break;
    }
    krv::db_go_to_element(model().catalogue.component);
    krv::db_put_reference(attribute, target);
    krv::db_clear_error();
}

void write(krv::fuzzing::FuzzInput& input) {
    GraphicsModel& m = model();
    for (const CatalogueRef& ppoint : {m.catalogue.first, m.catalogue.second}) {
        put_pair(ppoint, krv::name_code("PAXI"), input);
        // A number that a reference's key can meet.
        krv::db_go_to_element(ppoint);
        const int32_t number = input.byte() % 2 == 0 ? input.small(1, 2) : input.small(67000, 80999);
        krv::db_put_integer(krv::name_code("NUMB"), number);
        krv::db_clear_error();
    }
    for (const CatalogueRef& line : m.lines) {
        put_pair(line, krv::name_code("PLAX"), input);
        const std::array<int32_t, 2> levels{input.small(-2, 12), input.small(-2, 12)};
        krv::db_go_to_element(line);
        krv::db_put_int_array(krv::name_code("LEVE"), levels, 2);
        krv::db_clear_error();
    }
    put_reference(krv::name_code("GMRE"), m.geometry, input);
    put_reference(krv::name_code("PTRE"), m.catalogue.ppoints, input);
    put_reference(krv::name_code("PSTR"), m.plines, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = build();
    require(ready, "the catalogue and design databases are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::fuzzing::seed_catalogue(model().catalogue);
    krv::PPIHIB(true);
    write(input);
    const CatalogueRef& component = model().catalogue.component;
    krv::CSTCT2(component, krv::name_code("SCOM"));
    krv::db_go_to_element(model().catalogue.elbow);
    const CatalogueRef where = krv::fuzzing::catalogue_current();
    krv::TOPCAT(component, input.small(0, 255));
    require(krv::fuzzing::catalogue_current() == where, "TOPCAT puts the current element back");
    require(krv::db_last_error() == 0, "TOPCAT leaves no kernel error");
    for (const CatalogueRef& line : model().lines) {
        krv::db_go_to_element(line);
        std::array<float, 3> direction{};
        std::array<float, 3> position{};
        krv::RVPLAX(krv::name_code("PLAX"), direction, std::array<float, 3>{0, 0, 1}, position,
                    std::array<float, 3>{});
        require(krv::fuzzing::catalogue_current() == line, "RVPLAX puts the current element back");
        require(krv::db_last_error() == 0, "RVPLAX leaves no kernel error");
    }
    pelvane::GLDELE({component[0], component[1]});
    return 0;
}
