#include "database/project/mdblib/mdb_names.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "support/lasting_record.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kTransactionType = 12;
// Room for a name: the name table's longest.
constexpr int32_t kNameRoom = 120;

// Looks the name up in one database's name table; the kernel's error is
// cleared on a miss.
bool read_name_table(int32_t dbno, std::string_view name, std::span<int32_t, 2> reference) {
    if (db_get_name_table_entry(dbno, kNameTable, name, static_cast<int32_t>(name.size()), reference) != 0) {
        return true;
    }
    db_clear_error();
    return false;
}

// The answers of the name tables as last read, found or not, each kept
// while its database's change count stands and no database opened or
// closed: an expression or macro names the same few elements again and
// again, and each look-up walks the table's pages.
struct KeptName {
    uint64_t changes = 0;
    bool found = false;
    std::array<int32_t, 2> reference{};
};

struct NameLookUps {
    bool kept = true;
    uint64_t openings = 0;
    uint64_t every_raises = 0;
    std::map<std::pair<int32_t, std::string>, KeptName, std::less<>> names;
};

// Past this many names the memo starts again, so that it stays small.
constexpr std::size_t kMostKeptNames = 4096;

NameLookUps& name_look_ups() {
    static LastingRecord<NameLookUps> kept;
    return kept.get();
}

struct NameKey {
    int32_t dbno;
    std::string_view name;
};

bool operator<(const std::pair<int32_t, std::string>& a, const NameKey& b) {
    return a.first != b.dbno ? a.first < b.dbno : std::string_view(a.second) < b.name;
}
bool operator<(const NameKey& a, const std::pair<int32_t, std::string>& b) {
    return a.dbno != b.first ? a.dbno < b.first : a.name < std::string_view(b.second);
}

// Looks the name up in one database, from what was kept when the database
// has not changed since; the kernel's error is cleared on a miss.
bool look_up(int32_t dbno, std::string_view name, std::span<int32_t, 2> reference) {
    NameLookUps& memo = name_look_ups();
    if (!memo.kept || db_memos_hidden_by_trace()) return read_name_table(dbno, name, reference);
    if (memo.openings != db_openings() || memo.every_raises != db_every_change_raises() ||
        memo.names.size() >= kMostKeptNames) {
        memo.names.clear();
        memo.openings = db_openings();
        memo.every_raises = db_every_change_raises();
    }
    const uint64_t changes = db_change_count(dbno);
    const auto kept = memo.names.find(NameKey{dbno, name});
    if (kept != memo.names.end() && kept->second.changes == changes) {
        if (kept->second.found) {
            reference[0] = kept->second.reference[0];
            reference[1] = kept->second.reference[1];
        }
        return kept->second.found;
    }
    const bool found = read_name_table(dbno, name, reference);
    KeptName answer{changes, found, {}};
    if (found) answer.reference = {reference[0], reference[1]};
    if (kept != memo.names.end()) {
        kept->second = answer;
    } else {
        memo.names.emplace(std::pair<int32_t, std::string>(dbno, std::string(name)), answer);
    }
    return found;
}


// The world's reference as last found in the default database: the name
// "/*" is looked up there again only once that database has changed.
struct WorldFound {
    bool kept = true;
    int32_t dbno = 0;
    uint64_t changes = 0;
    uint64_t openings = 0;
    std::array<int32_t, 2> reference{};
};

WorldFound& world_found() {
    static LastingRecord<WorldFound> found;
    return found.get();
}

}  // namespace

void set_name_look_ups_kept(bool on) {
    name_look_ups().kept = on;
    name_look_ups().names.clear();
}

void set_world_reference_kept(bool on) {
    world_found().kept = on;
    world_found().dbno = 0;
}

void MDENCO(std::string_view name, std::span<int32_t, 2> reference) {
    const int32_t current = mdb_current_dbno();
    const bool admin = current == kSystemDbno || current == kMultiLocationDbno;
    int32_t excluded = 0;
    if (!(name == "/*" && !admin)) {
        if (current != 0 && look_up(current, name, reference)) {
            KERSET(0);
            return;
        }
        std::vector<int32_t> others;
        if (current == kSystemDbno) others = {kMultiLocationDbno};
        if (current == kMultiLocationDbno) others = {kSystemDbno};
        if (!admin && current != 0 && mdb_current_type() == kTransactionType) others = {kMultiLocationDbno, kSystemDbno};
        for (const int32_t other : others) {
            if (look_up(other, name, reference)) {
                KERSET(0);
                return;
            }
        }
        excluded = current;
    }

    int32_t tried = 0;
    const int32_t preferred = MDBDFT() == 0 ? 0 : mdb_usable_from(1, 1, MDBDFT());
    if (preferred != 0 && MDBINO(preferred) != excluded) {
        tried = MDBINO(preferred);
        const bool world = name == "/*" && world_found().kept && !db_memos_hidden_by_trace();
        WorldFound& found = world_found();
        if (world && found.dbno == tried && found.changes == db_change_count(tried) &&
            found.openings == db_openings()) {
            reference[0] = found.reference[0];
            reference[1] = found.reference[1];
            KERSET(0);
            return;
        }
        if (look_up(tried, name, reference)) {
            if (world) {
                found.dbno = tried;
                found.changes = db_change_count(tried);
                found.openings = db_openings();
                found.reference = {reference[0], reference[1]};
            }
            KERSET(0);
            return;
        }
    }
    for (int32_t position = 1; position <= MDBNDB(); ++position) {
        const int32_t type = MDBITY(position);
        const int32_t dbno = MDBINO(position);
        if (type == kSystemDbType || type == kPlurionDbType || !mdb_position_usable(position) || dbno == tried ||
            dbno == excluded) {
            continue;
        }
        if (look_up(dbno, name, reference)) {
            KERSET(0);
            return;
        }
    }
    set_kernel_error(kNameNotFound);
}

void MDDECO(std::span<const int32_t, 2> reference, std::string& name) {
    name.clear();
    std::array<int32_t, kNameRoom + 1> counted{};
    DDECOD(reference, counted, kNameRoom);
    const int32_t failure = KERGET();
    if (failure != 0) {
        set_kernel_error(failure);
        return;
    }
    for (int32_t i = 1; i <= counted[0]; ++i) name += static_cast<char>(counted[static_cast<std::size_t>(i)]);
}

}  // namespace krv
