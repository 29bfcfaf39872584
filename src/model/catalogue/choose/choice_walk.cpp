// The choice for an element: its kind and the bore at which it connects,
// the specification's member for its type and any text answer before the
// bore, and the walks below the bore selector (forward, reducing, tee) with
// the scan of their members. The interactive choice lists what fits in the
// form and applies the pick; the non-interactive one collects references.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/choose/spec_members.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_choice.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "module/current_element.h"
#include "platform/kandor/event_queue.h"
#include "runtime/messages/message_routines.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_values.h"

namespace krv {
namespace {

using namespace choice;

using namespace specification;
using choice::Member;

// Finds components for the current element by descending a tree of selectors, each asking one
// question. CHOOSE and VCHOOS build a ChoiceWalk and call run, which settles kind, bore and start,
// in that order, before it reads a selector, then hands over to one of three walks. Most of these
// feed scan, whose components reach list and become form rows or integer pairs; a component
// matched straight under the bore selector goes to direct_ instead. choice_levels() holds the
// answers along the branch being scanned, and choose_record() carries the start and the form
// between calls.
constexpr int32_t kNotChoosable = 161;
constexpr int32_t kNoTypeMember = 162;
constexpr int32_t kUnanswered = 163;
constexpr int32_t kAnswersUnused = 164;
constexpr int32_t kNoPpoint = 165;
constexpr int32_t kBoreDiffers = 169;
constexpr int32_t kTextNotMember = 173;
constexpr int32_t kNoBoreAfterText = 174;
constexpr int32_t kStartUnreachable = 52;
constexpr int32_t kNoBoreMember = 66;
constexpr int32_t kFirstShowRefusal = 494;

constexpr int32_t kChoiceCancelled = 1;
constexpr int32_t kChoiceRefused = 2;

constexpr int32_t kTeeType = name_code("TEE");

constexpr std::string_view kChooseForm = "VOSKCHOOSE";
constexpr std::string_view kListGadget = "LIST";

// Decides which specification attribute is read when no start is given. A branch counts as piping
// and a hanger element as hanger, alongside their components.
enum class Kind { piping, hanger };

// How the interactive and the collecting choice differ.
struct ChoiceMode {
    // Also changes how bores are judged: when set, bore_equal uses same_bore instead of
    // same_bore_exactly, matching compares nominal bores, and a bore answer with qualifier 0 may
    // replace the connecting bore.
    bool interactive = false;
    // Counts components, not integers: a limit of 3 needs 6 integers in results. The interactive
    // choice passes 0 and does not look at it.
    int32_t limit = 0;
    std::span<int32_t> results;  // the collecting choice's references
};

// A failed read leaves a null reference, not the old value. find_bore ignores the result and
// relies on this; the move to start_ in run then decides whether the choice can go on.
bool read_reference_of(int32_t attribute, Reference& reference) {
    if (!read_reference(attribute, reference)) {
        reference = {0, 0};
        return false;
    }
    return true;
}

// One object serves one run: the used answers, the listed count and the direct component are set
// at construction and not cleared by run.
class ChoiceWalk {
public:
    ChoiceWalk(ChoiceMode mode, bool use_defaults, int32_t target, int32_t display_mode, Reference start)
        : mode_(mode), use_defaults_(use_defaults), target_(target), display_mode_(display_mode), start_(start) {}

