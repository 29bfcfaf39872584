// The short ways of reading attributes. A macro walking elements names the
// same few attributes again and again; resolving each through the
// dictionary's abbreviation tables was a visible share of every read.
#include "language/expressions/attribute_shortcuts.h"

#include <array>
#include <unordered_map>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The handle types as static texts, so that a kept word refers to nothing
// of its caller's.
constexpr std::array<std::string_view, 4> kHandles{"DBATT", "DBARRATT", "DBATTQUALINT", "DBATTQUALWORD"};

struct Shortcuts {
    bool on = true;
    uint32_t dictionary_generation = 0;
    uint64_t changes = 0;
    std::unordered_map<std::string, CxAttributeWord> words;
};

Shortcuts& shortcuts() {
    static Shortcuts kept;
    return kept;
}

// The kept words when they may be used, emptied first when what they were
// resolved from moved; null while they stand aside. User-defined attributes
// live in the databases, hence their count besides the dictionary's
// generation.
Shortcuts* usable_words() {
    if (!cx_attribute_shortcuts_usable()) return nullptr;
    Shortcuts& kept = shortcuts();
    const uint32_t generation = attlib_memo_view().generation;
    const uint64_t changes = db_change_total();
    if (generation != kept.dictionary_generation || changes != kept.changes) {
        kept.words.clear();
        kept.dictionary_generation = generation;
        kept.changes = changes;
    }
    return &kept;
}

}  // namespace

bool cx_attribute_shortcuts_usable() {
    return shortcuts().on && !db_memos_hidden_by_trace() && (nx_record().trace_word & 1) == 0;
}

const CxAttributeWord* cx_kept_attribute_word(const std::string& word) {
    Shortcuts* kept = usable_words();
    if (kept == nullptr) return nullptr;
    const auto found = kept->words.find(word);
    return found == kept->words.end() ? nullptr : &found->second;
}

void cx_keep_attribute_word(const std::string& word, int32_t code, std::string_view handle) {
    Shortcuts* kept = usable_words();
    if (kept == nullptr) return;
    for (const std::string_view known : kHandles) {
        if (known == handle) {
            kept->words[word] = CxAttributeWord{code, known};
            return;
        }
    }
}

void set_attribute_shortcuts(bool on) {
    Shortcuts& kept = shortcuts();
    kept.on = on;
    kept.words.clear();
}

}  // namespace krv
