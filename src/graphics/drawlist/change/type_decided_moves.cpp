#include "graphics/drawlist/change/type_decided_moves.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "graphics/drawlist/drawlist_name_codes.h"

namespace krv {
namespace {

using namespace drawlist_names;

// Room for every type above a type; a list that does not fit decides nothing.
constexpr std::size_t kOwnerTypeRoom = 200;

struct DecidedMoves {
    bool on = true;
    uint64_t openings = 0;
    uint64_t every_raises = 0;
    uint32_t dictionary = 0;
    // By the database the definitions were read in and the type.
    std::map<std::pair<int32_t, int32_t>, TypeDecidedMove> kept;
};

DecidedMoves& decided_moves() {
    static DecidedMoves memo;
    return memo;
}

// The types that may own an element of the type, at the first level or at
// any; false when the definitions cannot give them all.
bool owner_types(int32_t type, bool every_level, std::array<int32_t, kOwnerTypeRoom>& types, int32_t& count) {
    const std::array<int32_t, 1> given{type};
    int32_t status = 0;
    count = static_cast<int32_t>(types.size());
    GTHLIS(kDbOwnerAttribute, given, 1, every_level, types, count, status);
    db_clear_error();
    return status == 0 && count >= 0;
}

bool climb_finds_nothing(int32_t type) {
    return type != kStructureType && !is_one_of(kShapeOwnerTypes, type);
}

TypeDecidedMove decide(int32_t type) {
    TypeDecidedMove move;
    // Negative primitives, outlines, points and spines take steps through
    // their owners or the stack.
    if (INCOMP(type) > 0 || is_one_of(kOutlineMemberTypes, type) || LPOINT(type) || type == kSpineType ||
        !climb_finds_nothing(type)) {
        return move;
    }
    std::array<int32_t, kOwnerTypeRoom> above{};
    int32_t count = 0;
    if (!owner_types(type, true, above, count)) return move;
    const auto all = std::span<const int32_t>(above).first(static_cast<std::size_t>(count));
    // A chain the definitions follow to the world, through no structure and
    // no shape owner.
    if (std::find(all.begin(), all.end(), kWorldType) == all.end()) return move;
    if (!std::all_of(all.begin(), all.end(), climb_finds_nothing)) return move;
    std::array<int32_t, kOwnerTypeRoom> first{};
    if (!owner_types(type, false, first, count)) return move;
    const std::optional<bool> top =
        list_top_of_type(type, std::span<const int32_t>(first).first(static_cast<std::size_t>(count)));
    if (!top) return move;
    move.decided = true;
    move.list_top = *top;
    move.holes_walked = IECOMP(type) > 0 || type == kNegativeOwnerType;
    return move;
}

}  // namespace

TypeDecidedMove type_decided_move(int32_t type) {
    DecidedMoves& memo = decided_moves();
    if (!memo.on || db_memos_hidden_by_trace()) return {};
    if (memo.openings != db_openings() || memo.every_raises != db_every_change_raises() ||
        memo.dictionary != attlib_memo_view().generation) {
        memo.kept.clear();
        memo.openings = db_openings();
        memo.every_raises = db_every_change_raises();
        memo.dictionary = attlib_memo_view().generation;
    }
    int32_t dbno = -1;
    DGETNO(dbno);
    db_clear_error();
    const std::pair<int32_t, int32_t> key{dbno, type};
    const auto found = memo.kept.find(key);
    if (found != memo.kept.end()) return found->second;
    const TypeDecidedMove move = decide(type);
    memo.kept.emplace(key, move);
    return move;
}

void set_type_decided_moves(bool on) {
    decided_moves().on = on;
    decided_moves().kept.clear();
}

}  // namespace krv
