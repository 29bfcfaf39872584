// The end set keeps its ends in insertion order and finds them through ten
// buckets by the component's identity, built again on the first look-up
// after a change that moved positions, so that filling a set costs no
// hashing.
#include <cstdlib>
#include <utility>

#include "drawings/spool/engine/spool_item_end.h"

namespace {

std::size_t end_bucket(const SpoolItemEnd& end, int32_t bucket_count) {
    const int32_t identity = end.item().isValid() ? end.item().identity() : 0;
    return static_cast<std::size_t>(std::abs(static_cast<int64_t>(identity)) % bucket_count);
}

}  // namespace

SpoolItemEndSet::SpoolItemEndSet() = default;

SpoolItemEndSet::SpoolItemEndSet(const SpoolItemEndSet& other)
    : ends_(other.ends_), bucket_count_(other.bucket_count_), index_stale_(true) {}

SpoolItemEndSet& SpoolItemEndSet::operator=(const SpoolItemEndSet& other) {
    if (this != &other) {
        ends_ = other.ends_;
        bucket_count_ = other.bucket_count_;
        buckets_.clear();
        index_stale_ = true;
    }
    return *this;
}

void SpoolItemEndSet::insert(const SpoolItemEnd& end) {
    ends_.push_back(end);
    if (!index_stale_) buckets_[end_bucket(end, bucket_count_)].push_back(ends_.size() - 1);
}

bool SpoolItemEndSet::contains(const SpoolItemEnd& end) const {
    if (index_stale_) rebuildIndex();
    for (const std::size_t position : buckets_[end_bucket(end, bucket_count_)]) {
        if (ends_[position] == end) return true;
    }
    return false;
}

void SpoolItemEndSet::erase(std::size_t position) {
    if (position >= ends_.size()) return;
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(position));
    // Every later end moved down one place.
    index_stale_ = true;
}

void SpoolItemEndSet::clear() {
    ends_.clear();
    buckets_.clear();
    index_stale_ = true;
}

void SpoolItemEndSet::swap(SpoolItemEndSet& other) noexcept {
    std::swap(buckets_, other.buckets_);
    std::swap(ends_, other.ends_);
    std::swap(bucket_count_, other.bucket_count_);
    std::swap(index_stale_, other.index_stale_);
}

void SpoolItemEndSet::rebuildIndex() const {
    buckets_.assign(static_cast<std::size_t>(bucket_count_), {});
    for (std::size_t position = 0; position < ends_.size(); ++position) {
        buckets_[end_bucket(ends_[position], bucket_count_)].push_back(position);
    }
    index_stale_ = false;
}
