/*
 * Holds a single index in first_ and allocates a vector only when a second arrives. In first_, -1
 * with no vector means empty, 0 or more is the sole index, and -2 says the indices are in more_.
 * Indices must therefore not be negative.
 */
#include "geometry/planar/d2_index_list.h"

#include <utility>

D2_IndexList::D2_IndexList(const D2_IndexList& other)
    : first_(other.first_), more_(other.more_ ? std::make_unique<std::vector<int>>(*other.more_) : nullptr) {}

D2_IndexList& D2_IndexList::operator=(const D2_IndexList& other) {
    if (this != &other) {
        // Copying first means a failed allocation leaves this list as it was.
        D2_IndexList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void D2_IndexList::add(int index) {
    if (first_ == -1 && !more_) {
        first_ = index;
        return;
    }
    if (!more_) {
        more_ = std::make_unique<std::vector<int>>();
        more_->reserve(4);
        // The first index moves in ahead of the new one to keep the order: adding 7 then 9 gives
        // {7, 9}.
        more_->push_back(first_);
        first_ = -2;
    }
    more_->push_back(index);
}

int D2_IndexList::size() const {
    if (first_ >= 0) {
        return 1;
    }
    return more_ ? static_cast<int>(more_->size()) : 0;
}

// The position is not checked, and is ignored while there is no vector.
int D2_IndexList::at(int i) const { return more_ ? (*more_)[static_cast<std::size_t>(i)] : first_; }

void D2_IndexList::swap(int i, int j) {
    if (first_ == -2) {
        std::swap((*more_)[static_cast<std::size_t>(i)], (*more_)[static_cast<std::size_t>(j)]);
    }
}

void D2_IndexList::appendTo(std::vector<int>& out) const {
    if (first_ >= 0) {
        out.push_back(first_);
    } else if (more_) {
        out.insert(out.end(), more_->begin(), more_->end());
    }
}
