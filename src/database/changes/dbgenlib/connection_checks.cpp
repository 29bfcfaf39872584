// The connection check: each reference of an element through a connection
// attribute must be answered by the partner through one of the back
// attributes the pair table allows; one-sided pairs are reported and, when
// asked, mended on the side that the change history says is right.
#include "database/changes/connection_checks.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "database/changes/connection_table.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/reference_reads.h"
#include "database/changes/element_history.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

using ppoint_reads::StackKeeper;
using reference_reads::held_kind;
using reference_reads::kReference;
using reference_reads::kReferenceArray;

constexpr int32_t kModule = 2;
constexpr int32_t kNotWritable = 904;
constexpr int32_t kConnectionRoom = 10;  // entries of an array connection read
constexpr int32_t kBackRoom = 20;
constexpr std::size_t kMessageRoom = 1000;

namespace message {
constexpr int32_t kNotWritable = 374;
constexpr int32_t kMissing = 375;          // array form one more
constexpr int32_t kNulled = 377;           // array form one more
constexpr int32_t kNotMended = 379;
constexpr int32_t kNoBackAttribute = 380;  // array form one more
constexpr int32_t kUndecidedAttribute = 382;
constexpr int32_t kUndecidedSide = 383;
constexpr int32_t kBackWritten = 384;
constexpr int32_t kNotAnswered = 389;      // array form one more
}  // namespace message

BackReferenceRecorder& recorder() {
    static BackReferenceRecorder installed = nullptr;
    return installed;
}

// One connection as the check sees it.
struct Connection {
    ElementRef element;
    int32_t type = 0;
    int32_t attribute = 0;
    bool array = false;
    // Null entries are kept, because the place in the array matters: index counts into this list,
    // and null_reference writes the list back.
    std::vector<ElementRef> held;  // the attribute's values
    int32_t index = 0;             // from 1
    ElementRef partner;
};

struct CheckOptions {
    bool print = false;
    bool repair = false;
    // Matters when a repair finds several possible back attributes, or a single one that is not a
    // plain reference. When set, the element's reference is nulled; otherwise only a message is
    // given.
    bool null_when_undecided = false;
    int32_t messages = 0;  // the list element collecting the texts
};

// Fills in what the message texts name: the attribute, the element, the partner and, for an array,
// the index. It must run before the message that uses them.
void set_connection_inserts(const Connection& c) {
    MRSHSH(1, c.attribute);
    MRSREF(1, c.element);
    MRSREF(2, c.partner);
    if (c.array) MRSINT(1, c.index);
}

// An inconsistency: counted, printed when asked, its text collected.
void report(const Connection& c, int32_t single_message, const CheckOptions& options, int32_t& count) {
    ++count;
    // The array form is the next number: a missing partner gives 375 for a single reference and
    // 376 for an array entry.
    const int32_t number = single_message + (c.array ? 1 : 0);
    set_connection_inserts(c);
    if (options.messages != 0) {
        std::array<char, kMessageRoom> text{};
        const int32_t length = std::clamp(MRMESS(kModule, number, text), 0, static_cast<int32_t>(kMessageRoom));
        HADDS1(options.messages, 0, std::string_view(text.data(), static_cast<std::size_t>(length)), length);
    }
    if (options.print) MSSAGE(kModule, number, true);
}

void say(int32_t number, bool print) {
    if (print) MSSAGE(kModule, number, true);
}

