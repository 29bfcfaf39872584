// The decoded form of a stored selection kept with its words, for selections
// whose decoding reads the dictionary alone.
#include <algorithm>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/stack_guard.h"
#include "query/element_selection.h"
#include "query/select/selection_evaluation.h"
#include "query/stored_selection.h"

namespace krv {
namespace {

// A class item of a type (with or without MEMBERS) or of ALL; an item that
// names an element depends on where that element is now.
bool class_item_kept(std::span<const int32_t> items) {
    return items.size() >= 2 && (items[1] == kSubAll || items[1] == kSubType);
}

// True when every item of the checked selection decodes from the words and
// the dictionary alone.
bool decodes_alone(std::span<const int32_t> selection) {
    std::size_t at = kSelectionHeaderWords;
    while (at < selection.size()) {
        const int32_t code = selection[at];
        if (code == kItemOpenBracket || code == kItemCloseBracket) {
            ++at;
            continue;
        }
        if (code == kItemDatabase) {
            at += 3;
            continue;
        }
        if (code != kItemClass && code != kItemWith) return false;
        const std::span<const int32_t> items = embedded_array(selection, at + 1);
        if (items.empty() || (code == kItemClass && !class_item_kept(items))) return false;
        at += 1 + items.size();
    }
    return at == selection.size();
}

}  // namespace

SelectionMemo::SelectionMemo() = default;
SelectionMemo::SelectionMemo(const SelectionMemo& other)
    : words_(other.words_), dictionary_generation_(other.dictionary_generation_), made_(other.made_),
      decoded_(other.decoded_ ? std::make_unique<DecodedSelection>(*other.decoded_) : nullptr) {}
SelectionMemo& SelectionMemo::operator=(const SelectionMemo& other) {
    if (this != &other) *this = SelectionMemo(other);
    return *this;
}
SelectionMemo::SelectionMemo(SelectionMemo&&) noexcept = default;
SelectionMemo& SelectionMemo::operator=(SelectionMemo&&) noexcept = default;
SelectionMemo::~SelectionMemo() = default;

const DecodedSelection* SelectionMemo::decoded_for(std::span<const int32_t> words) {
    if (db_memos_hidden_by_trace()) return nullptr;
    const uint32_t generation = attlib_memo_view().generation;
    if (made_ && generation == dictionary_generation_ && std::equal(words.begin(), words.end(), words_.begin(), words_.end())) {
        return decoded_.get();
    }
    made_ = true;
    dictionary_generation_ = generation;
    words_.assign(words.begin(), words.end());
    decoded_.reset();
    int32_t status = 0;
    const std::span<const int32_t> selection = checked_selection(words, status);
    if (status != 0 || !decodes_alone(selection)) return nullptr;
    // The decoder works on the shared state; the state of an evaluation in
    // progress is the caller's, as it is around every LSELCE.
    const DB_StackGuard kept;
    EVDECO(words, false, status);
    if (status == 0) decoded_ = std::make_unique<DecodedSelection>(decoded_selection());
    return decoded_.get();
}

}  // namespace krv