    // The steps from the element's kind to the end of the walk; the element
    // is current. 0, or the message number (inserts set) that refuses the
    // choice, in module_.
    int32_t run(float required_bore) {
        ChoiceLevels& levels = choice_levels();
        // The levels live outside the object, so without this reset the intermediate answer of an
        // earlier choice would still stand when a component is listed.
        levels = ChoiceLevels{};
        element_ = current_reference();
        type_ = current_element_type();
        if (const int32_t status = find_kind(); status != 0) return status;
        if (const int32_t status = find_bore(); status != 0) return status;
        // A differing bore only gives a message; the walk goes on with bore_, the bore found at
        // the connection. A required bore of 0 or less means that none was asked for.
        if (mode_.interactive && required_bore > 0.0F && !choice::same_bore(required_bore, bore_)) {
            MRSREL(1, required_bore);
            MRSREL(2, bore_);
            MSSAGE(kChooseModule, kBoreDiffers, true);
        }
        // Must come after find_bore, which may have just filled a null start_ from the
        // specification of the element or its owner.
        DGOTO(start_);
        if (db_last_error() != 0) {
            db_clear_error();
            // This message number belongs to the search module; the other refusals keep the
            // module_ set at construction.
            module_ = kSearchModule;
            return kStartUnreachable;
        }
        Member selector;
        if (const int32_t status = find_type_member(selector); status != 0) return status;
        if (const int32_t status = reach_bore_selector(selector); status != 0) return status;
        walk(selector);
        // Checked after the walk because answers are marked as they are met. If SPNUMB() gives 3
        // and only two different answers were marked, the choice is refused even though components
        // may already be listed.
        if (used_count() < SPNUMB()) return kAnswersUnused;
        return 0;
    }

    int32_t module() const { return module_; }
    float bore() const { return bore_; }
    Reference start() const { return start_; }
    int32_t listed() const { return listed_; }
    const std::optional<Reference>& direct() const { return direct_; }
    const Reference& first_listed() const { return first_listed_; }

private:
    // Runs before find_bore because specification_attribute depends on kind_. Any type that is
    // neither a component of the two classes nor a branch or hanger is refused with its reference
    // in the message.
    int32_t find_kind() {
        if (IPCOMP(type_) != 0 || type_ == kBranchType) {
            kind_ = Kind::piping;
        } else if (IHCOMP(type_) != 0 || type_ == kHangerType) {
            kind_ = Kind::hanger;
        } else {
            MRSREF(1, element_);
            return kNotChoosable;
        }
        return 0;
    }

    int32_t specification_attribute() const {
        return kind_ == Kind::piping ? selection_names::kPipingSpecification : selection_names::kHangerSpecification;
    }

    bool tube_or_rod_target() const { return is_tube_target(target_) || is_rod_target(target_); }

    // Sets three things: bore_, number_ for elements inside a branch or hanger, and start_ if it
    // came in null. A start given by the caller is never replaced.
    int32_t find_bore() {
        if (type_ == kBranchType || type_ == kHangerType) {
            bore_ = read_real(kHeadBore);
            if (is_null(start_)) read_reference_of(specification_attribute(), start_);
            return 0;
        }
        // Working forward, the element connects at its arrive point, otherwise at its leave point.
        // An unreadable number becomes 0; tee_walk is the one place that uses it.
        const bool forward = IDQFOR();
        if (!read_integer(forward ? kArrive : kLeave, number_)) number_ = 0;
        const ElementRef owner = current_owner();
        // This moves to the owner. The p-point search below goes back to element_ first, while the
        // early return for an answered bore needs no way back because run moves to start_ next.
        if (is_null(start_) && go_to_reference(owner)) read_reference_of(specification_attribute(), start_);
        if (mode_.interactive) {
            // A bore given with qualifier 0 stands for the one it connects at.
            if (const int32_t at = choice::find_answer(kBore, 0); at >= 0) {
                bore_ = answer_table().answers[static_cast<std::size_t>(at)].value;
                use(at);
                return 0;
            }
        }
        go_to_reference(element_);
        std::array<float, 3> position{};
        std::array<float, 3> direction{};
        int32_t connection = 0;
        int32_t number = 0;
        bool found = false;
        // Tube and rod targets take the bore from PLEAVE whichever direction the choice works in;
        // the other targets depend on the direction and on a neighbour being found.
        if (tube_or_rod_target()) {
            PLEAVE(position, direction, bore_, connection, number, found);
        } else if (CFIND(IDQPRV())) {
            if (forward) {
                PLEAVE(position, direction, bore_, connection, number, found);
            } else {
                PARRIV(position, direction, bore_, connection, number, found);
            }
        } else {
            // The first in its list meets its branch's end.
            bore_ = read_real(forward ? kHeadBore : kTailBore);
            // No p-point is looked up on this path, so found has to be set by hand or the choice
            // would be refused with kNoPpoint.
            found = true;
        }
        // From here found alone decides the outcome; an error left by the lookups must not be
        // taken for a failure of a later step.
        db_clear_error();
        if (!found) {
            MRSREF(1, element_);
            return kNoPpoint;
        }
        return 0;
    }