// Nulls the element's side of the connection through the guarded puts.
void null_reference(const Connection& c, bool print) {
    bool ok = false;
    // The list in c.held is written back with one entry zeroed: with A, B, C held and index 2, the
    // words are those of A, then 0, 0, then those of C, and the count is 3. The entry is not taken
    // out, so the later ones keep their index.
    if (c.array) {
        std::vector<int32_t> words;
        for (std::size_t i = 0; i < c.held.size(); ++i) {
            const bool nulled = static_cast<int32_t>(i) + 1 == c.index;
            words.push_back(nulled ? 0 : c.held[i][0]);
            words.push_back(nulled ? 0 : c.held[i][1]);
        }
        BPUTFA(c.attribute, words, static_cast<int32_t>(c.held.size()), c.element, c.type, ok);
    } else {
        BPUTF(c.attribute, ElementRef{0, 0}, c.element, c.type, ok);
    }
    db_clear_error();
    set_connection_inserts(c);
    say(ok ? message::kNulled + (c.array ? 1 : 0) : message::kNotMended, print);
}

// Writes the partner's back reference to the element; a partner that cannot
// be written now has the change recorded rather than half a pair written.
void write_back_reference(const Connection& c, int32_t partner_type, int32_t back, bool print) {
    bool ok = false;
    BPUTF(back, c.element, c.partner, partner_type, ok);
    db_clear_error();
    // The recorder is asked only after the put has failed. When it accepts the change, that counts
    // as done and the success message is given.
    if (!ok && recorder() != nullptr) ok = recorder()(c.partner, c.element, back);
    MRSHSH(1, back);
    MRSREF(1, c.partner);
    MRSREF(2, c.element);
    // The success text takes the partner's view, starting from the back attribute. The failure
    // text takes the element's view, so the inserts are set again.
    if (!ok) set_connection_inserts(c);
    say(ok ? message::kBackWritten : message::kNotMended, print);
}

void repair_answered_partner(const Connection& c, int32_t partner_type, std::span<const int32_t> backs,
                             const CheckOptions& options) {
    int32_t back_kind = 0;
    // The kind is asked on the partner, because the back attribute is the partner's. With several
    // candidates it stays 0, since no single attribute stands out as the one to write.
    if (backs.size() == 1) {
        const StackKeeper keep;
        if (go_to_reference(c.partner)) back_kind = held_kind(backs[0]);
    }
    if (backs.size() == 1 && back_kind == kReference) {
        int32_t decision = 0;
        int32_t status = 0;
        // A negative decision means the partner's side changed last, so the element's reference is
        // taken as out of date and nulled. A positive one means the element's side is newer, and
        // the partner is made to answer. With 0 neither side is changed.
        CKCASL(c.attribute, c.element, backs[0], c.partner, decision, status);
        if (decision < 0) {
            null_reference(c, options.print);
        } else if (decision > 0) {
            write_back_reference(c, partner_type, backs[0], options.print);
        } else {
            MRSHSH(1, c.attribute);
            MRSREF(1, c.element);
            MRSHSH(2, backs[0]);
            MRSREF(2, c.partner);
            // Said even when print is off: a repair was asked for and neither side was changed.
            say(message::kUndecidedSide, true);
        }
        return;
    }
    // Here several attributes could hold the back reference, or the only one is not a plain
    // reference, so the change history is not asked.
    if (options.null_when_undecided) {
        null_reference(c, options.print);
        return;
    }
    MRSREF(1, c.partner);
    MRSREF(2, c.element);
    say(message::kUndecidedAttribute, true);
}

// Stops at the first of three findings: the partner cannot be reached, the pair table allows no
// back attribute for the two types, or none of those allowed refers to the element. A repair nulls
// the reference in the first two cases; the third goes to repair_answered_partner. One connection
// adds at most 1 to the count.
void check_connection(const Connection& c, const CheckOptions& options, int32_t& count) {
    int32_t partner_type = 0;
    {
        const StackKeeper keep;
        if (go_to_reference(c.partner)) partner_type = current_element_type();
    }
    if (partner_type == 0) {
        report(c, message::kMissing, options, count);
        if (options.repair) null_reference(c, options.print);
        return;
    }
    std::array<int32_t, kBackRoom> backs{};
    int32_t n = 0;
    LOOKUP(c.type, c.attribute, partner_type, 0, kBackRoom, backs, n);
    n = std::clamp(n, 0, kBackRoom);
    if (n == 0) {
        report(c, message::kNoBackAttribute, options, count);
        if (options.repair) null_reference(c, options.print);
        return;
    }
    int32_t found = 0;
    int32_t size = 0;
    int32_t index = 0;
    int32_t status = 0;
    // A status other than 0 means the partner could not be searched, and it is reported like a
    // missing answer.
    CKCFBP(c.partner, c.element, backs, n, found, size, index, status);
    if (status == 0 && found != 0) return;
    report(c, message::kNotAnswered, options, count);
    if (options.repair) {
        repair_answered_partner(c, partner_type, std::span<const int32_t>(backs.data(), static_cast<std::size_t>(n)),
                                options);
    }
}

