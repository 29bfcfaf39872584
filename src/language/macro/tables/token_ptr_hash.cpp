#include "language/macro/tables/token_ptr_hash.h"

#include <algorithm>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "language/macro/tables/linear_probing.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {


// Chains this long on average start the index; once made it stays.
constexpr int32_t kIndexedChainLength = 4;
constexpr std::size_t kSmallestIndex = 1024;

}  // namespace

// Runs of tokens are spread over the whole index (Fibonacci hashing): a run of
// neighbours in neighbouring slots would make one long cluster to probe.
uint32_t TokenPtrHash::index_home(int32_t token) const {
    return (static_cast<uint32_t>(token) * 2654435769u) >> index_shift_;
}

// The bucket array is made with the first variable: a scope's tables that
// stay empty cost nothing.
TokenPtrHash::TokenPtrHash(int32_t buckets) : mask_(static_cast<uint32_t>(buckets) - 1) {}

TokenPtrHash::~TokenPtrHash() = default;

ZEKVariable* TokenPtrHash::index_find(int32_t token) const {
    const auto mask = static_cast<uint32_t>(index_.size() - 1);
    for (uint32_t at = index_home(token);; at = (at + 1) & mask) {
        ZEKVariable* variable = index_[at];
        if (variable == nullptr || variable->token_ == token) return variable;
    }
}

void TokenPtrHash::index_place(ZEKVariable* variable) {
    krv::probe_place(index_, variable, [this](const ZEKVariable* v) { return index_home(v->token_); });
}

void TokenPtrHash::index_erase(int32_t token) {
    const auto mask = static_cast<uint32_t>(index_.size() - 1);
    uint32_t gap = index_home(token);
    while (index_[gap]->token_ != token) gap = (gap + 1) & mask;
    probe_erase_at(index_, gap, [this](const ZEKVariable* v) { return index_home(v->token_); });
}

// Every variable of the chains into an index of that many slots (0: none).
void TokenPtrHash::index_rebuild(std::size_t slots) {
    index_.assign(slots, nullptr);
    if (slots == 0) return;
    index_shift_ = 32;
    for (std::size_t size = 1; size < slots; size *= 2) --index_shift_;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        for (ZEKVariable* variable = heads_[bucket]; variable != nullptr; variable = variable->next_) {
            index_place(variable);
        }
    }
}

bool TokenPtrHash::insert(ZEKVariable* variable) {
    if (variable->token_ < 1) {
        zek_set_reported_token(variable->token_);
        zek_internal_error("ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE");
        return false;
    }
    if (find(variable->token_) != nullptr) return false;
    if (heads_ == nullptr) heads_ = std::make_unique<ZEKVariable*[]>(static_cast<std::size_t>(mask_) + 1);
    ZEKVariable*& head = heads_[static_cast<uint32_t>(variable->token_) & mask_];
    variable->prev_ = nullptr;
    variable->next_ = head;
    if (head != nullptr) head->prev_ = variable;
    head = variable;
    ++count_;
    const std::size_t buckets = static_cast<std::size_t>(mask_) + 1;
    if (index_.empty()) {
        if (static_cast<std::size_t>(count_) > buckets * kIndexedChainLength) {
            index_rebuild(std::max(kSmallestIndex, buckets * kIndexedChainLength * 4));
        }
    } else if (static_cast<std::size_t>(count_) * 2 > index_.size()) {
        index_rebuild(index_.size() * 2);
    } else {
        index_place(variable);
    }
    return true;
}

void TokenPtrHash::unlink(ZEKVariable* variable) {
    if (variable->prev_ != nullptr) {
        variable->prev_->next_ = variable->next_;
    } else {
        heads_[static_cast<uint32_t>(variable->token_) & mask_] = variable->next_;
    }
    if (variable->next_ != nullptr) variable->next_->prev_ = variable->prev_;
    variable->next_ = nullptr;
    variable->prev_ = nullptr;
    --count_;
}

ZEKVariable* TokenPtrHash::remove(int32_t token) {
    ZEKVariable* variable = find(token);
    if (variable == nullptr) return nullptr;
    if (!index_.empty()) index_erase(token);
    unlink(variable);
    return variable;
}

void TokenPtrHash::clear() {
    if (heads_ == nullptr) return;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        // A destructor may take other variables of the table with it, this
        // one included: each round starts again from the chain's head.
        while (ZEKVariable* variable = heads_[bucket]) {
            variable->destruct();
            if (heads_[bucket] != variable) continue;
            if (!index_.empty()) index_erase(variable->token_);
            unlink(variable);
            if (variable->token_ > 0) variable->reset();
        }
    }
    index_rebuild(0);
}

bool TokenPtrHashIterator::next(int32_t& token, ZEKVariable*& variable) {
    const TokenPtrHash& table = *table_;
    if (table.count_ == 0) return false;
    ZEKVariable* found = nullptr;
    if (pending_ != 0) {
        found = table.find(pending_);
        pending_ = 0;
        if (found == nullptr) ++bucket_;
    }
    while (found == nullptr) {
        if (bucket_ > table.mask_) return false;
        found = table.heads_[bucket_];
        if (found == nullptr) ++bucket_;
    }
    if (found->token_ < 1) {
        zek_set_reported_token(found->token_);
        zek_internal_error("HASH TABLE ITERATOR ENCOUNTERED FREE TOKEN");
        bucket_ = table.mask_ + 1;
        return false;
    }
    token = found->token_;
    variable = found;
    if (found->next_ != nullptr) {
        pending_ = found->next_->token_;
    } else {
        ++bucket_;
    }
    return true;
}

}  // namespace krv