    // A tube or rod target fixes the wanted word and leaves a type answer unread. Otherwise the
    // answer wins over the element's own type. The first selector with that word is taken, and the
    // word is put in the refusal if there is none.
    int32_t find_type_member(Member& selector) {
        int32_t wanted = type_;
        if (is_tube_target(target_)) {
            wanted = kTubeWord;
        } else if (is_rod_target(target_)) {
            wanted = kRodWord;
        } else if (const int32_t at = choice::find_answer(kElementType, 0); at >= 0) {
            const int32_t word = packed_word(answer_table().answers[static_cast<std::size_t>(at)].text);
            // A text that packs to 0 is ignored and not marked as used, so the element's own type
            // applies and the answer can still make run end with kAnswersUnused.
            if (word != 0) {
                wanted = word;
                use(at);
            }
        }
        for (const Member& member : choice::members_of(start_)) {
            if (member.is_selector() && packed_word(member.text) == wanted) {
                selector = member;
                return 0;
            }
        }
        MRSHSH(1, wanted);
        return kNoTypeMember;
    }

    // From the type member down to the selector that asks the bore, through
    // at most one text answer.
    int32_t reach_bore_selector(Member& selector) {
        // Leaves the selector's question and qualifier in the fields; walk and tee_walk later
        // depend on qualifier_ being that of the bore selector.
        read_question(selector.reference, question_, qualifier_);
        if (question_ == kBore) return 0;
        const int32_t at = choice::find_answer(question_, 0);
        if (at < 0) {
            MRSHSH(1, question_);
            return kUnanswered;
        }
        const AnswerText& given = answer_table().answers[static_cast<std::size_t>(at)].text;
        // Collects the texts that would have been accepted, for the refusal message. Texts hold
        // their length at index 0 and their characters from index 1.
        std::string others;
        for (const Member& member : choice::members_of(selector.reference)) {
            if (member.is_selector() && choice::same_text(member.text, given)) {
                ChoiceLevels& levels = choice_levels();
                levels.intermediate = true;
                levels.intermediate_question = question_;
                levels.intermediate_word = packed_word(given);
                use(at);
                selector = member;
                // Saved first because read_question overwrites question_, and the message has to
                // name the question that was answered, not the one found below it.
                const int32_t answered = question_;
                read_question(selector.reference, question_, qualifier_);
                if (question_ == kBore) return 0;
                MRSHSH(1, answered);
                return kNoBoreAfterText;
            }
            if (choice::has_text(member.text)) {
                for (int32_t i = 1; i <= member.text[0]; ++i) others.push_back(static_cast<char>(member.text[i]));
                others += " or ";
            }
        }
        // Drops the last " or ": members BW and SW build "BW or SW or ", 12 characters, which
        // become the 8 of "BW or SW". With no texts at all the string is empty and stays so.
        if (others.size() >= 4) others.resize(others.size() - 4);
        MRSHSH(1, question_);
        MRSNCH(1, others, static_cast<int32_t>(others.size()));
        return kTextNotMember;
    }

    static void read_question(std::span<const int32_t, 2> selector, int32_t& question, int32_t& qualifier) {
        const DB_StackGuard kept;
        // Zeros are what the caller gets for a selector that cannot be reached, so it never sees
        // values from an earlier question.
        question = 0;
        qualifier = 0;
        if (!go_to_reference(selector)) return;
        question = read_integer(kQuestion);
        qualifier = read_integer(kQualifier);
    }

    // Picks the walk from the shape of the tree. Reducing means that qualifier 1 is asked here and
    // bore qualifier 2 is asked by the first selector below; this test comes before the one for
    // tees, so a tee with that shape takes the reducing walk.
    void walk(const Member& selector) {
        const std::vector<Member> members = choice::members_of(selector.reference);
        const auto first_selector = std::ranges::find_if(members, [](const Member& m) { return m.is_selector(); });
        bool reducing = false;
        if (qualifier_ == 1 && first_selector != members.end()) {
            int32_t question = 0;
            int32_t qualifier = 0;
            read_question(first_selector->reference, question, qualifier);
            reducing = question == kBore && qualifier == 2;
        }
        if (reducing) return reducing_walk(selector);
        if (type_ == kTeeType && target_ == selection_names::kSpecReference) return tee_walk(selector);
        forward_walk(members);
    }

