#include "language/objects/geometry/frame/method_frame.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "database/kernel/control/change_counter.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/object_values.h"
#include "language/values/zizoz/library_record.h"
#include "model/catalogue/unit_settings.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kWorldType = name_code("WORL");

int32_t new_temporary(std::string_view type) {
    return zek_create_variable({}, 0, type, static_cast<int32_t>(type.size()), false);
}

// The members of a copy that carry an ORIGIN, by the copy's type.
bool express_members(int32_t copy, int32_t dbref) {
    std::string type;
    zek_type_name(copy, type);
    if (type == "POSITION" || type == "DIRECTION" || type == "ORIENTATION") return geo_express_wrt(copy, dbref);
    const auto both = [&](std::string_view first, std::string_view second) {
        return geo_express_wrt(zek_member(copy, first), dbref) && geo_express_wrt(zek_member(copy, second), dbref);
    };
    if (type == "LINE") return both("STARTPOSITION", "ENDPOSITION");
    if (type == "POINTVECTOR") return both("POSITION", "DIRECTION");
    if (type == "ARC" || type == "PLANE" || type == "LINEARGRID" || type == "PLANTGRID" || type == "RADIALGRID") {
        return both("ORIENTATION", "POSITION");
    }
    return true;
}

// A value whose copy express_members would leave as it is, read without a
// message: a scalar, or a POSITION, DIRECTION or ORIENTATION whose ORIGIN
// names the world.
bool needs_no_expressing(const ZEKVariable& value) {
    const int32_t code = value.typeCode();
    if (code == zek_type::real || code == zek_type::string || code == zek_type::boolean) return true;
    if (code < zek_type::first_object) return false;
    const std::string_view type = zek_trimmed(value.typeName());
    if (type != "POSITION" && type != "DIRECTION" && type != "ORIENTATION") return false;
    const ZEKVariable* origin = value.findMember("ORIGIN");
    if (origin == nullptr || origin->typeCode() == zek_type::reference) return false;
    const ZEKVariable* world = origin->findMember("TYPE");
    if (world == nullptr || world->typeCode() != zek_type::real || !world->isSet()) return false;
    return std::trunc(world->realValue() + 0.5) == kWorldType;
}

}  // namespace

bool geo_is_world_dbref(int32_t dbref) {
    double type = 0.0;
    return zek_member_real(dbref, "TYPE", type) && std::trunc(type + 0.5) == kWorldType;
}

void geo_set_world_dbref(int32_t dbref) {
    std::array<int32_t, 2> world{};
    MDENCO("/*", world);
    ZEKSOR(dbref, "REF1", world[0]);
    ZEKSOR(dbref, "REF2", world[1]);
    ZEKSOR(dbref, "TYPE", kWorldType);
}

int32_t geo_new_world_dbref() {
    const int32_t dbref = new_temporary("DBREF");
    geo_set_world_dbref(dbref);
    return dbref;
}

bool geo_express_wrt(int32_t token, int32_t dbref) {
    double type = 0.0;
    if (!zek_member_real(zek_member(token, "ORIGIN"), "TYPE", type)) return false;
    if (std::trunc(type + 0.5) == kWorldType) return true;
    const std::array<int32_t, 2> arguments{token, dbref};
    int32_t result = 0;
    return zek_invoke_method("WRT", 3, arguments, 2, result) && zek_assign(token, result);
}

bool geo_unpack_arguments(std::span<const int32_t> tokens, int32_t count, int32_t& dbref, int32_t& array) {
    if (count < 0 || static_cast<std::size_t>(count) > tokens.size()) return false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t copy = new_temporary({});
        int32_t error = 0;
        if (copy == 0 || !zek_assign(copy, tokens[static_cast<std::size_t>(i)]) ||
            !zek_set_element(array, i, copy, error)) {
            return false;
        }
    }
    geo_set_world_dbref(dbref);
    for (int32_t i = 0; i < count; ++i) {
        if (!express_members(ZEKGET(array, i), dbref)) return false;
    }
    return true;
}

int32_t geo_raise_error(int32_t module, int32_t number, bool alert) { return zek_raise_error(module, number, alert ? 1 : 0); }

bool geo_distance_unit_is_mm() { return QDISUN() == kMillimetreUnit; }

bool geo_bore_unit_is_mm() { return QBORUN() == kMillimetreUnit; }

GeoMethodFrame::GeoMethodFrame(std::span<const int32_t> tokens, int32_t count, std::string_view result_type,
                               GeoArguments use)
    : count_(count) {
    const bool reading = use == GeoArguments::read && count >= 0 && count <= kMostInPlace &&
                         static_cast<std::size_t>(count) <= tokens.size();
    int32_t dbref_count = 0;
    // The DBREF and ARRAY would be made first, each of their variables
    // taking the next token and serial number, and freed with the line.
    unmade_ = reading && frame_passes_over(tokens, result_type, dbref_count) &&
              zek_pass_over_variables(dbref_count + 1);
    if (unmade_) {
        dbref_ = kGeoWorldOrigin;
    } else {
        dbref_ = new_temporary("DBREF");
        array_ = new_temporary("ARRAY");
    }
    result_ = new_temporary(result_type);
    unpacked_ = reading ? unpack_reading(tokens) : geo_unpack_arguments(tokens, count, dbref_, array_);
    if (!unpacked_) geo_raise_error(2, 869, true);
}

