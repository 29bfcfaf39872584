#pragma once
// Stored selections of elements, as the access rules use them: whether an
// element lies in a selection, and the current selection of a command kept
// aside and brought back around such a test.
// Implemented in select/ (LSELCE in pending.cpp until selections are evaluated).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace krv {

// True when the selection (a compiled selection, its first word its length)
// takes the element of that type; false whenever a status is set (553, 538,
// 551 for words that are no selection or a damaged one, 557 for an element
// that cannot be made current, or the status of an item). The caller's
// current element and stack are kept.
bool LSELCE(std::span<const int32_t> selection, std::span<const int32_t, 2> element, int32_t type, int32_t& status);

struct DecodedSelection;

// One stored selection decoded once for the tests of many elements, as the
// colour rules test every element drawn. Only a selection whose items read
// nothing but the dictionary (types, ALL, WITH, DB) is kept: one naming
// elements, variables, claims or volumes decodes afresh at every test, since
// what it names moves with the current element and the session. The kept
// form goes with its words and with the dictionary's generation; while any
// trace flag is set every test decodes afresh, so the trace shows each step.
class SelectionMemo {
public:
    SelectionMemo();
    SelectionMemo(const SelectionMemo& other);
    SelectionMemo& operator=(const SelectionMemo& other);
    SelectionMemo(SelectionMemo&&) noexcept;
    SelectionMemo& operator=(SelectionMemo&&) noexcept;
    ~SelectionMemo();

    // The decoded form for these words, made when the kept one is stale;
    // null when the selection is not one to keep.
    const DecodedSelection* decoded_for(std::span<const int32_t> words);

private:
    std::vector<int32_t> words_;
    uint32_t dictionary_generation_ = 0;
    bool made_ = false;
    std::unique_ptr<DecodedSelection> decoded_;
};

// LSELCE, through the memo when it holds the selection: the same answer,
// status and shared decoded state.
bool LSELCE(SelectionMemo& memo, std::span<const int32_t> selection, std::span<const int32_t, 2> element,
            int32_t type, int32_t& status);
// Tests alone switch memos off, to run one colouring both ways.
void set_selection_memos(bool on);

// Keep the decoded state of an evaluation in progress aside around a nested
// test, and bring it back.
void SELSAV();
void SELRES();

}  // namespace krv