    bool bore_equal(float a, float b) const {
        return mode_.interactive ? choice::same_bore(a, b) : choice::same_bore_exactly(a, b);
    }

    // Selectors are tried before components, and just the first selector with the bore is scanned,
    // even if that scan lists nothing.
    void forward_walk(const std::vector<Member>& members) {
        for (const Member& member : members) {
            if (member.is_selector() && bore_equal(member.answer, bore_)) return scan(member, 1);
        }
        for (const Member& member : members) {
            if (member.is_component() && bore_equal(member.answer, bore_)) {
                // Kept apart from the listed components: it has no levels to show and needs no
                // form. The callers look at it when nothing was listed.
                direct_ = member.reference;
                return;
            }
        }
        // Only a message: run does not fail here. The interactive choice then refuses because it
        // has neither a row nor a direct component, while the collecting one can end with a count
        // of 0.
        MRSHSH(1, kBore);
        MRSINT(1, 0);
        MRSREL(1, bore_);
        MSSAGE(kSearchModule, kNoBoreMember, true);
    }

    // The reducing and tee walks choose the first two selectors themselves and start scan at level
    // 2, so level 1 has to be filled by hand. Equal answer and maximum make it a single value, and
    // the zero length marks an empty text.
    void set_first_level(int32_t qualifier, float answer) {
        ChoiceLevel& level = choice_levels().levels[1];
        level.question = kBore;
        level.qualifier = qualifier;
        level.answer = answer;
        level.maximum = answer;
        level.text[0] = 0;
    }

    // Whether a bore answer of the qualifier in the table lets the value
    // through (counting it as used); true when there is none.
    bool bore_answer_allows(int32_t qualifier, float value) {
        const int32_t at = choice::find_answer(kBore, qualifier);
        if (at < 0) return true;
        // An answer that rules a member out is not marked here. If it rules out all of them it
        // stays unused, and run can report that.
        if (!choice::same_bore(value, answer_table().answers[static_cast<std::size_t>(at)].value)) return false;
        use(at);
        return true;
    }

    // The connecting bore may stand at either of the two levels, and level 1 records the other
    // bore in both cases. With bore 100, an outer member 100 with inner 80 and 50 gives scans
    // under 80 and 50; an outer member 150 with an inner 100 gives one scan under 150.
    void reducing_walk(const Member& selector) {
        for (const Member& member : choice::members_of_kind(selector.reference)) {
            if (choice::same_bore(member.answer, bore_)) {
                for (const Member& inner : choice::members_of_kind(member.reference)) {
                    if (!bore_answer_allows(kSearchAppended, inner.answer)) continue;
                    set_first_level(1, inner.answer);
                    scan(inner, 2);
                }
                // A member that has the connecting bore itself must not also be tried as the other
                // bore.
                continue;
            }
            if (!bore_answer_allows(kSearchAppended, member.answer)) continue;
            for (const Member& inner : choice::members_of_kind(member.reference)) {
                if (choice::same_bore_exactly(inner.answer, bore_)) {
                    set_first_level(1, member.answer);
                    scan(inner, 2);
                    // Only the first inner member with the connecting bore is scanned; the outer
                    // member supplies one other bore.
                    break;
                }
            }
        }
    }

