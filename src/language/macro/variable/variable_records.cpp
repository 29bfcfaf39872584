// The record of one variable on a binary stream, and its second pass.
//
// Reading checks each record by itself (names, counts and lengths within the
// engine's limits, a type the engine knows) into a ZEKSavedRecord; only when a
// whole block hangs together are variables made from the records and linked.
// So a truncated or altered file is refused before anything live changes,
// where linking as it reads would end the process on the first bad token.
#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/saved_record.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/binary_stream.h"

namespace krv {
namespace {

// Writes a variable as a flat record, reads records back, checks a block of them and turns them
// into variables. The order on the stream is token, set flag, lvalue flag, undeletable count, type
// name and a value shaped by the type; save_record and RecordReader must keep to it together. Once
// zek_records_consistent accepts a block, restored makes each variable, and rebindTokens links
// elements, members and targets when their tokens can be looked up. The block check has three
// forms with one answer, chosen by record_check.
constexpr int32_t kLongestName = 64;
// Bounds the undeletable count, which restored replays one call at a time.
constexpr int32_t kMostHolds = 1'000;

// The type code is the index, so the names must stand in the order of the codes. There is no range
// check: a caller passes a code from untyped to reference.
std::string_view built_in_name(int32_t code) {
    static constexpr std::string_view kNames[] = {"UNTYPED", "REAL", "STRING", "BOOLEAN", "ARRAY", "REFERENCE"};
    return kNames[code];
}

// toupper is defined only for unsigned char values and EOF, hence the casts for characters above
// 0x7F.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Each character goes out as a whole int32, so wide ones survive: a text of 3 characters is the
// name, the length 3 and three integers. After a failed write the loop runs on but writes nothing
// more.
bool save_text(ZEKBinaryStream& out, std::span<const int32_t> characters) {
    bool ok = out.writeString("STRING") && out.writeInt(static_cast<int32_t>(characters.size()));
    for (const int32_t c : characters) ok = ok && out.writeInt(c);
    return ok;
}

// Set, whatever the reference's own flag was: the text is there to be read.
bool save_lost_reference(ZEKBinaryStream& out) {
    bool ok = out.writeString("STRING") && out.writeInt(static_cast<int32_t>(kLostReferenceText.size()));
    for (const char c : kLostReferenceText) ok = ok && out.writeChar(c);
    return ok;
}

// Reads one record and checks each field as it arrives. A stream that gives out is unreadable, a
// value outside its limits is invalid, and a well-formed name without a type code is unknown_type.
// Fields are filled along the way, so the record means something only when read() returns done.
class RecordReader {
public:
    RecordReader(ZEKBinaryStream& in, ZEKSavedRecord& record) : in_(in), record_(record) {}

    int32_t read() {
        if (!in_.readInt(record_.token) || !in_.readBool(record_.set) || !in_.readBool(record_.lvalue) ||
            !in_.readInt(record_.undeletable)) {
            return zek_record::unreadable;
        }
        int32_t built_in = -1;
        if (const int32_t status = type_name(built_in); status != zek_record::done) return status;
        // Tokens start at 1, as a negative one marks a record back in the pool. The name check is
        // only for names not already matched to a built-in type.
        if (record_.token < 1 || record_.undeletable < 0 || record_.undeletable > kMostHolds ||
            (built_in < 0 && !zek_engine_name(record_.type_name))) {
            return zek_record::invalid;
        }
        // A built-in name that did not come from the stream's run is still without a code here and
        // gets it from typeCodeOf, as an object type does.
        record_.code = built_in >= 0 ? built_in : ZEKVariable::typeCodeOf(record_.type_name);
        if (record_.code < 0) return zek_record::unknown_type;
        switch (record_.code) {
            case zek_type::any: return zek_record::invalid;
            // Nothing follows the type name of an untyped variable, as save_record writes no value
            // for it.
            case zek_type::untyped: return zek_record::done;
            case zek_type::real: return in_.readDouble(record_.real) ? zek_record::done : zek_record::unreadable;
            case zek_type::boolean: return in_.readBool(record_.boolean) ? zek_record::done : zek_record::unreadable;
            case zek_type::string: return string_value();
            case zek_type::array: return array_value();
            case zek_type::reference:
                if (!in_.readInt(record_.target)) return zek_record::unreadable;
                // Only the range is checked here; whether the target exists is known when the
                // whole block has been read.
                return record_.target < 1 ? zek_record::invalid : zek_record::done;
            default: return object_value();
        }
    }

private:
    // The type name; built_in takes the code of a built-in type's name read
    // from the stream's run, which needs neither the name check nor the
    // look-up of object types, and is not kept: the code says it.
    int32_t type_name(int32_t& built_in) {
        int32_t length = 0;
        if (!in_.readInt(length)) return zek_record::unreadable;
        // The length is checked before it is used, so a damaged one cannot ask for more than 64
        // bytes.
        if (length < 0 || length > kLongestName) return zek_record::invalid;
        // An empty answer means the bytes have to be read the ordinary way. A length of 0 goes
        // that way too, and the empty name is then refused by zek_engine_name.
        if (const std::string_view bytes = in_.takeInRun(length); !bytes.empty()) {
            for (int32_t code = zek_type::untyped; code <= zek_type::reference; ++code) {
                if (bytes == built_in_name(code)) built_in = code;
            }
            if (built_in < 0) record_.type_name.assign(bytes);
            return zek_record::done;
        }
        return in_.readBytes(record_.type_name, length) ? zek_record::done : zek_record::unreadable;
    }

