#pragma once
// The vertex indices of a set operation's result at which kept pieces of one
// operand edge start (or end). Nearly every edge keeps at most one piece, so
// zero or one entry is held without allocating; further entries go to a
// vector of their own.
#include <cstdint>
#include <memory>
#include <vector>

class GM_IndexList {
public:
    GM_IndexList() = default;
    GM_IndexList(const GM_IndexList&) = delete;
    GM_IndexList& operator=(const GM_IndexList&) = delete;
    GM_IndexList(GM_IndexList&&) noexcept = default;
    GM_IndexList& operator=(GM_IndexList&&) noexcept = default;

    // A negative index is reported as an internal fault and kept in the
    // vector, where it cannot be mistaken for the empty or several state.
    void add(int32_t v);
    int32_t count() const;
    // Reported as an internal fault, and -1, unless exactly one entry is held.
    int32_t single() const;
    // Replaces out by the entries; a list without its vector is reported as
    // an internal fault and gives what it holds.
    void copyOut(std::vector<int32_t>& out) const;
    void clear();

private:
    static constexpr int32_t kEmpty = -1;
    static constexpr int32_t kSeveral = -2;

    int32_t state_ = kEmpty;
    std::unique_ptr<std::vector<int32_t>> entries_;
};