    void tee_walk(const Member& selector) {
        const int32_t asked = qualifier_;
        // True when the selector asks about a p-point other than the one connected at. Asked 3
        // with number_ 1 is true, asked 1 with number_ 1 is false; an asked qualifier of 0 counts
        // as another point once number_ is above 2. It decides whether the connecting bore is
        // sought at the inner or the outer level.
        const bool at_branch = (asked != 0 && asked != number_) || (asked == 0 && number_ > 2);
        for (const Member& member : choice::members_of_kind(selector.reference)) {
            if (at_branch) {
                // A member the bore answer rules out is passed over whole.
                if (!bore_answer_allows(asked, member.answer)) continue;
                for (const Member& inner : choice::members_of_kind(member.reference)) {
                    if (choice::same_bore(inner.answer, bore_)) {
                        set_first_level(asked, member.answer);
                        scan(inner, 2);
                        break;
                    }
                }
                continue;
            }
            if (!choice::same_bore(member.answer, bore_)) continue;
            // Here the outer member already has the connecting bore, so the open bore is the one
            // asked by the member itself. Its own qualifier finds the answer and is recorded at
            // level 1.
            int32_t question = 0;
            int32_t own = 0;
            read_question(member.reference, question, own);
            for (const Member& inner : choice::members_of_kind(member.reference)) {
                if (!bore_answer_allows(own, inner.answer)) continue;
                set_first_level(own, inner.answer);
                scan(inner, 2);
            }
        }
    }

    // One level of a scan: the selector entered there, its members and the
    // last one entered in turn.
    struct Frame {
        Reference selector{};
        std::vector<Member> members;
        // Moves on only in in_turn; the member search keeps its place in positions_ instead.
        std::size_t next = 0;
        float default_value = 0.0F;
        AnswerText default_text{};
    };

    // Prepares both the frame and the shared level record for a selector. The visited flag is not
    // touched here; scan clears it when the level is left.
    void enter(Frame& frame, const Member& selector, int32_t level) {
        frame.selector = selector.reference;
        frame.members = choice::members_of(selector.reference);
        frame.next = 0;
        const DB_StackGuard kept;
        ChoiceLevel& record = choice_levels().levels[static_cast<std::size_t>(level)];
        // Cleared before the move, so a selector that cannot be reached leaves no question or
        // default from the one that held this level before.
        record.question = 0;
        record.qualifier = 0;
        frame.default_value = 0.0F;
        frame.default_text[0] = 0;
        if (!go_to_reference(selector.reference)) return;
        record.question = read_integer(kQuestion);
        record.qualifier = read_integer(kQualifier);
        frame.default_value = read_real(kDefaultValue);
        read_text(kDefaultText, frame.default_text);
    }

    // Written before descending or listing, so that the levels from 1 down to the current one
    // describe the path when a component is listed.
    static void record_answer(int32_t level, const Member& member) {
        ChoiceLevel& record = choice_levels().levels[static_cast<std::size_t>(level)];
        record.answer = member.answer;
        record.maximum = member.maximum;
        record.text = member.text;
    }

    // Walks the tree depth first without recursion: a selector opens the next level, a component
    // is listed, and a level with nothing more to give falls back to its parent. It ends when the
    // first level is exhausted.
    void scan(const Member& start, int32_t first_level) {
        if (start.is_component()) {
            // No level is entered for a component given directly, so only the levels before
            // first_level count, such as 1 for a start at level 2.
            list(start, first_level - 1);
            return;
        }
        if (!start.is_selector()) return;
        // Positions are kept per level for the whole scan, whichever
        // selector the level holds at the time.
        std::array<bool, kMostChoiceLevels + 2> visited{};
        // Set afresh for each scan, which also undoes the -1 that an earlier scan's first
        // component may have left.
        positions_.fill(1);
        std::array<Frame, kMostChoiceLevels + 2> frames;
        int32_t level = first_level;
        enter(frames[static_cast<std::size_t>(level)], start, level);
        // One walk can run several scans; the comparison at the end calls CHOLHD only for a scan
        // that added rows of its own.
        const int32_t rows_before = listed_;
        while (level >= first_level) {
            Frame& frame = frames[static_cast<std::size_t>(level)];
            const std::optional<Member> next = next_member(frame, level, visited);
            if (!next) {
                // The flag belongs to the level, not to the selector. Left set, it would make the
                // next selector entered at this level look as if it had already been answered.
                visited[static_cast<std::size_t>(level)] = false;
                --level;
                continue;
            }
            if (next->is_selector()) {
                // A selector found at the deepest level is passed over, not entered; this keeps
                // level within the records and the frames.
                if (level >= kMostChoiceLevels) continue;
                record_answer(level, *next);
                ++level;
                enter(frames[static_cast<std::size_t>(level)], *next, level);
            } else if (next->is_component()) {
                record_answer(level, *next);
                list(*next, level);
            }
        }
        if (mode_.interactive && listed_ > rows_before) CHOLHD(display_mode_, header_levels_);
    }

