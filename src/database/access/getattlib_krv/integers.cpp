// The integers of modelling elements: p-point lists and their lengths, a
// number of the catalogue geometry set's member of a kind, the rows of the
// spatial-map table and stored numbers that answer -1 when unset. Found is
// whether the status is 0.
#include <algorithm>
#include <array>

#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/delegated_rows.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace integer_rows {

using namespace modelling_rows;

constexpr std::array<int32_t, 4> kPpointLists{kElementRoles.catalogue_list, kElementRoles.catalogue_visible_list,
                                              kElementRoles.own_list, kElementRoles.own_visible_list};
// The lengths of the catalogue's and the element's own lists.
constexpr std::array<int32_t, 2> kPpointCounts{name_code("NPPL"), name_code("NDPPL")};
// Runs parallel to kPpointCounts: NPPL at place 0 counts the catalogue's list and NDPPL at place 1
// the element's own. A change of order in one array needs the same change in the other.
constexpr std::array<int32_t, 2> kCountedLists{kElementRoles.catalogue_list, kElementRoles.own_list};
constexpr int32_t kMemberNumber = name_code("GMNUM");
// The place plus 1 is the row of the spatial-map table, here and in kMapKeys: MAPRA and MAPKA read
// row 1, MAPRB and MAPKB row 2.
constexpr std::array<int32_t, 2> kMapRows{name_code("MAPRA"), name_code("MAPRB")};
constexpr std::array<int32_t, 2> kMapKeys{name_code("MAPKA"), name_code("MAPKB")};
constexpr int32_t kMapTable = name_code("SPAMAP");
constexpr int32_t kUnsetAnswer = name_code("INUM");
constexpr int32_t kUnsetKernelCode = 18;

constexpr int32_t kMapDataWords = 7;
// Seven data words, the key, and the level, axis and value unpacked from it: 7 + 1 + 3 = 11.
constexpr int32_t kMapRowValues = 11;

// The count, found and status are references to KRVPIN's own outputs, so a row answers the caller
// directly by writing them. A request must not outlive that call.
struct IntegerRequest {
    GetterElement element;
    int32_t type;
    int32_t attribute;
    int32_t qualifier;
    std::span<int32_t> values;
    int32_t& count;
    bool& found;
    int32_t& status;
};

// Called before a row writes its first value. A span shorter than count ends the row with
// too_small and leaves the values untouched.
bool integer_room(IntegerRequest& request, int32_t count) {
    if (static_cast<std::size_t>(count) <= request.values.size()) return true;
    pseudo_fail(getter_status::too_small, request.found, request.status);
    return false;
}

void ppoint_list_row(IntegerRequest& request, int32_t list_code) {
    GTPPLS(request.type, list_code, request.values, request.count, request.status);
    if (request.status != 0) request.found = false;
}

// GTPPLS delivers the list itself, so the whole list is read into a local buffer and only its
// length is passed on. A list of 5 entries answers with the single value 5 and count 1; the caller
// needs room for one value, not for the list.
void ppoint_count_row(IntegerRequest& request, int32_t list_code) {
    if (!integer_room(request, 1)) return;
    std::array<int32_t, kGetterIntegerRoom> list{};
    int32_t listed = 0;
    GTPPLS(request.type, list_code, list, listed, request.status);
    if (request.status != 0) {
        request.found = false;
        return;
    }
    request.values[0] = listed;
    request.count = 1;
}

// The number is read from whichever element is current, so the order matters: CSTCT2 and GATGOP
// have to move to the member the qualifier asks for before stored_integer runs. The frame is
// opened ahead of both moves. GATGOP's code is passed on as the status, while a member without a
// stored number gives no_value.
void member_number_row(IntegerRequest& request) {
    if (!integer_room(request, 1)) return;
    const GetterFrame frame;
    CSTCT2(request.element, request.type);
    int32_t reached = 0;
    GATGOP(request.type, request.qualifier, reached);
    if (reached != 0) {
        pseudo_fail(reached, request.found, request.status);
        return;
    }
    int32_t number = 0;
    if (!stored_integer(kNumberAttribute, number)) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    request.values[0] = number;
    request.count = 1;
}

