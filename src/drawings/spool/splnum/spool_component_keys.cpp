/*
 * Works out the end codes of a component from its base symbol key and from the connection codes at
 * its p-points. component_end_codes does the work, and SPLSKE fills a SpoolSymbolKey from its
 * result after checking the element type. Both read the database's current element, so the caller
 * must be positioned on the component first.
 */
#include "drawings/spool/splnum/spool_component_keys.h"

#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/spool/spool_keys.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {


// Folds 0 and the second spelling of "none" into one code, so later comparisons need only kNone.
int32_t read_none(int32_t code) {
    return code == 0 || code == spool_names::kAlternativeNone ? spool_names::kNone : code;
}

// A p-point number below 1 is not a failure: read stays true. Only a nonzero PPOINT status makes
// it false, and the kernel error is cleared either way.
int32_t connection_at(int32_t ppoint, bool& read) {
    read = true;
    if (ppoint < 1) return spool_names::kNone;
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(ppoint, position, direction, bore, connection, 0, status);
    db_clear_error();
    read = status == 0;
    return read ? read_none(connection) : spool_names::kNone;
}

}  // namespace

void component_end_codes(int32_t arrive, int32_t leave, ComponentEndCodes& codes) {
    codes = ComponentEndCodes{};
    std::array<int32_t, 2> element{};
    DGETF(spool_names::kOwnReference, element);
    db_clear_error();
    std::array<int32_t, 4> key{};
    std::array<int32_t, 4> base{};
    GETKEY(element, key);
    GETSKE(key, base);
    std::string text;
    for (const int32_t c : base) text.push_back(static_cast<char>(c));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    // A blank key leaves the default base_key in place.
    if (!text.empty()) codes.base_key = text;
    codes.end_code = spool_names::kNone;
    if (codes.base_key.size() >= 3) {
        // Takes up to four characters from the third on: "XXFL" gives "FL" and "XXFLAB12" gives
        // "FLAB".
        const std::string_view end = std::string_view(codes.base_key).substr(2, 4);
        const int32_t code = pack_name(end);
        if (code != kNoNameCode) codes.end_code = read_none(code);
    }
    bool read = true;
    codes.arrive_connection = connection_at(arrive, read);
    if (!read) codes.unread_ppoint = arrive;
    codes.leave_connection = connection_at(leave, read);
    // When neither p-point can be read, the arrive one is reported.
    if (!read && codes.unread_ppoint == 0) codes.unread_ppoint = leave;
}

void SPLSKE(SpoolSymbolKey& key) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLSKE");
    int32_t type = 0;
    DGETI(spool_names::kElementType, type);
    key.found = db_last_error() == 0 && IPCOMP(type) != 0;
    db_clear_error();
    if (!key.found) return;
    ComponentEndCodes codes;
    // key.element and key.second serve as the arrive and leave p-point numbers. An unreadable
    // p-point is not passed on and shows only as the none code.
    component_end_codes(key.element, key.second, codes);
    key.text = codes.base_key;
    key.codes = {codes.end_code, codes.arrive_connection, codes.leave_connection};
}

}  // namespace krv
