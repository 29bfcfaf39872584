/*
 * Prepares the state that the wrapper checks run against and turns wrappers, lists and geometry
 * into short strings that can be compared exactly. The preparation calls the registrations and
 * then writes two tolerances into the router's shared settings record, so it has to come before
 * the checks that depend on them. The text helpers build on one another: a list is written through
 * its wrappers' kind and name, and points, vectors and matrices end in the one routine that
 * formats a number.
 */
#include "abc_checks.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "database/access/family_registration.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/compatibility_table.h"
#include "model/catalogue/catalogue_context.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "module/krvmain/router_state.h"
#include "project_commands_fixture.h"

namespace krv::testing {

void prepare_wrapper_families() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    COMPTA();
}

void prepare_wrapper_checks() {
    prepare_wrapper_families();
    // The router's tolerances, as routing sets them: half a degree (kept in
    // radians) and one millimetre (a real held in a word).
    RouterSettingsRecord& settings = router_settings();
    // Worked out in double and narrowed to float: 0.5 * pi / 180 is about 0.008727.
    settings.stored_real = static_cast<float>(0.5 * std::numbers::pi / 180.0);
    // The word holds the bit pattern of the real. A plain conversion would store the integer 1,
    // which read back as a real is practically zero.
    settings.stored_reference[0] = std::bit_cast<int32_t>(1.0F);
}

std::array<int32_t, 2> sample_words(std::string_view name) { return sample_element(name); }

DB_Element named(std::string_view name) {
    const std::array<int32_t, 2> words = sample_words(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

// The first cast that succeeds decides, so a class must be tested before any of its own bases.
// "Plain" also covers a class that has no test here.
std::string kind_of(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return "null";
    if (dynamic_cast<const MUVO_TubiElement*>(wrapper) != nullptr) return "Tubi";
    if (dynamic_cast<const MUVO_PipeElement*>(wrapper) != nullptr) return "Pipe";
    if (dynamic_cast<const MUVO_HposElement*>(wrapper) != nullptr) return "Hpos";
    if (dynamic_cast<const MUVO_TposElement*>(wrapper) != nullptr) return "Tpos";
    if (dynamic_cast<const MUVO_AttrElement*>(wrapper) != nullptr) return "Attr";
    if (dynamic_cast<const MUVO_SectionElement*>(wrapper) != nullptr) return "Section";
    if (dynamic_cast<const MUVO_StruElement*>(wrapper) != nullptr) return "Stru";
    if (dynamic_cast<const MUVO_EquiElement*>(wrapper) != nullptr) return "Equi";
    if (dynamic_cast<const MUVO_HangElement*>(wrapper) != nullptr) return "Hang";
    if (dynamic_cast<const MUVO_WposElement*>(wrapper) != nullptr) return "Wpos";
    return "Plain";
}

std::string kind_and_name(const MUVO_Element* wrapper) {
    if (wrapper == nullptr) return "null";
    std::string name = wrapper->getDBName();
    if (dynamic_cast<const MUVO_TubiElement*>(wrapper) != nullptr) {
        // Built from the two reference words without the tube type, so the name found is that of
        // the component carrying the tube.
        DB_Element carrier(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1]));
        name = "tube of " + MUVO_Element(carrier).getDBName();
    }
    return kind_of(wrapper) + " " + name;
}

std::string listed(const MUVO_ElementList& list) {
    std::string out;
    // getNext takes no position, so the list itself keeps the place; a caller's own walk over the
    // same list does not survive this call.
    for (const MUVO_Element* w = list.getFirst(); w != nullptr; w = list.getNext()) {
        if (!out.empty()) out += "; ";
        out += kind_and_name(w);
    }
    return out.empty() ? "(empty)" : out;
}

std::string text(double value) {
    std::array<char, 40> buffer{};
    // Without this, -0.001 would print as "-0.00" and differ from "0.00" over rounding noise.
    const double shown = std::abs(value) < 0.005 ? 0.0 : value;
    std::snprintf(buffer.data(), buffer.size(), "%.2f", shown);
    return buffer.data();
}

std::string text(const D3_Point& point) {
    return "(" + text(point.x()) + " " + text(point.y()) + " " + text(point.z()) + ")";
}

std::string text(const D3_Vector& vector) {
    return "(" + text(vector.x()) + " " + text(vector.y()) + " " + text(vector.z()) + ")";
}

// The identity gives "(1.00 0.00 0.00)|(0.00 1.00 0.00)|(0.00 0.00 1.00)".
std::string text(const D3_Matrix& matrix) {
    std::string out;
    for (int row = 0; row < 3; ++row) {
        if (row > 0) out += "|";
        out += text(D3_Vector(matrix(row, 0), matrix(row, 1), matrix(row, 2)));
    }
    return out;
}

}  // namespace krv::testing