    int32_t text(std::string& out) {
        int32_t length = 0;
        if (!in_.readInt(length)) return zek_record::unreadable;
        if (length < 0 || length > kLongestName) return zek_record::invalid;
        return in_.readBytes(out, length) ? zek_record::done : zek_record::unreadable;
    }

    int32_t string_value() {
        int32_t length = 0;
        if (!in_.readInt(length)) return zek_record::unreadable;
        // The limit must come before the resize, which would otherwise take its size straight from
        // the file.
        if (length < 0 || length > kZekLongestRestoredString) return zek_record::invalid;
        record_.text.resize(static_cast<std::size_t>(length));
        for (int32_t& c : record_.text) {
            if (!in_.readInt(c)) return zek_record::unreadable;
        }
        return zek_record::done;
    }

    int32_t array_value() {
        int32_t count = 0;
        if (!in_.readInt(record_.iteration) || !in_.readInt(count)) return zek_record::unreadable;
        if (count < 0) return zek_record::invalid;
        // The count comes from the file: room for a bounded number at first.
        constexpr int32_t kReservedElements = 4'096;
        // A claimed count of 2,000,000,000 reserves 4,096 pairs. The vector grows beyond that only
        // as pairs really arrive, and a short stream ends the loop as unreadable.
        record_.elements.reserve(static_cast<std::size_t>(std::min(count, kReservedElements)));
        for (int32_t i = 0; i < count; ++i) {
            auto& [index, token] = record_.elements.emplace_back();
            if (!in_.readInt(index) || !in_.readInt(token)) return zek_record::unreadable;
            if (token < 1) return zek_record::invalid;
        }
        return zek_record::done;
    }

    // An object's value starts with its type name once more, then the member count and a name and
    // token for each member. The second name must equal the first exactly, which catches a stream
    // that has slipped out of step.
    int32_t object_value() {
        std::string name;
        int32_t count = 0;
        if (const int32_t status = text(name); status != zek_record::done) return status;
        if (!in_.readInt(count)) return zek_record::unreadable;
        record_.definition = zek_engine_data().definitions.find(record_.type_name);
        // The definition is tested for null before its kind and obsolete flag are read, so the
        // order of these conditions matters.
        if (name != record_.type_name || count < 0 || record_.definition == nullptr ||
            record_.definition->kind == kZekObjectLayerKind || record_.definition->obsolete) {
            return zek_record::invalid;
        }
        for (int32_t i = 0; i < count; ++i) {
            auto& [member, token] = record_.members.emplace_back();
            if (const int32_t status = text(member); status != zek_record::done) return status;
            if (!in_.readInt(token)) return zek_record::unreadable;
            // A member has to be one the definition declares. A name given twice passes here and
            // is refused by the block check.
            if (token < 1 || record_.definition->find(member) == nullptr) return zek_record::invalid;
        }
        return zek_record::done;
    }

