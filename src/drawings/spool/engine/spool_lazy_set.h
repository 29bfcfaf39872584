#pragma once
// The ordered set behind the item and piece sets: values in insertion order
// in a list, with a small hash index over list positions that is built only
// on the first lookup after a change that could spoil it. Bulk insertion
// between lookups costs no hashing; the one rebuild is linear.
//
// Traits gives `static int64_t hash(const Value&)` and
// `static bool equal(const Value&, const Value&)`.
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Value, typename Traits>
class SpoolLazySet {
public:
    using const_iterator = typename std::vector<Value>::const_iterator;
    // The index starts and is rebuilt with at least this many buckets.
    static constexpr std::size_t kBucketCount = 10;

    SpoolLazySet() = default;
    // A copy takes the values and the bucket count; its index is rebuilt on
    // its own first lookup.
    SpoolLazySet(const SpoolLazySet& other) : values_(other.values_), bucket_count_(other.bucket_count_) {}
    SpoolLazySet& operator=(const SpoolLazySet& other) {
        if (this != &other) {
            values_ = other.values_;
            bucket_count_ = other.bucket_count_;
            markStale();
        }
        return *this;
    }
    SpoolLazySet(SpoolLazySet&&) noexcept = default;
    SpoolLazySet& operator=(SpoolLazySet&&) noexcept = default;

    void insert(const Value& value) {
        values_.push_back(value);
        if (stale_) return;
        // A valid index that the set has outgrown is left to the next lookup
        // to rebuild wider: chains stay short and the rebuilds add up to
        // linear work over any run of inserts.
        if (values_.size() > 2 * bucket_count_) {
            markStale();
            return;
        }
        link(values_.size() - 1);
    }

    bool contains(const Value& value) const {
        if (stale_) rebuild();
        for (std::size_t at = heads_[bucketOf(value)]; at != npos; at = next_[at]) {
            if (Traits::equal(values_[at], value)) return true;
        }
        return false;
    }

    // The position of the first value equal to the given one; npos when none.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t find(const Value& value) const {
        if (stale_) rebuild();
        std::size_t first = npos;
        for (std::size_t at = heads_[bucketOf(value)]; at != npos; at = next_[at]) {
            if (at < first && Traits::equal(values_[at], value)) first = at;
        }
        return first;
    }

    // Every later position moves down: the index is rebuilt on the next
    // lookup.
    void erase(std::size_t position) {
        if (position >= values_.size()) return;
        markStale();
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    void popFront() { erase(0); }
    // Removes the first value equal to the given one; false when none.
    bool removeValue(const Value& value) {
        const std::size_t at = find(value);
        if (at == npos) return false;
        erase(at);
        return true;
    }
    void clear() {
        values_.clear();
        heads_.clear();
        next_.clear();
        markStale();
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const Value& front() const { return values_.front(); }
    const Value& operator[](std::size_t position) const { return values_[position]; }
    // A value taken for change may hash differently afterwards.
    Value& modifiable(std::size_t position) {
        markStale();
        return values_[position];
    }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }

    std::size_t bucketCount() const { return bucket_count_; }
    bool indexStale() const { return stale_; }

private:
    std::size_t bucketOf(const Value& value) const {
        const int64_t hash = Traits::hash(value);
        const uint64_t magnitude = hash < 0 ? 0 - static_cast<uint64_t>(hash) : static_cast<uint64_t>(hash);
        return static_cast<std::size_t>(magnitude % bucket_count_);
    }
    void markStale() { stale_ = true; }
    void link(std::size_t position) const {
        const std::size_t bucket = bucketOf(values_[position]);
        next_.resize(values_.size(), npos);
        next_[position] = heads_[bucket];
        heads_[bucket] = position;
    }
    void rebuild() const {
        bucket_count_ = values_.size() > kBucketCount ? values_.size() : kBucketCount;
        heads_.assign(bucket_count_, npos);
        next_.assign(values_.size(), npos);
        for (std::size_t at = 0; at < values_.size(); ++at) link(at);
        stale_ = false;
    }

    // The index is a cache of the list, so a lookup on a const set may build
    // it: per bucket a chain of list positions through next_.
    mutable std::vector<std::size_t> heads_;
    mutable std::vector<std::size_t> next_;
    std::vector<Value> values_;
    mutable std::size_t bucket_count_ = kBucketCount;
    mutable bool stale_ = true;
};