// The last session (0 the work not saved) in which the element's attribute
// changed; false when it never did.
bool last_session(std::span<const int32_t, 2> element, int32_t attribute, int32_t& session) {
    const StackKeeper keep;
    if (!go_to_reference(element)) return false;
    std::array<int32_t, 1> sessions{};
    int32_t count = 0;
    int32_t status = 0;
    MODSES(element, 0, attribute, 1, sessions, count, status);
    db_clear_error();
    // Set even when the answer is false. CKCASL must test the answer first, because 0 is also the
    // value for work not saved.
    session = sessions[0];
    return status == 0 && count > 0;
}

std::array<int32_t, 4> last_moment(std::span<const int32_t, 2> element, int32_t attribute) {
    // Stays all zeros when the element cannot be reached; two such stamps are equal and leave
    // CKCASL undecided.
    std::array<int32_t, 4> stamp{};
    const StackKeeper keep;
    if (!go_to_reference(element)) return stamp;
    int32_t status = 0;
    MODDTI(element, 0, attribute, stamp, status);
    db_clear_error();
    return stamp;
}

}  // namespace

void set_back_reference_recorder(BackReferenceRecorder installed) { recorder() = installed; }

// The decision is 1 when the element's side is to be believed, -1 when the partner's is, and 0
// when neither can be preferred. Session numbers are compared within one database only; across two
// databases the date stamps are compared.
void CKCASL(int32_t attribute, std::span<const int32_t, 2> element, int32_t back,
            std::span<const int32_t, 2> partner, int32_t& decision, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/CKCASL");
    decision = 0;
    status = 0;
    int32_t element_database = 0;
    int32_t partner_database = 0;
    DFTONO(element, element_database);
    DFTONO(partner, partner_database);
    db_clear_error();
    if (element_database == partner_database) {
        int32_t mine = 0;
        int32_t theirs = 0;
        const bool element_changed = last_session(element, attribute, mine);
        const bool partner_changed = last_session(partner, back, theirs);
        if (element_changed != partner_changed) {
            decision = element_changed ? 1 : -1;
        } else if (element_changed && mine != theirs) {
            // The work not saved is newer than any saved session.
            if (mine == 0) {
                decision = 1;
            } else if (theirs == 0) {
                decision = -1;
            } else {
                // Both sessions are saved and differ here, and the higher number is the later one:
                // 12 against 9 gives 1.
                decision = mine > theirs ? 1 : -1;
            }
        }
        return;
    }
    const std::array<int32_t, 4> mine = last_moment(element, attribute);
    const std::array<int32_t, 4> theirs = last_moment(partner, back);
    if (mine == theirs) return;
    decision = CMPDTM(mine, theirs) ? 1 : -1;
}

