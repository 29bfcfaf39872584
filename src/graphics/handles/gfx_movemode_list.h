#pragma once
// The move modes a handle offers, one pickable part of its drawing each, kept
// in id order. Each entry remembers its insertion index, the tie-break of a
// pick that hits several parts: the mode added first wins. Indexes are not
// renumbered after a removal, so two entries can share one; look-ups go by
// id only. Implemented in gfx_movemode_list.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>

#include "graphics/handles/gfx_movemode.h"

namespace krv {

class GFX_MovemodeList {
public:
    GFX_MovemodeList();
    ~GFX_MovemodeList();
    GFX_MovemodeList(const GFX_MovemodeList&) = delete;
    GFX_MovemodeList& operator=(const GFX_MovemodeList&) = delete;

    // False when a mode with its id is there already; else stores a copy
    // with the next insertion index (the size).
    bool add(const GFX_Movemode& mode);
    // False when no entry has its id.
    bool remove(const GFX_Movemode& mode);
    void clear();
    // The stored copy, or null.
    const GFX_Movemode* find(int32_t id) const;
    bool contains(int32_t id) const { return entries_.count(id) != 0; }
    bool contains(const GFX_Movemode& mode) const { return contains(mode.id()); }
    // The insertion index, or -1.
    int32_t indexOf(int32_t id) const;
    int32_t indexOf(const GFX_Movemode& mode) const { return indexOf(mode.id()); }
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    void print(std::ostream& out) const;

    // In id order, for the handles that draw one part per mode.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [id, entry] : entries_) visit(*entry.mode, entry.index);
    }

private:
    struct Entry {
        std::unique_ptr<GFX_Movemode> mode;
        int32_t index;
    };
    std::map<int32_t, Entry> entries_;
};

}  // namespace krv
