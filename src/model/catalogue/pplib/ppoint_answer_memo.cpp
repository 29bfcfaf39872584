#include "model/catalogue/pplib/ppoint_answer_memo.h"

#include <unordered_map>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"

namespace krv {
namespace {

using ppoint_memo::Answer;
using ppoint_memo::Key;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        const auto word = [](int32_t value) { return static_cast<uint64_t>(static_cast<uint32_t>(value)); };
        uint64_t hash = (word(key.element[0]) << 32 | word(key.element[1])) * 0x9E3779B97F4A7C15ULL;
        hash ^= (word(key.spec[0]) << 32 | word(key.spec[1])) + 0x632BE59BD9B4E019ULL + (hash << 6) + (hash >> 2);
        return static_cast<std::size_t>(hash ^ (word(key.number) * 0xC2B2AE3D27D4EB4FULL));
    }
};

struct Memo {
    int32_t holders = 0;
    uint64_t changes = 0;
    uint64_t openings = 0;
    uint32_t generation = 0;
    std::unordered_map<Key, Answer, KeyHash> answers;
};

Memo& memo() {
    static Memo kept;
    return kept;
}

// Emptied when the databases move: a few answers kept since the last move
// go with their table, so that a run that writes between a few reads does
// not clear a table sized for a whole pipe at every write.
void drop_answers(Memo& kept) {
    if (kept.answers.empty()) return;
    if (kept.answers.size() * 8 < kept.answers.bucket_count()) {
        std::unordered_map<Key, Answer, KeyHash>().swap(kept.answers);
    } else {
        kept.answers.clear();
    }
}

}  // namespace

PpointAnswersKept::PpointAnswersKept() { ++memo().holders; }

PpointAnswersKept::~PpointAnswersKept() {
    Memo& kept = memo();
    if (--kept.holders == 0) std::unordered_map<Key, Answer, KeyHash>().swap(kept.answers);
}

bool& ppoint_answers_keepable() {
    static bool keepable = true;
    return keepable;
}

namespace ppoint_memo {

bool usable() {
    Memo& kept = memo();
    if (kept.holders <= 0 || !ppoint_answers_keepable() || db_memos_hidden_by_trace()) return false;
    const uint64_t changes = db_change_total();
    const uint64_t openings = db_openings();
    const uint32_t generation = attlib_memo_view().generation;
    if (changes != kept.changes || openings != kept.openings || generation != kept.generation) {
        drop_answers(kept);
        kept.changes = changes;
        kept.openings = openings;
        kept.generation = generation;
    }
    return true;
}

const Answer* find(const Key& key) {
    const auto found = memo().answers.find(key);
    return found != memo().answers.end() ? &found->second : nullptr;
}

void keep(const Key& key, const Answer& answer) {
    // An evaluation that moved the databases is not kept.
    Memo& kept = memo();
    if (db_change_total() != kept.changes || db_openings() != kept.openings ||
        attlib_memo_view().generation != kept.generation)
        return;
    kept.answers.insert_or_assign(key, answer);
}

}  // namespace ppoint_memo
}  // namespace krv