    ZEKBinaryStream& in_;
    ZEKSavedRecord& record_;
};

}  // namespace

// A restore checks every name and type name it reads: ASCII characters are
// told apart without the locale's routine, whose answer for them is the same.
bool zek_engine_name(std::string_view name) {
    // A name has 1 to 64 characters, all letters, digits or underscores, and does not start with a
    // digit: "A1_b" passes, "1A" and "" do not.
    if (name.empty() || name.size() > static_cast<std::size_t>(kLongestName)) return false;
    if (std::isdigit(static_cast<unsigned char>(name.front())) != 0) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) return std::isalnum(byte) != 0;
        // Setting bit 0x20 folds capitals onto small letters, so one range covers both: 'A' 0x41
        // becomes 0x61. The neighbours stay out, as '@' becomes 0x60 and '[' becomes 0x7B, just
        // past 'z'.
        return (byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') || c == '_';
    });
}

namespace {

// One setting for the whole process, read without a lock on each check.
ZekRecordCheck record_check = ZekRecordCheck::by_place;

// The check through hash maps, kept for the tests that compare it with the
// flat one.
bool consistent_by_maps(std::span<const ZEKSavedRecord> records, int32_t counter,
                        std::span<const std::pair<std::string, int32_t>> names,
                        const std::function<bool(int32_t)>& outside) {
    std::unordered_map<int32_t, std::size_t> at;
    at.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ZEKSavedRecord& record = records[i];
        // No record may carry a token above the counter, and emplace reports a token that is
        // already there, so duplicates fail in the same step.
        if (record.token > counter || !at.emplace(record.token, i).second) return false;
        if (outside && outside(record.token)) return false;
    }
    // A token is known if it has a record in the block or if outside vouches for it. An empty
    // outside means that nothing beyond the block counts.
    const auto known = [&](int32_t token) { return at.contains(token) || (outside && outside(token)); };
    std::unordered_map<int32_t, int32_t> holder;
    holder.reserve(records.size());
    // A part has one holder at most and never holds itself: a second emplace for the same part
    // fails, whether the holder is an array or an object.
    const auto hold = [&](int32_t owner, int32_t part) {
        return part != owner && known(part) && holder.emplace(part, owner).second;
    };
    std::unordered_set<std::string_view> member_names;
    for (const ZEKSavedRecord& record : records) {
        for (const auto& [index, token] : record.elements) {
            if (!hold(record.token, token)) return false;
        }
        // Member names need to be unique only within one object, so the set starts afresh for each
        // record.
        member_names.clear();
        for (const auto& [name, token] : record.members) {
            if (!member_names.insert(name).second || !hold(record.token, token)) return false;
        }
        if (record.code == zek_type::reference && !known(record.target)) return false;
    }
    // Each chain of holders is walked once: a token met again on the walk
    // under way closes a ring, one settled before ends the walk.
    std::unordered_map<int32_t, bool> settled;  // false: on the walk under way
    settled.reserve(holder.size());
    std::vector<int32_t> walk;
    for (const auto& [part, owner] : holder) {
        walk.clear();
        int32_t up = part;
        while (true) {
            if (const auto seen = settled.find(up); seen != settled.end()) {
                // With 5 held by 7 and 7 held by 5, the walk marks 5 and 7 and comes back to 5,
                // still false: a ring.
                if (!seen->second) return false;
                break;
            }
            settled.emplace(up, false);
            walk.push_back(up);
            const auto next = holder.find(up);
            if (next == holder.end()) break;
            up = next->second;
        }
        for (const int32_t token : walk) settled[token] = true;
    }
    std::unordered_set<std::string_view> seen_names;
    for (const auto& [name, token] : names) {
        // A name must belong to a record of this block; a token known only outside will not do.
        // Nor may it name a part that something else holds.
        if (!zek_engine_name(name) || !seen_names.insert(name).second || !at.contains(token) ||
            holder.contains(token)) {
            return false;
        }
    }
    return true;
}

