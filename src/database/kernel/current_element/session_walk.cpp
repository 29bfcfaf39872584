// The walk back through the saved sessions of the current element's file:
// the sessions in which it (or what of it is watched) changed, and the one
// that created it. A version at an older session is opened only when the
// record may have been written in the session under test: the page-number
// test decides the others.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/current_element/element_history.h"
#include "database/kernel/current_element/version_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/elements/session_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/element_versions.h"

namespace krv {
namespace {

using Words = std::vector<int32_t>;
using Address = std::array<int32_t, 2>;

// Walks from the session the database stands at back to older ones and lists, newest first, those
// in which the current element was rewritten, its watched value changed, or it was created. The
// two public functions differ in the Watched object and the flag they give to SessionWalk::run,
// which saves the stack, walks, and restores the stack even after a failure. Each step pairs a
// session K with the next older one L. When L has to be opened, the address found there becomes
// K's address for the next step.
constexpr int32_t kWorkingSession = 0;
constexpr int32_t kOldestSession = 1;
// Stands for N while no saved session bounds the pages from above, so that the page test then
// depends on M alone.
constexpr int32_t kNoUpperBound = std::numeric_limits<int32_t>::max();

// What of the element the walk watches, read from the current element.
class Watched {
public:
    explicit Watched(int32_t attribute) : attribute_(attribute) {}

    // The value now; a user-defined attribute the element lacks is 18.
    bool remember() {
        if (attribute_ == 0) return true;
        // A name that is neither ordinary nor one of the three special ones is looked for in the
        // da list first, so that its absence now is an error before any session is opened. At an
        // older version the same absence is merely a missing value.
        if (!db4_is_ordinary_name(attribute_) && attribute_ != kDbMembersAttribute &&
            attribute_ != kDbOwnerAttribute && attribute_ != kDbLockAttribute) {
            const Db4StackEntry& top = *db4_current_entry();
            if (top.da == nullptr && !db4_get_ce_da_list(false)) return false;
            int32_t at = -1;
            if (!db4_find_da_entry(db4_current_entry()->da, attribute_, at)) return false;
            if (at < 0) {
                db_set_error(kDb4AttributeNotValid, "4GCSE:Attribute is %s", db4_name_text(attribute_).c_str());
                return false;
            }
        }
        return read(value_, true);
    }

    // Whether the value at the version now current differs from the one
    // remembered; the new one is remembered then.
    bool differs(bool& different) {
        // The remembered value moves back with the walk, so each version opened is compared with
        // the next newer one read, not with the present. With 7 now and 5 at the next two
        // versions, the first call reports a difference and remembers 5, the second reports none.
        std::optional<Words> now;
        if (!read(now, false)) return false;
        // Two absent values are equal, and an absent one differs from any value, even an empty
        // list.
        different = now != value_;
        if (different) value_ = std::move(now);
        return true;
    }

private:
    // An attribute that cannot be read at an older version counts as absent
    // there; only the present value must be readable.
    bool read(std::optional<Words>& value, bool present) {
        // Cleared first, so that each path through absent leaves the value missing.
        value.reset();
        const Db4StackEntry& top = *db4_current_entry();
        const std::span<const int32_t> record = top.record();
        if (attribute_ == kDbOwnerAttribute) {
            value = Words{record[db4_record::kOwner], record[db4_record::kOwner + 1]};
            return true;
        }
        if (attribute_ == kDbLockAttribute) {
            // Reduced to 0 or 1, so that a change in the other bits of the same word does not
            // count as a change of the lock.
            value = Words{(static_cast<uint32_t>(record[db4_record::kListCounts]) & kDb4LockFlag) != 0 ? 1 : 0};
            return true;
        }
        if (attribute_ == kDbMembersAttribute) {
            if (!db4_get_ce_members_list(false)) return absent(present);
            const Db4List* members = db4_current_entry()->members;
            // A successful load can leave the entry without a list. That counts as an empty value,
            // not as an absent one.
            value = members == nullptr ? Words{} : Words(members->data().begin(), members->data().end());
            return true;
        }
        int32_t type = 0;
        int32_t size = 1;
        if (db4_is_ordinary_name(attribute_)) {
            std::span<const int32_t> descriptor;
            if (!db4_get_att_dets(top.definition, attribute_, descriptor)) return absent(present);
            const Db4Descriptor details{descriptor};
            type = details.type();
            size = std::max(details.size(), 1);
        } else {
            if (top.da == nullptr && !db4_get_ce_da_list(false)) return absent(present);
            const Db4List* da = db4_current_entry()->da;
            int32_t at = -1;
            if (!db4_find_da_entry(da, attribute_, at)) return false;
            if (at < 0) return absent(present);
            const int32_t word = da->data()[static_cast<std::size_t>(at) + 1];
            type = da_entry_type(word);
            size = std::max(da_entry_words(word), 1);
        }
        // Room for the larger of the words the type needs and the number of values, plus 4. If
        // size 3 needs 6 words, the buffer has 10.
        Words words(static_cast<std::size_t>(std::max(db4_words_for_values(type, size), size)) + 4);
        int32_t count = 0;
        if (!db4_get_ce_att(attribute_, type, static_cast<int32_t>(words.size()), words, count)) return absent(present);
        // Only the words that the values read take up are kept, so that unused buffer words do not
        // enter the comparison. The clamp keeps the resize within the buffer whatever count came
        // back.
        words.resize(static_cast<std::size_t>(std::clamp(db4_words_for_values(type, count), 0,
                                                         static_cast<int32_t>(words.size()))));
        // The count takes part in the comparison too: two values of different counts can fill the
        // same number of words.
        words.push_back(count);
        value = std::move(words);
        return true;
    }

