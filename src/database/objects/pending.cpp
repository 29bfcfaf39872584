// Stand-ins for what this layer keeps of the project layer's state until that
// part of it is built.
#include "database/objects/write_override.h"
#include "database/project/files/db_db.h"

namespace krv {

// Until overrides are recorded on their own, the overwrite database open for
// writing is the one an override opened.
void DBOVER(int32_t& number) {
    const DB_DB* database = DB_DB::writeableOverwriteDB();
    number = database == nullptr ? 0 : database->number();
}

}  // namespace krv

// ---- Attribute plugs of the object layer -------------------------------------------
// No string or element-list plug is registered until the plug registries of
// the project layer are built.
#include "database/objects/attribute_plugs.h"

namespace krv {

bool OLPTXT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 0;
    return false;
}

bool OLPELS(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            int32_t /*list*/, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
    return false;
}

}  // namespace krv

// ---- The element layer's bridges ---------------------------------------------------
// Until the element layer keeps messages of its own and registers string
// plugs: a change since a session is the kernel's answer; no claim session
// is known; no text pseudo attribute can be set; the dictionary's
// attributes are its index.
#include <algorithm>

#include "database/dictionary/attlib_tables.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/objects/element_layer_bridges.h"

namespace krv {
namespace {

MR_Message& element_layer_message() {
    static MR_Message message;
    return message;
}

constexpr int32_t kKernelModule = 6;
constexpr int32_t kPseudoTextRefused = 383;

}  // namespace

bool ELECHG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status) {
    status = 0;
    const bool changed = DCHELE(element, extract, session, 0, 0);
    const int32_t code = db_last_error();
    if (code == 0) return changed;
    db_clear_error();
    element_layer_message().Reset(kKernelModule, code);
    status = 1;
    return false;
}

int32_t CLMSES(std::span<const int32_t, 2> /*element*/) { return -1; }

bool USTXPS(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t attribute,
            std::span<const int32_t> /*text*/, int32_t /*characters*/) {
    element_layer_message().Reset(41, kPseudoTextRefused);
    element_layer_message().Hash(1, attribute);
    return false;
}

void USERRP() { element_layer_message().OutputError(); }

void ATALIS(int32_t first, std::span<int32_t> codes, int32_t& count) {
    const AttlibFamily& attributes = attlib_tables().attributes;
    const int32_t from = std::max(first, 1) - 1;
    count = 0;
    for (int32_t i = from; i < attributes.index_count && count < static_cast<int32_t>(codes.size()); ++i) {
        codes[static_cast<std::size_t>(count++)] = attributes.index_code[static_cast<std::size_t>(i)];
    }
}

}  // namespace krv

// ---- Primary members ------------------------------------------------------------------
// Every member list is its owner's own until shared member lists are kept.
#include "database/objects/element_membership.h"

namespace krv {

bool PRMMBR(std::span<const int32_t, 2> /*element*/) { return true; }

}  // namespace krv