// The same answer from sorted arrays: a switch of 10,000 globals made some
// 40,000 map nodes here, a fifth of its restore.
bool consistent_flat(std::span<const ZEKSavedRecord> records, int32_t counter,
                     std::span<const std::pair<std::string, int32_t>> names,
                     const std::function<bool(int32_t)>& outside) {
    std::vector<int32_t> tokens;
    tokens.reserve(records.size());
    for (const ZEKSavedRecord& record : records) {
        if (record.token > counter || (outside && outside(record.token))) return false;
        tokens.push_back(record.token);
    }
    // Sorting puts equal tokens side by side for the duplicate test and is also what the binary
    // search in recorded relies on.
    std::sort(tokens.begin(), tokens.end());
    if (std::adjacent_find(tokens.begin(), tokens.end()) != tokens.end()) return false;
    const auto recorded = [&](int32_t token) { return std::binary_search(tokens.begin(), tokens.end(), token); };
    const auto known = [&](int32_t token) { return recorded(token) || (outside && outside(token)); };
    std::vector<std::pair<int32_t, int32_t>> held;  // part, holder
    // Unlike the version with maps, this does not notice a second holder; the pair is only noted,
    // and the sort by part brings it to light later.
    const auto hold = [&](int32_t owner, int32_t part) {
        if (part == owner || !known(part)) return false;
        held.emplace_back(part, owner);
        return true;
    };
    std::vector<std::string_view> member_names;
    for (const ZEKSavedRecord& record : records) {
        for (const auto& [index, token] : record.elements) {
            if (!hold(record.token, token)) return false;
        }
        member_names.clear();
        for (const auto& [name, token] : record.members) {
            if (!hold(record.token, token)) return false;
            member_names.push_back(name);
        }
        std::sort(member_names.begin(), member_names.end());
        if (std::adjacent_find(member_names.begin(), member_names.end()) != member_names.end()) return false;
        if (record.code == zek_type::reference && !known(record.target)) return false;
    }
    // One holder a part.
    std::sort(held.begin(), held.end());
    const auto same_part = [](const auto& a, const auto& b) { return a.first == b.first; };
    if (std::adjacent_find(held.begin(), held.end(), same_part) != held.end()) return false;
    const auto holder_at = [&](int32_t part) -> std::ptrdiff_t {
        // INT32_MIN sorts before any real holder, so the search lands on the part's own pair if
        // there is one: for part 9 held by 4, {9, INT32_MIN} comes just before {9, 4}.
        const auto at = std::lower_bound(held.begin(), held.end(), std::pair<int32_t, int32_t>{part, INT32_MIN});
        return at != held.end() && at->first == part ? at - held.begin() : -1;
    };
    // Each chain of holders walked once, as the maps walk it.
    enum : uint8_t { unseen, on_walk, settled };
    // State is kept by position in held. A holder that nothing holds has no position there, so
    // holder_at gives -1 and the walk ends at the top of the chain.
    std::vector<uint8_t> state(held.size(), unseen);
    std::vector<std::ptrdiff_t> walk;
    for (std::size_t first = 0; first < held.size(); ++first) {
        walk.clear();
        for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(first); at >= 0;) {
            const auto i = static_cast<std::size_t>(at);
            if (state[i] == on_walk) return false;
            if (state[i] == settled) break;
            state[i] = on_walk;
            walk.push_back(at);
            at = holder_at(held[i].second);
        }
        // Settled only after the walk has ended without a ring, so that later chains can stop at
        // these entries.
        for (const std::ptrdiff_t at : walk) state[static_cast<std::size_t>(at)] = settled;
    }
    std::vector<std::string_view> seen_names;
    seen_names.reserve(names.size());
    for (const auto& [name, token] : names) {
        if (!zek_engine_name(name) || !recorded(token) || holder_at(token) >= 0) return false;
        seen_names.push_back(name);
    }
    std::sort(seen_names.begin(), seen_names.end());
    return std::adjacent_find(seen_names.begin(), seen_names.end()) == seen_names.end();
}

}  // namespace

// At most half the slots get filled, so a probe always meets a free one. The size is a power of
// two so that the mask can wrap it: 10 records give 32 slots, mask 31 and shift 27, which leaves
// the top 5 of 32 bits as a slot number.
void ZekRecordIndex::make_room(std::size_t count) {
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(count * 2, 16));
    slots_.assign(slots, Slot{});
    mask_ = static_cast<uint32_t>(slots - 1);
    shift_ = 32 - static_cast<uint32_t>(std::countr_zero(slots));
}

// Tries the home slot and then the following ones, wrapping at the end, until one is free; a
// negative place marks a free slot. Returns false if the token is already entered. make_room has
// to come first, with a count that covers all entries.
bool ZekRecordIndex::enter(int32_t token, int32_t place) {
    uint32_t at = home(token);
    for (; slots_[at].place >= 0; at = (at + 1) & mask_) {
        if (slots_[at].token == token) return false;
    }
    slots_[at] = Slot{token, place};
    return true;
}

