/*
 * Keeps a lone index in state_ itself, where a value of 0 or more is the entry and the two
 * negative constants mark an empty list or one whose entries are all in the vector.
 */
#include "geometry/modeller/gm_index_list.h"

#include "geometry/modeller/gm_messages.h"
#include "support/narrow.h"

namespace {
constexpr const char* kIndexListSource = "GM_SetOp";
}

void GM_IndexList::add(int32_t v) {
    if (v < 0) gm_internal_fault(kIndexListSource, 37);
    if (state_ == kEmpty && v >= 0) {
        state_ = v;
        return;
    }
    // add(5) then add(7) takes state_ from -1 to 5, then to -2 with 5 and 7 in the vector, in
    // order of arrival.
    if (state_ != kSeveral) {
        entries_ = std::make_unique<std::vector<int32_t>>();
        if (state_ != kEmpty) entries_->push_back(state_);
        state_ = kSeveral;
    }
    entries_->push_back(v);
}

int32_t GM_IndexList::count() const {
    if (state_ == kEmpty) return 0;
    if (state_ == kSeveral) return krv::narrow<int32_t>(entries_->size());
    return 1;
}

int32_t GM_IndexList::single() const {
    if (state_ >= 0) return state_;
    // A vector of one entry arises when the first index added was negative.
    if (state_ == kSeveral && entries_->size() == 1) return entries_->front();
    gm_internal_fault(kIndexListSource, 55);
    return -1;
}

void GM_IndexList::copyOut(std::vector<int32_t>& out) const {
    out.clear();
    if (state_ == kSeveral) {
        out.assign(entries_->begin(), entries_->end());
        return;
    }
    gm_internal_fault(kIndexListSource, 56);
    if (state_ >= 0) out.push_back(state_);
}

void GM_IndexList::clear() {
    entries_.reset();
    state_ = kEmpty;
}
