// Element primitives come from database files and commands, so the solids
// built from them see sizes nobody checked: the input makes one EQUI of a
// scratch design database with up to sixteen primitives and negatives of
// the primitive builder's types, their sizes from the input's bytes (NaN,
// infinities, huge, negative and zero values among them), loops of random
// vertices below extrusions and revolutions and polyhedra of random points
// and faces; then asks GTGEOM for each element and GTBDTR for the EQUI.
// Nothing may crash or hang, every tree comes back or 0, and the caller's
// current element and stacks are kept.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/solid_builds.h"
#include "fuzz/solid_values.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_removal.h"

using krv::fuzzing::back;
using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::member;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 12;
using Ref = std::array<int32_t, 2>;

const krv::fuzzing::ScratchZone& zone() { return krv::fuzzing::scratch_zone(kDbno); }

// The primitive types with the real attributes each reads.
struct Kind {
    const char* type;
    const char* negative;
    std::vector<const char*> reals;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table{
        {"BOX", "NBOX", {"XLEN", "YLEN", "ZLEN"}},
        {"CYLI", "NCYL", {"DIAM", "HEIG"}},
        {"CONE", "NCON", {"DTOP", "DBOT", "HEIG"}},
        {"SNOU", "NSNO", {"DTOP", "DBOT", "HEIG", "XOFF", "YOFF"}},
        {"DISH", "NDIS", {"DIAM", "HEIG", "RADI"}},
        {"CTOR", "NCTO", {"RINS", "ROUT", "ANGL"}},
        {"RTOR", "NRTO", {"RINS", "ROUT", "HEIG", "ANGL"}},
        {"PYRA", "NPYR", {"XBOT", "YBOT", "XTOP", "YTOP", "HEIG", "XOFF", "YOFF"}},
        {"SLCY", "NSLC", {"DIAM", "HEIG", "XBSH", "YBSH", "XTSH", "YTSH"}},
        {"EXTR", "NXTR", {"HEIG"}},
        {"REVO", "NREV", {"ANGL"}},
        {"POHE", "", {}},
        {"DATU", "", {"HEIG"}},
        {"POIN", "", {}},
    };
    return table;
}

void put_reals(FuzzInput& input, const char* attribute, int32_t count) {
    krv::fuzzing::put_solid_values(input, attribute, count);
}

// A loop of up to eight vertices with their fillet radii.
void loop(FuzzInput& input) {
    if (!member("LOOP")) return;
    const int32_t vertices = input.small(0, 8);
    for (int32_t v = 0; v < vertices; ++v) {
        if (!member("VERT")) break;
        put_reals(input, "POS", 3);
        put_reals(input, "FRAD", 1);
        back();
    }
    back();
}

// Points and faces of a polyhedron; a face's edges name vertices by number,
// some of them missing.
void polyhedron(FuzzInput& input) {
    if (!member("POLYHE")) return;
    if (member("POLPTL")) {
        const int32_t points = input.small(0, 8);
        for (int32_t p = 0; p < points && member("POLPNT"); ++p) {
            put_reals(input, "POS", 3);
            back();
        }
        back();
    }
    const int32_t faces = input.small(0, 4);
    for (int32_t f = 0; f < faces && member("POLFAC"); ++f) {
        if (member("POLOOP")) {
            const int32_t edges = input.small(0, 5);
            for (int32_t e = 0; e < edges && member("POLEDG"); ++e) {
                krv::db_put_integer(krv::pack_name("VXREF"), input.small(-1, 9));
                krv::fuzzing::forget_error();
                back();
            }
            back();
        }
        back();
    }
    back();
}

void primitive(FuzzInput& input, const Kind& kind, bool negative) {
    if (!member(negative ? kind.negative : kind.type)) return;
    put_reals(input, "POS", 3);
    if (input.byte() > 200) put_reals(input, "ORI", 3);
    for (const char* attribute : kind.reals) put_reals(input, attribute, 1);
    const std::string_view type = kind.type;
    if (type == "EXTR" || type == "REVO") {
        const int32_t loops = input.small(0, 2);
        for (int32_t l = 0; l < loops; ++l) loop(input);
    }
    if (type == "POHE") polyhedron(input);
    // A negative below the positive, now and then one below that too.
    if (!negative && kind.negative[0] != '\0' && input.byte() > 150) {
        primitive(input, kind, true);
        if (input.byte() > 230) primitive(input, kind, true);
    }
    back();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& z = zone();
    if (!z.ready) return 0;
    FuzzInput input(data, size);
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    if (!member("EQUI")) return 0;
    const Ref equipment = current_element();
    const int32_t primitives = input.small(0, 16);
    for (int32_t p = 0; p < primitives; ++p) {
        primitive(input, kinds()[static_cast<std::size_t>(input.small(0, static_cast<int32_t>(kinds().size()) - 1))],
                  false);
    }
    krv::ovx_set_scan_options(input.small(0, 1), input.small(0, 2), input.small(0, 1), input.small(0, 1), 0, 0);
    krv::fuzzing::answer_bits() = input.word() | 1;

    krv::fuzzing::build_all_and_delete(equipment, krv::name_code("EQUI"), false);
    return 0;
}
