/*
 * Remembers answers of element reads in one shared map, keyed by the kind of read and the
 * reference it starts from. Lookups and stores both pass through usable(), which empties the map
 * when the database change count has moved, and the last scope to close empties it too.
 */
#include "database/objects/db_kept_reads.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"

namespace {

struct Key {
    krv::DB_KeptRead read;
    DB_Ref from;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        // Going through uint32_t keeps a negative second word from spilling into the upper half:
        // words 1 and -1 give 0x00000001FFFFFFFF.
        const uint64_t words = (static_cast<uint64_t>(static_cast<uint32_t>(key.from[0])) << 32) |
                               static_cast<uint32_t>(key.from[1]);
        return std::hash<uint64_t>()(words) ^ (std::hash<const void*>()(key.from.type()) << 1) ^
               (static_cast<std::size_t>(key.read) * 0x9e3779b97f4a7c15ULL);
    }
};

struct KeptReads {
    int open = 0;
    bool on = true;
    uint64_t changes = 0;
    uint64_t generation = 0;
    std::unordered_map<Key, krv::DB_KeptElement, KeyHash> reads;
};

KeptReads& kept_reads() {
    static KeptReads kept;
    return kept;
}

}  // namespace

DB_KeptReads::DB_KeptReads() {
    KeptReads& kept = kept_reads();
    // A nested scope shares what is kept; only the outermost takes the change count and starts a
    // new generation, which makes memos filled in an earlier scope stale.
    if (kept.open++ != 0) return;
    kept.changes = krv::db_change_total();
    ++kept.generation;
}

DB_KeptReads::~DB_KeptReads() {
    KeptReads& kept = kept_reads();
    if (--kept.open == 0) kept.reads.clear();
}

bool DB_KeptReads::usable() {
    KeptReads& kept = kept_reads();
    // These cases refuse without clearing, so what was kept can serve again within the scope once
    // they pass.
    if (kept.open == 0 || !kept.on || krv::db_memos_hidden_by_trace() || krv::db_last_error() != 0) return false;
    if (const uint64_t changes = krv::db_change_total(); changes != kept.changes) {
        kept.reads.clear();
        kept.changes = changes;
        ++kept.generation;
    }
    return true;
}

uint64_t DB_KeptReads::generation() { return kept_reads().generation; }

void DB_KeptReads::setOn(bool on) { kept_reads().on = on; }

namespace krv {

const DB_KeptElement* db_kept_read(DB_KeptRead read, const DB_Ref& from) {
    if (!DB_KeptReads::usable()) return nullptr;
    const auto& reads = kept_reads().reads;
    const auto found = reads.find(Key{read, from});
    // The pointer survives later additions, as unordered_map does not move its elements, but not a
    // clear of the map.
    return found == reads.end() ? nullptr : &found->second;
}

void db_keep_read(DB_KeptRead read, const DB_Ref& from, const DB_KeptElement& found) {
    // Asked again after the read, because the read itself may have left an error pending.
    if (!DB_KeptReads::usable()) return;
    kept_reads().reads.emplace(Key{read, from}, found);
}

bool db_tube_follows(const DB_Element& element) {
    const DB_Ref& from = element->ref();
    if (const DB_KeptElement* kept = db_kept_read(DB_KeptRead::TubeFollows, from)) return kept->answer;
    const bool answer = element->getBool(*ATT_TEXIST, 0);
    db_keep_read(DB_KeptRead::TubeFollows, from, {DB_Ref(), nullptr, nullptr, answer});
    return answer;
}

}  // namespace krv