    // The member entered next at the level, by the answer for its question,
    // by the selector's default, or each in turn.
    std::optional<Member> next_member(Frame& frame, int32_t level, std::array<bool, kMostChoiceLevels + 2>& visited) {
        const ChoiceLevel& record = choice_levels().levels[static_cast<std::size_t>(level)];
        bool& seen = visited[static_cast<std::size_t>(level)];
        if (const int32_t at = choice::find_answer(record.question, record.qualifier); at >= 0) {
            // An answered question gives at most one member. The second call, after the branch
            // below is finished, ends the level.
            if (seen) return std::nullopt;
            seen = true;
            use(at);
            const Answer& answer = answer_table().answers[static_cast<std::size_t>(at)];
            return matching(frame, record.question, answer.value, answer.text);
        }
        // Without defaults, an unanswered question opens every member in turn, so the scan covers
        // all branches below it.
        if (!use_defaults_) return in_turn(frame);
        const int32_t word = packed_word(frame.default_text);
        if (word == kMemberSearch) {
            int32_t& position = positions_[static_cast<std::size_t>(level)];
            // The first visit prefers a selector to a component, wherever they stand in the list.
            if (!seen) {
                seen = true;
                const auto first = std::ranges::find_if(frame.members, [](const Member& m) { return m.is_selector(); });
                if (first != frame.members.end()) return *first;
                const auto component =
                    std::ranges::find_if(frame.members, [](const Member& m) { return m.is_component(); });
                if (component != frame.members.end()) return *component;
                return std::nullopt;
            }
            // list sets the positions to -1 at the walk's first component, which stops this search
            // at the levels of that scan. Until then, a branch that gave nothing leads on to a
            // later member: positions count from 1, so the first step, from 1 to 2, gives
            // members[1].
            if (position == -1) return std::nullopt;
            ++position;
            if (position < 1 || position > static_cast<int32_t>(frame.members.size())) return std::nullopt;
            return frame.members[static_cast<std::size_t>(position - 1)];
        }
        if (word == kNoDefault) return in_turn(frame);
        // A default acts like a given answer, with at most one member per visit, but it marks
        // nothing as used.
        if (seen) return std::nullopt;
        seen = true;
        return matching(frame, record.question, frame.default_value, frame.default_text);
    }

    static std::optional<Member> in_turn(Frame& frame) {
        if (frame.next >= frame.members.size()) return std::nullopt;
        return frame.members[frame.next++];
    }

    // The first member that answers the text or, without a text of its own,
    // whose range holds the value.
    std::optional<Member> matching(const Frame& frame, int32_t question, float value, const AnswerText& text) const {
        // For this word the packed forms are compared instead of the whole texts.
        const bool first_letters = packed_word(text) == kFalseWord;
        const bool nominal_bores = mode_.interactive && question == kBore;
        for (const Member& member : frame.members) {
            if (member.type == kSkippedType) continue;
            if (choice::has_text(member.text)) {
                if (first_letters ? packed_word(member.text) == packed_word(text) : choice::same_text(member.text, text))
                    return member;
                // A member with a text of its own is judged by that text alone; its range is not
                // tried when the texts differ.
                continue;
            }
            // Both ends belong to the range: a member from 50 to 100 takes 50, 80 and 100 but not
            // 101. Only the member's ends are made nominal, not the value compared with them.
            const float low = nominal_bores ? nominal(member.answer) : member.answer;
            const float high = nominal_bores ? nominal(member.maximum) : member.maximum;
            if (low <= value && value <= high) return member;
        }
        return std::nullopt;
    }

