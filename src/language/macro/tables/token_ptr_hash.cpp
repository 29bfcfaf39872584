#include "language/macro/tables/token_ptr_hash.h"

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {

int32_t TokenPtrHash::token_of(const ZEKVariable* variable) { return variable->token_; }

ZEKVariable* TokenPtrHash::link_of(const ZEKVariable* variable) { return variable->next_; }

TokenPtrHash::TokenPtrHash(int32_t buckets)
    : heads_(std::make_unique<ZEKVariable*[]>(static_cast<std::size_t>(buckets))),
      mask_(static_cast<uint32_t>(buckets) - 1) {}

TokenPtrHash::~TokenPtrHash() = default;

bool TokenPtrHash::insert(ZEKVariable* variable) {
    if (variable->token_ < 1) {
        zek_set_reported_token(variable->token_);
        zek_internal_error("ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE");
        return false;
    }
    if (find(variable->token_) != nullptr) return false;
    ZEKVariable*& head = heads_[static_cast<uint32_t>(variable->token_) & mask_];
    variable->next_ = head;
    head = variable;
    ++count_;
    return true;
}

ZEKVariable* TokenPtrHash::remove(int32_t token) {
    if (token < 1) return nullptr;
    for (ZEKVariable** link = &heads_[static_cast<uint32_t>(token) & mask_]; *link != nullptr; link = &(*link)->next_) {
        ZEKVariable* variable = *link;
        if (variable->token_ != token) continue;
        *link = variable->next_;
        variable->next_ = nullptr;
        --count_;
        return variable;
    }
    return nullptr;
}

void TokenPtrHash::clear() {
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        // A destructor may take other variables of the table with it, this
        // one included: each round starts again from the chain's head.
        while (ZEKVariable* variable = heads_[bucket]) {
            variable->destruct();
            if (heads_[bucket] != variable) continue;
            heads_[bucket] = variable->next_;
            variable->next_ = nullptr;
            --count_;
            if (variable->token_ > 0) variable->reset();
        }
    }
}

bool TokenPtrHashIterator::next(int32_t& token, ZEKVariable*& variable) {
    const TokenPtrHash& table = *table_;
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
