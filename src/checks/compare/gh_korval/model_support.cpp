// The element reads, type groups, failure messages and diagnostic lines the
// model driver's steps share.
#include <algorithm>
#include <array>
#include <cctype>

#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_korval/model_state.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"

namespace krv::model_graph {

namespace {

// Gives the model driver's steps one way to read the current element, sort types into groups and
// report failures. Each read calls the kernel, takes the error at once and turns it into false, a
// null reference or a fallback, so an error does not linger into the next read. Reads without an
// element argument depend on an earlier go_to, and KeptStack brackets the steps that move.
// Messages are put together piece by piece on the output channel, so their calls must stay in
// order.
constexpr std::array<int32_t, 6> kJunctions{name_code("TEE"),  name_code("CROS"), name_code("OLET"),
                                            name_code("ELBO"), name_code("BEND"), name_code("FTUB")};
// These three types are in the junction group as well, so the two tests are not alternatives.
constexpr std::array<int32_t, 3> kLengthBearing{name_code("ELBO"), name_code("BEND"), name_code("FTUB")};
constexpr std::array<int32_t, 3> kEndClosing{name_code("CAP"), name_code("CLOS"), name_code("BLIN")};
// Holds the three end-closing types plus PLUG, and is tested against a connection type rather than
// an element type.
constexpr std::array<int32_t, 4> kClosedConnections{name_code("CLOS"), name_code("CAP"), name_code("BLIN"),
                                                    name_code("PLUG")};

template <std::size_t N>
bool among(const std::array<int32_t, N>& group, int32_t code) {
    return std::ranges::find(group, code) != group.end();
}

}  // namespace

DriverState& driver_state() {
    // One record for the whole process, made on first use; GHDGST caches its table in it.
    static DriverState state;
    return state;
}

bool is_equipment_level(int32_t t) {
    return t == type::kEquipment || t == type::kSubEquipment || t == type::kTemplate || t == type::kNozzle;
}
bool is_junction(int32_t t) { return among(kJunctions, t); }
bool is_length_bearing(int32_t t) { return among(kLengthBearing, t); }
bool is_end_closing(int32_t t) { return among(kEndClosing, t); }
bool is_closed_connection(int32_t c) { return among(kClosedConnections, c); }

KeptStack::KeptStack() {
    DSAVE(number_);
    // If the save failed, the destructor does nothing, because the number would not name a saved
    // stack.
    kept_ = take_error() == 0;
}

KeptStack::~KeptStack() {
    if (!kept_) return;
    DRESTO(number_);
    // Drops an error from the restore, so that later code does not take it for its own.
    take_error();
}

// Taking the error also clears it, so a caller that must tell codes apart has to store the result,
// as GHDFLB does.
int32_t take_error() { return settings_reads::take_kernel_error(); }

bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

bool go_to(std::span<const int32_t, 2> element) {
    // A null reference is refused without calling the kernel, so the current element stays where
    // it was.
    if (is_null(element)) return false;
    DGOTO(element);
    return take_error() == 0;
}

bool type_of_current(int32_t& element_type) {
    element_type = 0;
    DGETI(kTypeAttribute, element_type);
    return take_error() == 0;
}

bool type_of(std::span<const int32_t, 2> element, int32_t& element_type) {
    element_type = 0;
    // On success the element stays current, which callers may use, but they need a KeptStack to
    // get their old position back.
    return go_to(element) && type_of_current(element_type);
}

ModelId own_reference() {
    ModelId r{};
    DGETF(kOwnAttribute, r);
    if (take_error() != 0) return {};
    return r;
}

ModelId reference_attribute(int32_t attribute) {
    ModelId r{};
    DGETF(attribute, r);
    // Null covers both an unset attribute and a failed read; use try_reference where the
    // difference matters.
    if (take_error() != 0) return {};
    return r;
}

bool try_reference(int32_t attribute, ModelId& reference) {
    reference = {};
    DGETF(attribute, reference);
    if (take_error() == 0) return true;
    // Reset again after a failure, in case the read had written part of the reference.
    reference = {};
    return false;
}

int32_t integer_attribute(int32_t attribute, int32_t fallback) {
    int32_t value = 0;
    DGETI(attribute, value);
    return take_error() == 0 ? value : fallback;
}

// The result is a view into the caller's field, so the field must outlive it. "exclude_att"
// followed by blanks gives "EXCLUDE_ATT"; a field with no blank is used in full.
std::string_view option_of_current(std::array<char, 20>& field) {
    field.fill(' ');
    int32_t characters = 0;
    DGETS(attr::kOption, field, characters);
    if (take_error() != 0) return {};
    std::size_t used = 0;
    for (char& c : field) {
        if (c == ' ' || c == '\0') break;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ++used;
    }
    return {field.data(), used};
}

bool option_suppresses_attributes(std::string_view o) {
    // The combined option is accepted in either word order. Plain EXCLUDE matches neither of these
    // two tests, as GHDSIG handles it.
    return o == "EXCLUDE_ATT" || o == "EXCLUDE_CON_ATT" || o == "EXCLUDE_ATT_CON";
}
bool option_suppresses_connectors(std::string_view o) {
    return o == "EXCLUDE_CON" || o == "EXCLUDE_CON_ATT" || o == "EXCLUDE_ATT_CON";
}

int32_t state_of(int32_t graph) {
    // The graph is checked before its word is read, and the word is then checked to be a state
    // record.
    if (!GHGRCK(graph)) return 0;
    // The graph record's sixth word is the driver's private word.
    const int32_t state = HGETI1(graph, 6);
    return GHDSCK(state) ? state : 0;
}

int32_t internal_error(std::string_view routine, int32_t position) {
    OCMES("Internal error in ");
    OCMES(routine);
    OCMESI(" at position $S.$/", position);
    // Returning the status lets a caller report and assign in one statement. Callers whose status
    // slot_state has already set ignore it.
    return model_status::kInternal;
}

int32_t database_error(std::string_view routine, int32_t position) {
    const int32_t code = db_last_error();
    OCMESI("Morbeck error $S in ", code);
    OCMES(routine);
    OCMESI(" at position $S.$/", position);
    db_clear_error();
    return model_status::kDatabase;
}

std::string_view prefix() { return "G> "; }

// Each text must carry its own $S, one per word: " =$S" and "/$S" with 12 and 345 print "
// =12/345".
void write_reference(std::string_view head, std::span<const int32_t, 2> r, std::string_view tail) {
    OCMESI(head, r[0]);
    OCMESI(tail, r[1]);
}

void warning_block(std::string_view first, std::string_view second, std::span<const int32_t, 2> r) {
    GHDIOS("START");
    OCMES(prefix());
    OCMES(first);
    OCMES(second);
    write_reference(" =$S", r, "/$S$/");
    GHDIOS("END");
}

bool ppoint_bore(int32_t n, float& bore) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t connection = 0;
    int32_t status = 0;
    bore = 0;
    PPOINT(n, position, direction, bore, connection, 0, status);
    // The result rests on the routine's own status; the kernel error is only cleared.
    take_error();
    return status == 0;
}

// GHDSIG raises this when it skips an element for an unreadable p-point, where its status stays 0.
void set_error_flag() { driver_state().error_flag = -1; }

}  // namespace krv::model_graph
