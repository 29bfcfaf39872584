#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/memory/member_walk.h"
#include "system/memory/memory_areas.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmlib/member_walk_setting.h"

namespace krv {
namespace {

bool walk_in_place = true;

bool of_kind(int32_t element, int32_t kind) { return kind == 0 || HQTYPE(element) == kind; }

// One step of a member walk: the first member of the kind after the last
// one returned (or the first of all when the walk starts), whatever else
// the caller asks of it, which is handed the member and a view of it.
template <typename Accept>
void next_member(int32_t parent, bool& flag, int32_t& member, Accept accept) {
    const bool starting = !flag;
    const int32_t from = starting ? parent : member;
    if (walk_in_place) {
        int32_t found = 0;
        if (from != 0) {
            for (KestroMemberWalk walk(from, starting); walk.live(); walk.next()) {
                if (accept(walk.handle(), walk.view())) {
                    found = walk.handle();
                    break;
                }
            }
        }
        member = found;
        flag = found != 0;
        return;
    }
    int32_t candidate = 0;
    bool found = false;
    if (starting) {
        found = HQEXST(parent) && HQTREE(parent, forms_tree::kFirstChild, candidate);
    } else if (member != 0 && HQEXST(member)) {
        found = HQTREE(member, forms_tree::kNextSibling, candidate);
    }
    while (found && !accept(candidate, kestro_view(candidate)))
        found = HQTREE(candidate, forms_tree::kNextSibling, candidate);
    member = found ? candidate : 0;
    flag = found;
}

}  // namespace

void forms_set_member_walk_in_place(bool on) { walk_in_place = on; }

void FZNXMB(int32_t parent, int32_t kind, bool& flag, int32_t& member) {
    next_member(parent, flag, member, [kind](int32_t, const KestroElementView& view) {
        return kind == 0 || view.type() == kind;
    });
}

void FZNXMA(int32_t parent, int32_t kind, int32_t value, int32_t word, bool& flag, int32_t& member) {
    next_member(parent, flag, member, [&](int32_t e, const KestroElementView&) {
        return of_kind(e, kind) && forms_has_word(e, word) && HGETI1(e, word) == value;
    });
}

int32_t FZMFSR(int32_t parent, int32_t kind, int32_t count, std::string_view text, int32_t string,
               bool& flag, int32_t& member) {
    const int64_t characters = count < 0 ? -static_cast<int64_t>(count) : count;
    const std::string_view wanted = text.substr(0, static_cast<std::size_t>(std::min<int64_t>(characters, static_cast<int64_t>(text.size()))));
    int32_t position = 0;
    // Read in place: a menu of hundreds of fields is searched name by name,
    // and a copy of every name passed would cost more than the comparison.
    next_member(parent, flag, member, [&](int32_t, const KestroElementView& view) {
        if (kind != 0 && view.type() != kind) return false;
        const std::optional<std::string_view> held = view.string(string);
        if (!held) return false;
        const std::string_view stored = *held;
        if (count >= 0) return TXTEQU(stored, wanted) != 0;
        const std::size_t at = stored.find(wanted);
        if (at == std::string::npos) return false;
        position = static_cast<int32_t>(at) + 1;
        return true;
    });
    return count < 0 && flag ? position : 0;
}

void FDLELT(int32_t element, int32_t kind) {
    // Collected first: deleting while walking would cut the sibling chain
    // the walk stands on.
    std::vector<int32_t> members;
    bool flag = false;
    int32_t member = 0;
    for (FZNXMB(element, kind, flag, member); flag; FZNXMB(element, kind, flag, member)) {
        members.push_back(member);
    }
    for (const int32_t m : members) FZDLEL(m);
}

}  // namespace krv
