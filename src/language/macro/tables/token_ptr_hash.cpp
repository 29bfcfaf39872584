#include "language/macro/tables/token_ptr_hash.h"

#include <utility>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {

// Chains this long on average make the table take its large form.
constexpr int32_t kLongChains = 4;

}  // namespace

// The bucket array is made with the first variable: a scope's tables that
// stay empty cost nothing.
TokenPtrHash::TokenPtrHash(int32_t buckets) : mask_(static_cast<uint32_t>(buckets) - 1) {}

TokenPtrHash::~TokenPtrHash() = default;

// Each chain from its tail: the log keeps a bucket oldest first.
void TokenPtrHash::take_large_form() {
    large_ = std::make_unique<LargeIndex>(mask_ + 1, count_);
    std::vector<ZEKVariable*> chain;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        chain.clear();
        for (ZEKVariable* variable = heads_[bucket]; variable != nullptr; variable = variable->next_) {
            chain.push_back(variable);
        }
        for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
            large_->append((*at)->token_, *at);
            (*at)->next_ = nullptr;
        }
        heads_[bucket] = nullptr;
    }
}

bool TokenPtrHash::insert(ZEKVariable* variable) {
    if (variable->token_ < 1) {
        zek_set_reported_token(variable->token_);
        zek_internal_error("ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE");
        return false;
    }
    const int32_t token = variable->token_;
    if (large_ != nullptr) {
        if (LargeIndex::Slot* held = large_->slot_to_change(token)) {
            if (held->value->token_ == token) return false;
            // A variable freed while still entered left its old token behind.
            large_->remove(*held);
            --count_;
        }
        large_->insert(token, variable);
        ++count_;
        ++changes_;
        note_newest(variable, token);
        return true;
    }
    if (heads_ == nullptr) heads_ = std::make_unique<ZEKVariable*[]>(static_cast<std::size_t>(mask_) + 1);
    ZEKVariable*& head = heads_[static_cast<uint32_t>(token) & mask_];
    for (const ZEKVariable* held = head; held != nullptr; held = held->next_) {
        if (held->token_ == token) return false;
    }
    variable->next_ = head;
    head = variable;
    ++count_;
    ++changes_;
    if (static_cast<std::size_t>(count_) > (static_cast<std::size_t>(mask_) + 1) * kLongChains) take_large_form();
    note_newest(variable, token);
    return true;
}

// The chains are short (a longer table takes the large form): the link to
// the variable is found from the head.
void TokenPtrHash::unlink(ZEKVariable* variable) {
    ZEKVariable** link = &heads_[static_cast<uint32_t>(variable->token_) & mask_];
    while (*link != variable) link = &(*link)->next_;
    *link = variable->next_;
    variable->next_ = nullptr;
    --count_;
    ++changes_;
}

ZEKVariable* TokenPtrHash::remove(int32_t token) {
    if (large_ != nullptr) {
        LargeIndex::Slot* slot = token < 1 ? nullptr : large_->slot_to_change(token);
        if (slot == nullptr || slot->value->token_ != token) return nullptr;
        --count_;
        ++changes_;
        return large_->remove(*slot);
    }
    ZEKVariable* variable = find(token);
    if (variable != nullptr) unlink(variable);
    return variable;
}

// The order of the removes leaves no trace in what the table answers or
// walks: the walks follow the log, which keeps the order of entry.
void TokenPtrHash::eraseRun(std::vector<LargeIndex::Sorted>& run) {
    count_ -= large_->remove_held(run);
    ++changes_;
    // A token whose entry is another variable's: what a remove by token does.
    for (const LargeIndex::Sorted& entry : run) remove(entry.key);
    run.clear();
}

// A destructor may take other variables of the table with it, this one
// included, or enter new ones: each round starts again from the bucket's
// newest variable, found from the last one's place while nothing was entered.
void TokenPtrHash::clear_large_form() {
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        int32_t from = -1;
        uint64_t stamp = 0;
        while (true) {
            const int32_t place = large_->first_in(bucket, stamp == large_->order_stamp() ? from : -1);
            if (place < 0) break;
            from = place;
            stamp = large_->order_stamp();
            const LargeIndex::Slot head = *large_->slot_in_order(place);
            head.value->destruct();
            if (large_->first_in(bucket, stamp == large_->order_stamp() ? from : -1) != place ||
                stamp != large_->order_stamp()) {
                continue;
            }
            ZEKVariable* variable = large_->remove(*large_->slot_to_change(head.key));
            --count_;
            ++changes_;
            if (variable->token_ > 0) variable->reset();
        }
    }
}

void TokenPtrHash::clear() {
    if (large_ != nullptr) {
        clear_large_form();
        return;
    }
    if (heads_ == nullptr) return;
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        while (ZEKVariable* variable = heads_[bucket]) {
            variable->destruct();
            if (heads_[bucket] != variable) continue;
            unlink(variable);
            if (variable->token_ > 0) variable->reset();
        }
    }
}

void TokenPtrHash::tableOrder(std::vector<ZEKVariable*>& variables) const {
    variables.clear();
    if (count_ == 0) return;
    variables.reserve(static_cast<std::size_t>(count_));
    if (large_ != nullptr) {
        std::vector<std::pair<int32_t, ZEKVariable*>> entries;
        large_->table_order(entries);
        for (const auto& [token, variable] : entries) variables.push_back(variable);
        return;
    }
    for (uint32_t bucket = 0; bucket <= mask_; ++bucket) {
        for (ZEKVariable* variable = heads_[bucket]; variable != nullptr; variable = variable->next_) {
            variables.push_back(variable);
        }
    }
}

bool TokenPtrHashIterator::next(int32_t& token, ZEKVariable*& variable) {
    const TokenPtrHash& table = *table_;
    if (table.count_ == 0) return false;
    ZEKVariable* found = nullptr;
    if (LargeIndex* large = table.large_.get()) {
        int32_t place = -1;
        if (pending_ != 0) {
            if (seen_order_ == large->order_stamp() && large->holds(pending_place_, pending_) &&
                large->slot_in_order(pending_place_)->value->token_ == pending_) {
                place = pending_place_;
            } else if (pending_ > 0 && table.find(pending_) != nullptr) {
                place = large->order_place(pending_, bucket_);
            }
            pending_ = 0;
            if (place < 0) ++bucket_;
        }
        if (place < 0) place = large->first_from(bucket_);
        if (place < 0) return false;
        found = large->slot_in_order(place)->value;
        if (found->token_ >= 1) {
            if (const int32_t next = large->next_in_bucket(place, bucket_); next >= 0) {
                pending_ = large->slot_in_order(next)->value->token_;
                pending_place_ = next;
            } else {
                ++bucket_;
            }
            seen_order_ = large->order_stamp();
        }
    } else {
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
        if (found->token_ >= 1) {
            if (found->next_ != nullptr) {
                pending_ = found->next_->token_;
            } else {
                ++bucket_;
            }
        }
    }
    if (found->token_ < 1) {
        zek_set_reported_token(found->token_);
        zek_internal_error("HASH TABLE ITERATOR ENCOUNTERED FREE TOKEN");
        bucket_ = table.mask_ + 1;
        pending_ = 0;
        return false;
    }
    token = found->token_;
    variable = found;
    return true;
}

}  // namespace krv