    // Turns a failed read into a missing value and forgets the error. For the present value this
    // holds for two errors alone, an invalid attribute and a wrong type; with another error it
    // fails and leaves that error set.
    static bool absent(bool present) {
        if (present && db_last_error() != kDb4AttributeNotValid && db_last_error() != kDb4WrongType) return false;
        db4_forget_error();
        return true;
    }

    int32_t attribute_;
    // The value at the version read last that differed, or at the start; empty when the attribute
    // was absent there.
    std::optional<Words> value_;
};

// Where the walk stands: session K under test, the next older session L,
// and the session-page bounds M and N between which a record of K lies.
struct Step {
    int32_t k = kWorkingSession;
    int32_t l_item = 0;  // the item of L; past the last item: none
    int32_t lower = 0;   // M
    int32_t upper = kNoUpperBound;  // N
    int32_t kind = 0;    // session K's kind
};

// One object serves one run, since the count is not reset. It writes straight into the caller's
// span, so the span must outlive it and hold at least capacity words.
class SessionWalk {
public:
    SessionWalk(std::span<int32_t> sessions, int32_t capacity) : sessions_(sessions), capacity_(capacity) {}

    // Runs the walk; watched is null for the creation session.
    bool run(Watched* watched, bool existence_only) {
        const Db4StackEntry* top = db4_current_entry_or_fail();
        if (top == nullptr) return false;
        // Copied out of the entry, because the walk lets go of the stack and opens other versions.
        reference_ = top->reference;
        dbno_ = top->dbno;
        extno_ = top->extno;
        address_ = top->address;
        // Must come before the walk, while the current element is still the present version. It
        // also precedes the capacity test, so an attribute that is not valid is reported even when
        // there is no room for a session.
        if (watched != nullptr && !watched->remember()) return false;
        if (capacity_ < 1) return true;
        int32_t open_mode = 0;
        if (!db2_get_db_int_att(dbno_, kDbSelOpenMode, open_mode)) return false;
        int32_t saved = 0;
        if (!db4_save_ce_stack(saved)) return false;
        const bool walked = walk(open_mode, watched, existence_only);
        if (walked) return db4_restore_saved_stack(saved);
        const Db2FirstError kept;
        // The result of this restore is not looked at, since the run has failed either way.
        db4_restore_saved_stack(saved);
        return false;
    }

