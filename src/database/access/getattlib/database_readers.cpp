// The stored values of the current element's attribute, read from the kernel
// in the form it holds them.
#include "database/access/getattlib/database_readers.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kOtherForm = 17;      // the kernel holds the attribute in the other form
constexpr int32_t kTooSmall = 23;       // the values do not fit the room given
constexpr int32_t kPastLastRow = 534;   // no such row of a table
constexpr int32_t kNegatedIntegers = 20;  // ITYP of integers kept under the negated code
constexpr int32_t kTableKeyRoom = 1;
constexpr int32_t kTableDataRoom = 64;

int32_t room(std::size_t size) { return static_cast<int32_t>(std::min<std::size_t>(size, INT32_MAX)); }

// The kernel error left by a read, cleared, as the reader's outcome.
void finish(bool& found, int32_t& status, int32_t& count) {
    const int32_t error = db_last_error();
    if (error == 0) return;
    found = false;
    count = 0;
    if (error == kTooSmall) status = getter_status::too_small;
    db_clear_error();
}

// The single read when SIZE is 1, the array read otherwise; the other one
// when the kernel holds the attribute in the other form. Answers whether both
// forms were refused that way.
template <typename Single, typename Array>
bool read_either(int32_t attribute, int32_t& count, bool& found, int32_t& status, Single single, Array array) {
    found = true;
    status = 0;
    count = 0;
    int32_t size = 0;
    status = attribute_integer(attribute, getter_property::size, size);
    if (status != 0) {
        found = false;
        return false;
    }
    bool other = false;
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        if ((size == 1) == (attempt == 0)) {
            single();
            if (db_last_error() == 0) count = 1;
        } else {
            array(count);
        }
        if (db_last_error() != kOtherForm) return false;
        db_clear_error();
        other = attempt == 1;
    }
    return other;
}

// The integer array kept under the negated code of an ITYP 20 attribute;
// four words are completed with a fifth 0.
bool negated_integers(int32_t attribute, std::span<int32_t> values, int32_t& count) {
    int32_t kind = 0;
    if (attribute_integer(attribute, getter_property::integer_type, kind) != 0 || kind != kNegatedIntegers) {
        return false;
    }
    count = room(values.size());
    DGETIA(-attribute, values, count);
    if (db_last_error() != 0 || count < 1) {
        db_clear_error();
        count = 0;
        return false;
    }
    if (count == 4 && values.size() > 4) {
        values[4] = 0;
        count = 5;
    }
    return true;
}

// The first value of an integer table.
void first_table_value(int32_t attribute, std::span<int32_t> values, int32_t& count, int32_t& status) {
    std::array<int32_t, kTableKeyRoom> key{};
    std::array<int32_t, kTableDataRoom> data{};
    int32_t key_count = kTableKeyRoom;
    int32_t data_count = kTableDataRoom;
    DGETIT(attribute, 1, key, key_count, data, data_count);
    if (db_last_error() == kPastLastRow) {
        db_clear_error();
        status = getter_status::no_value;
        return;
    }
    if (db_last_error() == 0 && key_count >= 1 && !values.empty()) {
        values[0] = key[0];
        count = 1;
    }
}

}  // namespace

void GATRRF(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRRF");
    read_either(
        attribute, count, found, status, [&] { DGETF(attribute, values.first<2>()); },
        [&](int32_t& n) {
            n = room(values.size() / 2);
            DGETFA(attribute, values, n);
        });
    finish(found, status, count);
}

void GATRLG(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRLG");
    read_either(
        attribute, count, found, status, [&] { DGETL(attribute, values[0]); },
        [&](int32_t& n) {
            n = room(values.size());
            DGETLA(attribute, values, n);
        });
    finish(found, status, count);
}

void GATRRE(int32_t attribute, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRRE");
    read_either(
        attribute, count, found, status, [&] { DGETR(attribute, values[0]); },
        [&](int32_t& n) {
            n = room(values.size());
            DGETRA(attribute, values, n);
        });
    finish(found, status, count);
}

void GATRIN(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRIN");
    found = true;
    status = 0;
    count = 0;
    if (negated_integers(attribute, values, count)) return;
    const bool neither = read_either(
        attribute, count, found, status, [&] { DGETI(attribute, values[0]); },
        [&](int32_t& n) {
            n = room(values.size());
            DGETIA(attribute, values, n);
        });
    if (neither) {
        first_table_value(attribute, values, count, status);
        if (status != 0) found = false;
    }
    finish(found, status, count);
}

void GATRWD(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRWD");
    read_either(
        attribute, count, found, status, [&] { DGETI(attribute, values[0]); },
        [&](int32_t& n) {
            n = room(values.size());
            DGETIA(attribute, values, n);
        });
    finish(found, status, count);
}

void GATRTX(int32_t attribute, std::span<int32_t> text, int32_t& length, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRTX");
    found = true;
    status = 0;
    length = room(text.size());
    DGETA(attribute, text, length);
    if (db_last_error() == kOtherForm) {
        // Names are kept in the kernel's name table, not as plain texts.
        db_clear_error();
        length = room(text.size());
        DGTNTA(attribute, text, length);
    }
    finish(found, status, length);
}

}  // namespace krv