// Attribute 0 with status 0 means the partner was searched and no match was found; status 1 means
// the partner could not be reached.
void CKCFBP(std::span<const int32_t, 2> partner, std::span<const int32_t, 2> element,
            std::span<const int32_t> backs, int32_t count, int32_t& attribute, int32_t& size, int32_t& index,
            int32_t& status) {
    attribute = 0;
    size = 0;
    index = 0;
    status = 0;
    const StackKeeper keep;
    if (!go_to_reference(partner)) {
        status = 1;
        return;
    }
    const ElementRef wanted{element[0], element[1]};
    const auto listed = backs.first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(backs.size()))));
    for (const int32_t back : listed) {
        const int32_t kind = held_kind(back);
        if (kind != kReference && kind != kReferenceArray) continue;
        const std::vector<ElementRef> held = reference_reads::held_references(back, kind, kConnectionRoom);
        const auto found = std::find(held.begin(), held.end(), wanted);
        if (found == held.end()) continue;
        attribute = back;
        // The first match in the order of the back attributes wins. With the element third among
        // five references read, size is 5 and index is 3.
        size = kind == kReference ? 1 : static_cast<int32_t>(held.size());
        index = static_cast<int32_t>(found - held.begin()) + 1;
        return;
    }
}

void CKCONE(std::span<const int32_t, 2> element, bool print, bool repair, bool null_when_undecided,
            std::span<const int32_t, 2> messages, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/CKCONE");
    count = 0;
    status = 0;
    const CheckOptions options{print, repair, null_when_undecided, messages[0]};
    const StackKeeper keep;
    if (!go_to_reference(element)) {
        status = 1;
        return;
    }
    const int32_t type = current_element_type();
    for (const reference_reads::HeldAttribute& a : reference_reads::held_attributes()) {
        const int32_t attribute = a.name;
        const int32_t kind = a.kind;
        if (kind != kReference && kind != kReferenceArray) continue;
        std::array<int32_t, 1> any{};
        int32_t rows = 0;
        // With partner type 0 and room for one row, this only asks whether the pair table knows
        // the attribute for this type at all. Attributes it does not know are passed over.
        if (!LOOKUP(type, attribute, 0, 0, 1, any, rows)) continue;
        Connection c{{element[0], element[1]}, type, attribute, kind == kReferenceArray, {}, 0, {}};
        c.held = reference_reads::held_references(attribute, kind, kConnectionRoom);
        for (std::size_t k = 0; k < c.held.size(); ++k) {
            if (is_null_reference(c.held[k])) continue;
            c.index = static_cast<int32_t>(k) + 1;
            c.partner = c.held[k];
            check_connection(c, options, count);
            // A repair may have changed the values that later entries write.
            if (repair) {
                const StackKeeper again;
                if (go_to_reference(element)) {
                    std::vector<ElementRef> now = reference_reads::held_references(attribute, kind, kConnectionRoom);
                    // The new values are taken only when their number is unchanged, so that k
                    // still counts into a list of the same length; otherwise the old list stays in
                    // use.
                    if (now.size() == c.held.size()) c.held = std::move(now);
                }
            }
        }
    }
}

void CKCONN(std::span<const int32_t, 2> element, bool below, bool print, bool repair,
            std::span<const int32_t, 2> messages, int32_t& errors, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/CKCONN");
    errors = 0;
    status = 0;
    const StackKeeper keep;
    if (!go_to_reference(element)) {
        status = 1;
        return;
    }
    // Asked once, before any element is checked, and only for a repair; a plain check does not
    // need a writable database.
    if (repair && !DQWRIT()) {
        db_clear_error();
        status = kNotWritable;
        MRSREF(1, element);
        MSSAGE(kModule, message::kNotWritable, true);
        return;
    }
    if (below) {
        // The elements below are checked first, the element itself last. CKCONE sets its count to
        // 0 on each call, so the total is summed here.
        visit_tree_below([&](int32_t /*type*/) {
            int32_t found = 0;
            int32_t checked = 0;
            // The flag fixed to true makes a repair started here null the reference when no single
            // plain back attribute can be chosen.
            CKCONE(current_reference(), print, repair, true, messages, found, checked);
            errors += found;
        });
    }
    int32_t found = 0;
    int32_t checked = 0;
    CKCONE(element, print, repair, true, messages, found, checked);
    errors += found;
}

}  // namespace krv