    int32_t count() const { return count_; }
    int32_t last() const { return count_ > 0 ? sessions_[static_cast<std::size_t>(count_ - 1)] : -1; }

private:
    bool walk(int32_t open_mode, Watched* watched, bool existence_only) {
        int32_t index = 0;
        if (!db4_build_session_cache(dbno_, extno_, index)) return false;
        const Db4SessionCacheEntry& entry = db4_elements().session_cache[static_cast<std::size_t>(index)];
        items_.clear();
        // Copied, so that the walk does not depend on the cache entry while it opens blocks and
        // looks up versions.
        for (int32_t i = 0; i < db4_session_item_count(entry); ++i) items_.push_back(db4_session_item(entry, i));
        if (!db4_set_ce_from_extref(reference_, kDb4GoTo)) return false;
        int32_t main = 0;
        // Read before a version block is opened: the session and extract found here are what each
        // block is constructed with.
        if (!db2_get_db_int_att(dbno_, kDbSelMain, main) || !db2_get_db_int_att(dbno_, kDbSelSession, start_sesno_) ||
            !db2_get_db_int_att(dbno_, kDbSelExtract, start_extno_)) {
            return false;
        }
        if (!db4_let_go_of_stack()) return false;

        Step step;
        // The main database opened for writing starts at the working session. Otherwise the start
        // is the saved session it stands at, and one that is not among the items gives -1 as well.
        const int32_t start_item = main == 1 && open_mode != kDb2OpenRead ? -1 : item_of(start_sesno_);
        if (start_item < 0) {
            // The working session, or a block whose session was never saved.
            step.l_item = 0;
            step.lower = items_.empty() ? 0 : items_[0].page;
        } else {
            // With items for sessions 9, 7 and 4 and a start at 7, K is 7 and L is item 2, session
            // 4. N is the page of session 7 and M that of session 4.
            step.k = items_[static_cast<std::size_t>(start_item)].session;
            step.kind = items_[static_cast<std::size_t>(start_item)].kind;
            step.l_item = start_item + 1;
            step.upper = items_[static_cast<std::size_t>(start_item)].page;
            step.lower = has_l(step) ? l_page(step) : 0;
        }

        for (;;) {
            if (!has_l(step)) {
                // No older session is left and the element was never found missing, so its
                // creation is put down to the oldest session, unless that is already the last one
                // listed.
                if (last() != kOldestSession) record(kOldestSession);
                return true;
            }
            const int32_t page = address_[0];
            const int32_t extract = db_address_extract(address_[1]);
            // With M 120 and N 150, a record at page 135 may have been written in K, so L is
            // opened; one at page 90 is older and K is passed over. For a temporary address or one
            // of another extract, the page says nothing against this file's session pages, so L is
            // opened regardless.
            if (extract == kDbTemporaryExtract || extract != extno_ || (step.lower < page && page < step.upper)) {
                bool ended = false;
                if (!look_at_l(step, watched, existence_only, ended)) return false;
                if (ended || count_ >= capacity_) return true;
            }
            // One session back.
            const Db4SessionItem& l = items_[static_cast<std::size_t>(step.l_item)];
            // L becomes K and its page the new upper bound. The address needs no change here: it
            // was replaced if L was opened, and otherwise the same record still held at L.
            step.k = l.session;
            step.kind = l.kind;
            step.upper = l.page;
            ++step.l_item;
            step.lower = has_l(step) ? l_page(step) : 0;
        }
    }

    // Step c: the version at L, with the element's record at K at address_.
    bool look_at_l(const Step& step, Watched* watched, bool existence_only, bool& ended) {
        const Db4SessionItem& l = items_[static_cast<std::size_t>(step.l_item)];
        Db4VersionBlock block(dbno_, start_extno_, start_sesno_);
        if (!block.open(extno_, l.session)) return false;
        bool present = false;
        Address at_l{};
        if (!db4_look_up_version(reference_, present, at_l)) return false;
        // Absence at L ends the walk in each mode, so the creating session is the last one listed
        // if there is room.
        if (!present) {
            // K created it.
            record(step.k);
            ended = true;
            return block.close();
        }
        const int32_t extract = db_address_extract(address_[1]);
        if (existence_only) {
            // Only whether it exists is asked.
        } else if (extract != kDbTemporaryExtract && extract != extno_) {
            // Nothing is listed for the working session when its record lies in another extract.
            if (step.k != kWorkingSession && !taken_from_other_file(step, l, at_l)) return false;
        } else if (watched == nullptr) {
            // With no watched value, a new record alone counts as a change.
            record(step.k);
        } else {
            bool different = false;
            // Reads the element as it is at L, so it has to run after the look-up and before the
            // block is closed.
            if (!watched->differs(different)) return false;
            if (different) record(step.k);
        }
        // Replaced only now, because the tests above need the address at K.
        address_ = at_l;
        return block.close();
    }