    void list(const Member& component, int32_t levels) {
        // The number of level records that describe this component: 3 when it is found at level 3.
        // Set before CHOBLD is called, because the records are shared state.
        choice_levels().count = std::max(levels, 0);
        const bool first = listed_ == 0;
        if (first) first_listed_ = component.reference;
        if (mode_.interactive) {
            if (first) {
                // The form is created at the first component, so a walk that finds none creates
                // none.
                CHOCRE(bore_);
                positions_.fill(-1);
            }
            const DB_StackGuard kept;
            if (go_to_reference(component.reference)) {
                // A copy is passed, so listed_ changes only by the increment below. A component
                // that cannot be reached builds no row here but is still counted.
                int32_t rows = listed_;
                CHOBLD(display_mode_, rows);
            }
            header_levels_ = choice_levels().count;
            ++listed_;
            return;
        }
        if (first) positions_.fill(-1);
        // Both the limit and the space are checked: with 3 already listed, the next pair goes to
        // indexes 6 and 7 and needs at least 8 integers. Beyond that, components are dropped and
        // the count stays.
        if (listed_ < mode_.limit && static_cast<std::size_t>(2 * listed_ + 1) < mode_.results.size()) {
            mode_.results[static_cast<std::size_t>(2 * listed_)] = component.reference[0];
            mode_.results[static_cast<std::size_t>(2 * listed_ + 1)] = component.reference[1];
            ++listed_;
        }
    }

    // Marks by index instead of counting, so an answer met in many branches counts once. An index
    // outside the table is ignored.
    void use(int32_t at) {
        if (at >= 0 && at < kMaximumAnswers) used_[static_cast<std::size_t>(at)] = true;
    }
    int32_t used_count() const { return static_cast<int32_t>(std::ranges::count(used_, true)); }

