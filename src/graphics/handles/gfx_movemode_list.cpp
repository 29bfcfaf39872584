/*
 * Stores clones of the added modes in a map keyed by id, so the caller's mode may go away after
 * add(). Look-ups hand out pointers to those clones, which the list goes on owning.
 */
#include "graphics/handles/gfx_movemode_list.h"

#include "graphics/managers/gfx_trace.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

GFX_MovemodeList::GFX_MovemodeList() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_MovemodeList::GFX_MovemodeList");
}

GFX_MovemodeList::~GFX_MovemodeList() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_MovemodeList::~GFX_MovemodeList");
}

bool GFX_MovemodeList::add(const GFX_Movemode& mode) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_MovemodeList::add");
    if (contains(mode.id())) return false;
    // size() is read before the insertion, so the first mode gets index 0. After adding three and
    // removing the first, the next gets 2, the same as the third.
    entries_.emplace(mode.id(), Entry{mode.clone(), size()});
    return true;
}

bool GFX_MovemodeList::remove(const GFX_Movemode& mode) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_MovemodeList::remove");
    return entries_.erase(mode.id()) != 0;
}

void GFX_MovemodeList::clear() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_MovemodeList::clear");
    entries_.clear();
}

// The pointer stays good while other modes are added, until this entry is removed or the list is
// cleared.
const GFX_Movemode* GFX_MovemodeList::find(int32_t id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.mode.get();
}

int32_t GFX_MovemodeList::indexOf(int32_t id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? -1 : it->second.index;
}

void GFX_MovemodeList::print(std::ostream& out) const {
    out << "GFX_MovemodeList:\n";
    out << "number of modes - " << size() << '\n';
    for (const auto& [id, entry] : entries_) {
        out << id << " :- ";
        entry.mode->print(out);
        out << '\n';
    }
}

}  // namespace krv