    // A record of another file of the chain came into K by a refresh, a
    // flush with refresh or an abandon.
    bool taken_from_other_file(const Step& step, const Db4SessionItem& l, const Address& at_l) {
        namespace kind = db_session_kind;
        const bool refreshed = step.kind == kind::kRefreshed || step.kind == kind::kAbandonedAll;
        const bool flushed = step.kind == kind::kFlushedRefreshed || step.kind == kind::kFlushedRefreshedListed;
        // Other kinds of session list nothing. After a refresh or an abandon, a different address
        // is enough to count as a change; after a flush with refresh, the two versions are
        // compared first. The result says whether the work succeeded, not whether a change was
        // found.
        if (!refreshed && !flushed) return true;
        if (at_l == address_) return true;
        if (refreshed) {
            record(step.k);
            return true;
        }
        if (!db4_let_go_of_stack()) return false;
        // Closing K's block makes L's current again.
        Db4VersionBlock k_block(dbno_, extno_, l.session);
        // K needs no block of its own when it is the session of this extract from which the walk
        // started.
        const bool k_is_start = start_extno_ == extno_ && start_sesno_ == step.k;
        if (!k_is_start && !k_block.open(extno_, step.k)) return false;
        int32_t changed = 0;
        if (!db4_compare_el_versions(dbno_, reference_, {extno_, l.session}, {extno_, step.k}, false, false, changed)) {
            return false;
        }
        if (!k_block.close()) return false;
        if (changed != 0) record(step.k);
        return true;
    }

    bool has_l(const Step& step) const { return step.l_item < static_cast<int32_t>(items_.size()); }
    // The index is not checked: call it only when has_l holds for the step.
    int32_t l_page(const Step& step) const { return items_[static_cast<std::size_t>(step.l_item)].page; }

    int32_t item_of(int32_t session) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].session == session) return static_cast<int32_t>(i);
        }
        return -1;
    }

    // Drops the session silently once the list is full, which keeps the index inside the caller's
    // span.
    void record(int32_t session) {
        if (count_ >= capacity_) return;
        sessions_[static_cast<std::size_t>(count_++)] = session;
    }

    std::span<int32_t> sessions_;
    int32_t capacity_;
    int32_t count_ = 0;
    // Newest first: the next item is the next older session.
    std::vector<Db4SessionItem> items_;
    Address reference_{};
    // Where the element's record lies at session K: the page in the first word, the extract within
    // the second.
    Address address_{};
    int32_t dbno_ = 0;
    int32_t extno_ = 0;
    int32_t start_extno_ = 0;
    int32_t start_sesno_ = 0;
};

}  // namespace

// On entry count is the room offered, on return the number of sessions written, also after a
// failure. With count 10 and a span of 4, at most 4 are written. Attribute 0 watches no value, so
// each rewritten record counts. A 0 in the list is the working session.
bool db4_get_changed_sessions_for_ce(int32_t attribute, std::span<int32_t> sessions, int32_t& count) {
    const Db5Section section("4.9.2", "db4_get_changed_sessions_for_ce");
    const int32_t capacity = std::min(count, static_cast<int32_t>(sessions.size()));
    count = 0;
    Watched watched(attribute);
    SessionWalk walk(sessions, capacity);
    const bool ok = walk.run(attribute == 0 ? nullptr : &watched, false);
    count = walk.count();
    return ok;
}

// Room for one session is enough, as only the creation is recorded in this mode. Session is 0
// after a failure, but also after a success when the element was created in the working session,
// so the result must be tested.
bool db4_get_created_session_for_ce(int32_t& session) {
    const Db5Section section("4.9.2a", "db4_get_created_session_for_ce");
    std::array<int32_t, 1> found{};
    SessionWalk walk(found, 1);
    session = 0;
    if (!walk.run(nullptr, true)) return false;
    session = walk.count() > 0 ? found[0] : kOldestSession;
    return true;
}

}  // namespace krv