// Row 1 or 2 of the spatial-map table: seven data words and the key.
bool map_row(int32_t row, std::array<int32_t, kMapDataWords + 1>& words) {
    std::array<int32_t, 1> key{};
    int32_t key_count = 1;
    std::array<int32_t, kMapDataWords> data{};
    int32_t data_count = kMapDataWords;
    DGETIT(kMapTable, row, key, key_count, data, data_count);
    // A key of 0 or below packs no axis slot and level.
    const bool read = db_last_error() == 0 && key_count == 1 && key[0] > 0;
    db_clear_error();
    if (!read) return false;
    std::copy(data.begin(), data.end(), words.begin());
    words[kMapDataWords] = key[0];
    return true;
}

// All eleven values are zeroed and count is set before the table is read, so a row that cannot be
// read still leaves eleven zeros and count 11 beside the status no_value. With too little room
// nothing is written and count stays 0.
void map_row_row(IntegerRequest& request, int32_t row) {
    if (!integer_room(request, kMapRowValues)) return;
    std::fill_n(request.values.begin(), kMapRowValues, 0);
    request.count = kMapRowValues;
    std::array<int32_t, kMapDataWords + 1> words{};
    if (!map_row(row, words)) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    std::copy(words.begin(), words.end(), request.values.begin());
    int32_t level = 0;
    int32_t axis = 0;
    int32_t value = 0;
    // The finished row holds the data words at places 0 to 6, the key at 7, the level at 8, the
    // axis at 9 and the value at 10.
    MAPKY3(words[kMapDataWords], level, axis, value);
    request.values[kMapDataWords + 1] = level;
    request.values[kMapDataWords + 2] = axis;
    request.values[kMapDataWords + 3] = value;
}

// Goes through the same map_row as the full row, so a key of 0 or below is answered with no_value
// here too, never as a value.
void map_key_row(IntegerRequest& request, int32_t row) {
    if (!integer_room(request, 1)) return;
    std::array<int32_t, kMapDataWords + 1> words{};
    if (!map_row(row, words)) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    request.values[0] = words[kMapDataWords];
    request.count = 1;
}

void unset_answer_row(IntegerRequest& request) {
    if (!integer_room(request, 1)) return;
    int32_t value = 0;
    DGETI(request.attribute, value);
    const int32_t error = db_last_error();
    db_clear_error();
    // Only this kernel code counts as unset and becomes an answer: a stored 5 gives 5, code 18
    // gives -1 with status 0, and another error gives no_value. The error is copied before the
    // clearing because the test comes after it.
    if (error == kUnsetKernelCode) {
        value = -1;
    } else if (error != 0) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    request.values[0] = value;
    request.count = 1;
}

// True means that a row took the attribute, even when that row ended with a status. Only false
// sends KRVPIN on to the delegated rows, so a failure here is not tried a second time there.
bool answer_integer(IntegerRequest& request) {
    const int32_t a = request.attribute;
    if (serves(kPpointLists, a)) {
        ppoint_list_row(request, a);
    } else if (serves(kPpointCounts, a)) {
        ppoint_count_row(request, kCountedLists[static_cast<std::size_t>(index_of(kPpointCounts, a))]);
    } else if (a == kMemberNumber) {
        member_number_row(request);
    } else if (serves(kMapRows, a)) {
        map_row_row(request, index_of(kMapRows, a) + 1);
    } else if (serves(kMapKeys, a)) {
        map_key_row(request, index_of(kMapKeys, a) + 1);
    } else if (a == kUnsetAnswer) {
        unset_answer_row(request);
    } else {
        return false;
    }
    return true;
}

}  // namespace integer_rows

void KRVPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPIN");
    found = true;
    status = 0;
    count = 0;
    // The outputs are set first because the request only binds references to them; a row that
    // succeeds therefore leaves found true and status 0 without writing either.
    integer_rows::IntegerRequest request{element, type, attribute, qualifier, values, count, found, status};
    if (!integer_rows::answer_integer(request) &&
        !modelling_rows::delegated_integer_rows(element, type, attribute, qualifier, values, count, status)) {
        pseudo_not_served(found, status);
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
