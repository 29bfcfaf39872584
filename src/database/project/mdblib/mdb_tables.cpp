#include "database/project/mdblib/mdb_tables.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"

namespace krv {

namespace {

constexpr int32_t kMostKeys = 20;
constexpr int32_t kValueRoom = 64;

// Where GTTBLM goes on: the search in progress (0 is a valid token, hence
// the flag) and the MDB position it runs in (0: none).
struct ReferenceSearch {
    bool active = false;
    int32_t token = 0;
    int32_t position = 0;
};
ReferenceSearch& reference_search() {
    static ReferenceSearch search;
    return search;
}

void end_search(ReferenceSearch& search) {
    if (search.active) {
        DSREND(search.token);
        db_clear_error();
    }
    search = ReferenceSearch{};
}

// After a failed next-row call: the end of the table has freed the token
// already, any other failure leaves it to be freed here.
void end_row_search(int32_t code, int32_t token) {
    if (code == kNoFurtherElement) return;
    DSREND(token);
    db_clear_error();
}

}  // namespace

void GTTBLM(bool restart, int32_t attribute, int32_t type, std::span<const int32_t, 2> key,
            std::span<int32_t, 2> entry, int32_t& status) {
    status = 1;
    ReferenceSearch& search = reference_search();
    if (restart || search.position == 0) {
        end_search(search);
        search.position = mdb_usable_from(1, 1, type);
    }
    while (search.position != 0) {
        if (!search.active) {
            DFTSRC(MDBINO(search.position), attribute, key, search.token);
            search.active = db_last_error() == 0;
            db_clear_error();
        }
        while (search.active) {
            std::array<int32_t, 2> row_key{};
            std::array<int32_t, 2> row_entry{};
            std::array<int32_t, kValueRoom> values{};
            int32_t value_count = kValueRoom;
            DFTNXT(search.token, row_key, row_entry, values, value_count);
            if (const int32_t code = db_last_error(); code != 0) {
                db_clear_error();
                search.active = false;
                end_row_search(code, search.token);
                break;
            }
            if (row_key[0] == key[0] && row_key[1] == key[1]) {
                entry[0] = row_entry[0];
                entry[1] = row_entry[1];
                status = 0;
                return;
            }
        }
        search.position = mdb_usable_from(search.position + 1, 1, type);
    }
    end_search(search);
}

void GTTBL1(int32_t attribute, int32_t type, std::span<const int32_t> key, int32_t key_count,
            std::span<int32_t, 2> entry, int32_t& status) {
    status = 1;
    const int32_t given = std::clamp(key_count, 0, std::min(kMostKeys, static_cast<int32_t>(key.size())));
    const std::span<const int32_t> wanted = key.first(static_cast<std::size_t>(given));
    for (int32_t at = mdb_usable_from(1, 1, type); at != 0; at = mdb_usable_from(at + 1, 1, type)) {
        int32_t token = 0;
        DITSRC(MDBINO(at), attribute, wanted, given, token);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        for (;;) {
            std::array<int32_t, kMostKeys> keys{};
            int32_t count = kMostKeys;
            std::array<int32_t, 2> reference{};
            int32_t number = 0;
            std::array<int32_t, kValueRoom> values{};
            int32_t value_count = kValueRoom;
            DITNXT(token, keys, count, reference, number, values, value_count);
            if (const int32_t code = db_last_error(); code != 0) {
                db_clear_error();
                end_row_search(code, token);
                break;
            }
            const int32_t longer = std::max(count, given);
            bool equal = true;
            for (int32_t i = 0; i < longer && equal; ++i) {
                const int32_t mine = i < given ? wanted[static_cast<std::size_t>(i)] : 0;
                const int32_t theirs = i < count ? keys[static_cast<std::size_t>(i)] : 0;
                equal = mine == theirs;
            }
            if (equal) {
                DSREND(token);
                db_clear_error();
                entry[0] = reference[0];
                entry[1] = reference[1];
                status = 0;
                return;
            }
        }
    }
}

}  // namespace krv