    ChoiceMode mode_;
    bool use_defaults_;
    int32_t target_;
    int32_t display_mode_;
    Reference start_;
    Reference element_{};
    int32_t type_ = 0;
    Kind kind_ = Kind::piping;
    int32_t number_ = 0;  // the p-point number the element connects at
    float bore_ = 0.0F;
    int32_t question_ = 0;
    int32_t qualifier_ = 0;
    int32_t module_ = kChooseModule;
    int32_t listed_ = 0;
    // Taken from the component listed last, for the CHOLHD call at the end of the scan.
    int32_t header_levels_ = 0;
    Reference first_listed_{};
    std::optional<Reference> direct_;
    std::array<bool, kMaximumAnswers> used_{};
    // A 1-based place per level for the member search; -1 stops it.
    std::array<int32_t, kMostChoiceLevels + 2> positions_{};
};

// The attribute that a choice for the element must be allowed to change; 0
// for an element that nothing can be chosen for (the walk refuses it).
int32_t guarded_attribute(int32_t type) {
    if (type == kBranchType) return selection_names::kHeadTubeReference;
    if (type == kHangerType) return selection_names::kHeadRodReference;
    if (IPCOMP(type) != 0 || IHCOMP(type) != 0) return selection_names::kSpecReference;
    return 0;
}

// The component of the row picked in the form; false when none was.
bool picked_component(Reference& component) {
    std::string value;
    int32_t status = 0;
    // An error status, an empty value and a null reference are all treated as no pick, which
    // choose_once reports as cancelled.
    FQGVAL(kChooseForm, kListGadget, value, status);
    if (status != 0 || value.empty()) return false;
    UTCHRF(value, component);
    return !is_null(component);
}

void delete_form() {
    ChooseRecord& record = choose_record();
    // The record is cleared after the form is removed, so a second call does nothing.
    if (record.form != 0) VUKILL(record.form, false);
    record.form = 0;
}

// Shows the form and runs the event loop until its OK or CANCEL button
// closes it (the press ends the wait): 0 for OK, 1 cancelled, 2 when the
// form could not be shown. A wait that ran out of events left the form
// open: nobody answered, which is no pick.
int32_t shown_until_closed(int32_t form) {
    const int32_t check = FCHFDS(form, show_mode::kPlain, 0, 0);
    // A positive check is added to the message base: 2 gives message 496. A negative one refuses
    // without this message.
    if (check > 0) {
        ERROR(kChooseModule, kFirstShowRefusal + check, true);
        return kChoiceRefused;
    }
    if (check < 0 || !FDSFRM()) return kChoiceRefused;
    kandor::UISTRT();
    if (is_form_on_screen(form) || VUXCAN()) return kChoiceCancelled;
    return 0;
}

// One turn of the interactive choice: status 0, 1 or 2, and whether the
// user picked from the form.
int32_t choose_once(bool use_defaults, int32_t display_mode, float required_bore, bool& picked) {
    picked = false;
    ChooseRecord& record = choose_record();
    IDGOCE();
    const int32_t guarded = guarded_attribute(current_element_type());
    // Asked before the walk, so that an element that may not be changed gets no form. A type with
    // no attribute goes on to the walk, whose find_kind gives the proper message.
    if (guarded != 0 && !BTSELE(guarded, true)) return kChoiceRefused;
    ChoiceWalk walk({.interactive = true, .limit = 0, .results = {}}, use_defaults, record.target, display_mode, record.start);
    const int32_t status = walk.run(required_bore);
    // Stored even when the walk refuses, since find_bore may have filled it in from the
    // specification.
    record.start = walk.start();
    if (status != 0) {
        ERROR(walk.module(), status, true);
        return kChoiceRefused;
    }
    if (walk.listed() == 0) {
        if (!walk.direct()) {
            ERROR(kChooseModule, kAnswersUnused, true);
            return kChoiceRefused;
        }
        CHOSET(*walk.direct(), walk.bore(), use_defaults);
        return 0;
    }
    // A single component is applied without showing the form, and picked stays false, so CHOOSE
    // does not repeat the turn.
    if (walk.listed() == 1) {
        CHOSET(walk.first_listed(), walk.bore(), use_defaults);
        return 0;
    }
    if (const int32_t shown = shown_until_closed(record.form); shown != 0) return shown;
    Reference component{};
    if (!picked_component(component)) return kChoiceCancelled;
    // CHOOSE repeats a turn only after a pick from the form, so this must be set before the result
    // is returned.
    picked = true;
    CHOSET(component, walk.bore(), use_defaults);
    return 0;
}

}  // namespace

void CHOOSE(bool use_defaults, int32_t display_mode, float required_bore, int32_t& status) {
    const DB_StackGuard kept;
    ChooseRecord& record = choose_record();
    for (;;) {
        bool picked = false;
        status = choose_once(use_defaults, display_mode, required_bore, picked);
        // Done on every turn, whatever its outcome, so that a repeated choice starts without the
        // earlier form.
        delete_form();
        // A pick whose follow-on selection failed is chosen again afresh.
        if (!picked || status != 0 || record.action != kChoiceFailed) break;
        SPINI();
    }
    db_clear_error();
}

void VCHOOS(bool use_defaults, int32_t target, int32_t limit, std::span<int32_t> references, int32_t& count,
            int32_t& status) {
    count = 0;
    const DB_StackGuard kept;
    // Takes its start from the shared record but does not write the walk's start back. Display
    // mode 0 and a required bore of 0 play no part when collecting.
    ChoiceWalk walk({.interactive = false, .limit = limit, .results = references}, use_defaults, target, 0,
                    choose_record().start);
    status = walk.run(0.0F);
    if (status == 0 || status == kAnswersUnused) count = walk.listed();
    // A direct component is not in the results, so it is delivered here as the only one, provided
    // there is room for its two integers.
    if (status == 0 && count == 0 && walk.direct() && limit > 0 && references.size() >= 2) {
        references[0] = (*walk.direct())[0];
        references[1] = (*walk.direct())[1];
        count = 1;
    }
    if (status != 0) count = 0;
    db_clear_error();
}

void VCHOS(std::span<const int32_t, 2> element, bool use_defaults, int32_t target, int32_t limit,
           std::span<const int32_t, 2> specification, std::span<int32_t> results, int32_t& count, int32_t& status) {
    count = 0;
    const DB_StackGuard kept;
    ChooseRecord& record = choose_record();
    const Reference previous = record.start;
    // VCHOOS reads the start from the record, so it has to be put there for the call. A null
    // specification makes the walk read the one that belongs to the element or its owner.
    record.start = {specification[0], specification[1]};
    // Both outcomes run on to the end, because returning early here would leave the caller's
    // specification in the record.
    if (!go_to_reference(element)) {
        MRSREF(1, element);
        status = kNotChoosable;
    } else {
        VCHOOS(use_defaults, target, limit, results, count, status);
    }
    // The start named here is this choice's alone.
    record.start = previous;
}

}  // namespace krv