bool GeoMethodFrame::frame_passes_over(std::span<const int32_t> tokens, std::string_view result_type,
                                       int32_t& dbref_count) {
    // Any trace shows the temporaries' steps, and the world's look-up again
    // for the result's ORIGIN, which a trace would show, is then answered
    // from what the frame's own look-up kept.
    if (!zek_run_state().frames_in_place || nx_record().trace_word != 0 || db_memos_hidden_by_trace()) return false;
    const ZekEngineData& engine = zek_engine_data();
    // Room for every variable passed over and for the result's own.
    constexpr int32_t kRoom = 1 << 16;
    if (engine.tokens_wrapped || engine.token_counter > std::numeric_limits<int32_t>::max() - kRoom) return false;
    // The result's ORIGIN is written as the world DBREF's copy would write
    // it: by the built-in ASSIGN, member by member.
    const ZEKObjectDefinition* dbref = engine.definitions.find("DBREF");
    if (dbref == nullptr || dbref->assignments == nullptr) return false;
    const std::array<int32_t, 2> codes = {dbref->typeCode(), dbref->typeCode()};
    const ZEKMethod* assign = ZEKObjectDefinition::findOverload(*dbref->assignments, codes);
    if (assign == nullptr || assign->body_line != 0 || assign->object_layer || assign->routine != &CXRFAS) return false;
    dbref_count = zek_plain_instance_count("DBREF");
    if (dbref_count <= 0) return false;
    // Nothing runs between these checks and the arguments' reading: the
    // result's type has no constructor of the language's own.
    if (const ZEKObjectDefinition* result = engine.definitions.find(result_type);
        result != nullptr && result->constructor != nullptr) {
        return false;
    }
    int32_t total = dbref_count + 1;
    for (int32_t i = 0; i < count_; ++i) {
        const int32_t token = tokens[static_cast<std::size_t>(i)];
        const ZEKVariable* variable = token > 0 ? zek_current_store().variableOfToken(token) : nullptr;
        const ZEKVariable* value = variable != nullptr ? variable->resolve() : nullptr;
        if (value == nullptr || !needs_no_expressing(*value)) return false;
        const int32_t copies = value->plainCopyCount("DBREF");
        if (copies <= 0) return false;
        copy_counts_[static_cast<std::size_t>(i)] = copies;
        total += copies;
        if (total > kRoom / 2) return false;
    }
    return true;
}

// geo_unpack_arguments, each copy that would hold a plain value with nothing
// to re-express left unmade and its value read in its place: the copies
// that are made take the tokens they take there, in the same order.
bool GeoMethodFrame::unpack_reading(std::span<const int32_t> tokens) {
    // A DBREF's copy is made by its ASSIGN, which copies REF1, REF2 and TYPE
    // one by one and makes nothing, and shows its steps in the library's trace.
    const bool reading_in_place = nx_record().trace_word == 0;
    if (unmade_) return unpack_unmade(tokens);
    for (int32_t i = 0; i < count_; ++i) {
        const int32_t token = tokens[static_cast<std::size_t>(i)];
        const ZEKVariable* variable = token > 0 ? zek_current_store().variableOfToken(token) : nullptr;
        const ZEKVariable* value = variable != nullptr ? variable->resolve() : nullptr;
        if (reading_in_place && value != nullptr && needs_no_expressing(*value) && zek_pass_over_copy(*value, "DBREF")) {
            in_place_[static_cast<std::size_t>(i)] = value->token();
            continue;
        }
        const int32_t copy = new_temporary({});
        int32_t error = 0;
        if (copy == 0 || !zek_assign(copy, token) || !zek_set_element(array_, i, copy, error)) return false;
    }
    geo_set_world_dbref(dbref_);
    for (int32_t i = 0; i < count_; ++i) {
        if (in_place_[static_cast<std::size_t>(i)] == 0 && !express_members(ZEKGET(array_, i), dbref_)) return false;
    }
    return true;
}

// Every argument read in place, its copy's variables passed over in the
// order they would have been made; the world looked up as it would have
// been for the DBREF, which the writers look up again for the result.
bool GeoMethodFrame::unpack_unmade(std::span<const int32_t> tokens) {
    for (int32_t i = 0; i < count_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const ZEKVariable* variable = zek_current_store().variableOfToken(tokens[at]);
        if (!zek_pass_over_variables(copy_counts_[at])) return false;
        in_place_[at] = variable->resolve()->token();
    }
    std::array<int32_t, 2> world{};
    MDENCO("/*", world);
    return true;
}

int32_t GeoMethodFrame::copy(int32_t i) const {
    if (i < 0 || i >= count_) return 0;
    if (i < kMostInPlace && in_place_[static_cast<std::size_t>(i)] != 0) return in_place_[static_cast<std::size_t>(i)];
    return ZEKGET(array_, i);
}

int32_t GeoMethodFrame::fail(int32_t number) const {
    geo_raise_error(2, number, true);
    return result_;
}

}  // namespace krv
