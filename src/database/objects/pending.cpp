// Stand-ins for what this layer keeps of the project layer's state until that
// part of it is built.
// ---- The element layer's bridges ---------------------------------------------------
// Until the element layer keeps messages of its own: a change since a
// session is the kernel's answer; the dictionary's attributes are its index.
#include <algorithm>

#include "database/dictionary/attlib_tables.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/objects/element_layer_bridges.h"
#include "database/objects/element_layer_message.h"

namespace krv {
namespace {

constexpr int32_t kKernelModule = 6;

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