// The same answer from the records' places: each token's place in an open
// table, each part's holder by the part's place, the names' uniqueness in
// another open table. Nothing is sorted but the few names of an object's
// members.
class ZekRecordChecker {
public:
    // outside and index are kept by reference and must outlive the checker.
    ZekRecordChecker(std::span<const ZEKSavedRecord> records, const std::function<bool(int32_t)>& outside,
                     ZekRecordIndex& index)
        : records_(records), outside_(outside), index_(index) {}

    bool check(int32_t counter, std::span<const std::pair<std::string, int32_t>> names) {
        // The tokens are placed before anything else, since hold and known look them up, and a
        // record may hold one that comes later in the block.
        if (!place_tokens(counter)) return false;
        holder_.assign(records_.size(), -1);
        std::vector<std::string_view> member_names;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const ZEKSavedRecord& record = records_[i];
            for (const auto& [at, token] : record.elements) {
                if (!hold(i, token)) return false;
            }
            member_names.clear();
            for (const auto& [name, token] : record.members) {
                if (!hold(i, token)) return false;
                member_names.push_back(name);
            }
            if (member_names.size() > 1) {
                std::sort(member_names.begin(), member_names.end());
                if (std::adjacent_find(member_names.begin(), member_names.end()) != member_names.end()) return false;
            }
            if (record.code == zek_type::reference && !known(record.target)) return false;
        }
        // Parts outside the block have no place to note a holder at, so one held twice shows up as
        // equal neighbours after the sort.
        std::sort(held_outside_.begin(), held_outside_.end());
        if (std::adjacent_find(held_outside_.begin(), held_outside_.end()) != held_outside_.end()) return false;
        return no_rings() && names_hang_together(names);
    }

private:
    bool place_tokens(int32_t counter) {
        index_.make_room(records_.size());
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const int32_t token = records_[i].token;
            if (token > counter || (outside_ && outside_(token))) return false;
            if (!index_.enter(token, static_cast<int32_t>(i))) return false;
        }
        // Marked as filled only when each token has been entered, so an index abandoned halfway
        // does not pass for a complete one.
        index_.filled_ = true;
        return true;
    }

    bool known(int32_t token) const { return index_.find(token) >= 0 || (outside_ && outside_(token)); }

    // Notes the owner's place at the part's place: if the record at place 0 holds the token
    // recorded at place 1, holder_[1] becomes 0. A place already taken means a second holder. A
    // part without a record here must be known outside.
    bool hold(std::size_t owner, int32_t part) {
        if (part == records_[owner].token) return false;
        if (const int32_t at = index_.find(part); at >= 0) {
            int32_t& holder = holder_[static_cast<std::size_t>(at)];
            if (holder >= 0) return false;
            holder = static_cast<int32_t>(owner);
            return true;
        }
        if (!outside_ || !outside_(part)) return false;
        held_outside_.push_back(part);
        return true;
    }

    // Each chain of holders walked once: a place met again on the walk under
    // way closes a ring, one settled before ends the walk.
    bool no_rings() const {
        enum : uint8_t { unseen, on_walk, settled };
        std::vector<uint8_t> state(records_.size(), unseen);
        std::vector<int32_t> walk;
        for (std::size_t first = 0; first < records_.size(); ++first) {
            if (state[first] != unseen) continue;
            walk.clear();
            // Outside parts need no walk: place_tokens refuses a record whose token is known
            // outside, so none of them can be a holder in this block and close a ring.
            for (int32_t at = static_cast<int32_t>(first); at >= 0; at = holder_[static_cast<std::size_t>(at)]) {
                uint8_t& seen = state[static_cast<std::size_t>(at)];
                // If places 2 and 5 hold each other, the walk from 2 marks 2 and 5 and meets 2
                // still on the walk.
                if (seen == on_walk) return false;
                if (seen == settled) break;
                seen = on_walk;
                walk.push_back(at);
            }
            for (const int32_t at : walk) state[static_cast<std::size_t>(at)] = settled;
        }
        return true;
    }

    bool names_hang_together(std::span<const std::pair<std::string, int32_t>> names) const {
        // Sized to stay at most half full, so probing ends: 3 names get 8 slots, no names get 2. A
        // slot keeps the position of a name in the list, -1 while free.
        std::vector<int32_t> slots(std::bit_ceil(names.size() * 2 + 2), -1);
        const auto mask = slots.size() - 1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto& [name, token] = names[i];
            const int32_t at = index_.find(token);
            if (!zek_engine_name(name) || at < 0 || holder_[static_cast<std::size_t>(at)] >= 0) return false;
            std::size_t slot = std::hash<std::string_view>{}(name) & mask;
            for (; slots[slot] >= 0; slot = (slot + 1) & mask) {
                // A shared slot is not yet a duplicate; the names themselves are compared before
                // the probe moves on.
                if (names[static_cast<std::size_t>(slots[slot])].first == name) return false;
            }
            slots[slot] = static_cast<int32_t>(i);
        }
        return true;
    }

    std::span<const ZEKSavedRecord> records_;
    const std::function<bool(int32_t)>& outside_;
    ZekRecordIndex& index_;
    std::vector<int32_t> holder_;        // by place: the holder's place, -1 for none
    std::vector<int32_t> held_outside_;  // the parts held that outside knows
};

void zek_set_record_check(ZekRecordCheck check) { record_check = check; }

// Only the check by place fills the caller's index. The other two return without touching it, so
// whoever passes one must not count on its being filled.
bool zek_records_consistent(std::span<const ZEKSavedRecord> records, int32_t counter,
                            std::span<const std::pair<std::string, int32_t>> names,
                            const std::function<bool(int32_t)>& outside, ZekRecordIndex* index) {
    if (record_check == ZekRecordCheck::maps) return consistent_by_maps(records, counter, names, outside);
    if (record_check == ZekRecordCheck::sorted) return consistent_flat(records, counter, names, outside);
    ZekRecordIndex own;
    ZekRecordIndex& filled = index != nullptr ? *index : own;
    // Emptied at the start and again after a refusal, so that no places from an earlier or a
    // refused block stay behind.
    filled = ZekRecordIndex{};
    if (ZekRecordChecker(records, outside, filled).check(counter, names)) return true;
    filled = ZekRecordIndex{};
    return false;
}

// kept answers which parts and targets are written; complain: whether an
// element left out is an error (no filter was given).
template <typename Kept>
bool ZEKVariable::save_record(ZEKBinaryStream& out, const Kept& kept, bool complain,
                              std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const {
    if (token_ < 1) zek_error_stream("ZEK ERROR: SAVING INVALID TOKEN: " + std::to_string(token_));
    // A reference whose target is gone or is not being written would leave a token that the block
    // check refuses, so it is saved as a STRING with a fixed text instead and comes back as one.
    const bool lost = type_ == zek_type::reference && !(isValidReference() && kept(referenceTarget()));
    bool ok = out.writeInt(token_) && out.writeBool(lost || isSet()) && out.writeBool(lvalue_) &&
              out.writeInt(undeletable_);
    if (lost) return ok && save_lost_reference(out);
    if (type_ == zek_type::reference) return ok && out.writeString("REFERENCE") && out.writeInt(referenceTarget()->token());
    if (type_ >= zek_type::first_object) {
        const std::string& name = definition()->name();
        // Collected first because the count stands before the members on the stream and must cover
        // only those kept.
        std::vector<std::pair<std::string, int32_t>> saved_members;
        StringToPtrHashIterator walk(members());
        std::string_view member_name;
        ZEKVariable* member = nullptr;
        while (walk.next(member_name, member)) {
            if (kept(member)) saved_members.emplace_back(member_name, member->token());
        }
        // The name is written twice on purpose: the first is the record's type name, the second
        // opens the object's value and is compared with it on reading.
        ok = ok && out.writeString(name) && out.writeString(name) &&
             out.writeInt(static_cast<int32_t>(saved_members.size()));
        for (const auto& [member_text, token] : saved_members) {
            ok = ok && out.writeString(member_text) && out.writeInt(token);
        }
        return ok;
    }
    if (type_ == zek_type::string) return ok && save_text(out, characters());
    ok = ok && out.writeString(built_in_name(type_));
    if (type_ == zek_type::real) return ok && out.writeDouble(realValue());
    if (type_ == zek_type::boolean) return ok && out.writeBool(boolValue());
    if (type_ == zek_type::array) {
        elements().tableOrder(entries);
        const std::size_t all = entries.size();
        std::erase_if(entries, [&](const auto& entry) { return !kept(entry.second); });
        if (complain && entries.size() != all) zek_error_stream("ZEK ERROR SAVING MISSING ARRAY ELEMENT:");
        // The count is taken after the filter: with elements 1, 2 and 5 and 2 not kept, it is 2,
        // followed by the pairs for 1 and 5.
        ok = ok && out.writeInt(iterationIndex()) && out.writeInt(static_cast<int32_t>(entries.size()));
        for (const auto& [index, element] : entries) ok = ok && out.writeInt(index) && out.writeInt(element->token());
    }
    return ok;
}

// Without a filter each part that is not null is kept, and only then is an array element left out
// reported as an error.
bool ZEKVariable::saveOn(ZEKBinaryStream& out, const std::function<bool(const ZEKVariable*)>& written) const {
    const auto kept = [&](const ZEKVariable* part) { return part != nullptr && (!written || written(part)); };
    std::vector<std::pair<int32_t, ZEKVariable*>> entries;
    return save_record(out, kept, written == nullptr, entries);
}

// The filter is called without a test, so it must not be null. The caller provides entries, which
// lets one buffer serve for many variables.
bool ZEKVariable::saveOn(ZEKBinaryStream& out, bool (*written)(const ZEKVariable*),
                         std::vector<std::pair<int32_t, ZEKVariable*>>& entries) const {
    const auto kept = [written](const ZEKVariable* part) { return part != nullptr && written(part); };
    return save_record(out, kept, false, entries);
}

// The record is cleared first, so one object can be used for reading again and again.
int32_t ZEKVariable::restoreFrom(ZEKBinaryStream& in, ZEKSavedRecord& record) {
    record = ZEKSavedRecord{};
    return RecordReader(in, record).read();
}

// Does not clear the record: it must be new, because elements and members are appended to whatever
// it already has.
int32_t zek_read_new_record(ZEKBinaryStream& in, ZEKSavedRecord& record) { return RecordReader(in, record).read(); }

// Makes a variable with the saved token but a fresh serial number. Elements, members and the
// reference's target are still missing afterwards; rebindTokens adds them.
ZEKVariable* ZEKVariable::restored(const ZEKSavedRecord& record) {
    static constexpr int32_t kNoCharacter = 0;
    ZekEngineData& engine = zek_engine_data();
    ZEKVariable* variable = engine.variables.take();
    variable->issue(record.token, ++engine.serial_counter);
    variable->setType(record.code);
    // After setType, because an object starts out without a definition.
    if (record.code >= zek_type::first_object) variable->setDefinition(record.definition);
    if (record.code == zek_type::real) variable->setReal(record.real);
    if (record.code == zek_type::boolean) variable->setBool(record.boolean);
    if (record.code == zek_type::string) {
        // data() of an empty vector may be null, so an empty text passes a real address with
        // length 0.
        variable->setValue(record.text.empty() ? &kNoCharacter : record.text.data(),
                           static_cast<int32_t>(record.text.size()));
    }
    if (record.code == zek_type::array) variable->setIterationIndex(record.iteration);
    // The saved flags go on after the value, so they stand whatever the setters did to them.
    variable->setSetFlag(record.set);
    variable->setlValue(record.lvalue);
    // One call for each hold in the record: a count of 3 makes three calls.
    for (int32_t i = 0; i < record.undeletable; ++i) variable->setDeletable(false);
    return variable;
}

// Needs lookup to give a variable for each token in the record, since the results are used without
// a test for null. That is why it waits until the block has been checked and its variables made.
void ZEKVariable::rebindTokens(const ZEKSavedRecord& record, const std::function<ZEKVariable*(int32_t)>& lookup) {
    for (const auto& [index, token] : record.elements) replace(index, lookup(token));
    const bool pointer = type_ >= zek_type::first_object && same_ignoring_case(record.type_name, "POINTER");
    for (const auto& [name, token] : record.members) {
        ZEKVariable* member = lookup(token);
        addMember(name, member);
        // Members of a POINTER end up unset, whatever their own records said.
        if (pointer) member->setSetFlag(false);
    }
    if (record.code == zek_type::reference) setReference(*lookup(record.target));
}

}  // namespace krv
