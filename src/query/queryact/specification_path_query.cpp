// Q SPECPATH: the specification selection path of a component, from the
// specification down through its selectors to the component: each level's
// question, integer answer and the values that answer it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kPathModule = 62;
constexpr int32_t kSpecificationType = name_code("SPEC");
constexpr int32_t kComponentType = name_code("SPCO");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kQuestionAttribute = name_code("QUES");
constexpr int32_t kAnswerAttribute = name_code("QUAL");
constexpr int32_t kFirstValueAttribute = name_code("ANSW");
constexpr int32_t kSecondValueAttribute = name_code("MAXA");
constexpr int32_t kAnswerTextAttribute = name_code("TANS");
constexpr int32_t kBoreQuestion = name_code("PBOR");
constexpr std::array<int32_t, 2> kDistanceQuestions{name_code("LENG"), name_code("HEIG")};
constexpr int32_t kInchBoreUnit = kUnitInches;
// Steps 10 to 16 follow these references to the component.
constexpr std::array<int32_t, 7> kComponentReferences{name_code("SPRE"), name_code("LSTU"), name_code("HSTU"),
                                                      name_code("HSRO"), name_code("LSRO"), name_code("ISPE"),
                                                      name_code("TSPE")};
// Bounds the walk up the owners. The arrays have one slot more because slot 0 is kept for the
// base.
constexpr int32_t kMostSteps = 20;
constexpr std::string_view kLimboName = "/*LIMBOSPEC";

// The path, kept between the steps: the saved stacks (0 the base, 1 the
// element the walk started at, up to the element below the specification)
// with the elements they hold, the specification reached, and the asked
// question and answer.
struct SpecificationPath {
    // How many levels the path has, the specification being level 1. The slots run the other way:
    // slot 1 is the lowest element and slot number levels lies just below the specification.
    int32_t levels = 0;
    std::array<int32_t, kMostSteps + 1> stacks{};
    std::array<std::array<int32_t, 2>, kMostSteps + 1> elements{};
    // Tells whether slot 0 holds a stack to go back to. It is cleared on restoring, so a second
    // restore moves nothing.
    bool base_saved = false;
    std::array<int32_t, 2> specification{};
    // Set in steps 8 and 9 and searched for in step 5. A new walk or a newly identified element
    // resets the answer but not the question.
    int32_t asked_question = 0;
    int32_t asked_answer = 0;
};

SpecificationPath& specification_path() {
    static SpecificationPath record;
    return record;
}

// Every slot that holds a stack, not only those of the levels now counted:
// a walk cut short by another step leaves its deeper slots behind, and the
// stacks they hold would stay taken.
void forget_slots(SpecificationPath& path) {
    // Starts at 1 because slot 0 is the base, which restore_base still needs. Slots are zeroed as
    // they are given up, so the same stack is not released twice.
    for (int32_t slot = 1; slot <= kMostSteps; ++slot) {
        if (path.stacks[static_cast<std::size_t>(slot)] != 0) DDEST(path.stacks[static_cast<std::size_t>(slot)]);
        path.stacks[static_cast<std::size_t>(slot)] = 0;
    }
    db_clear_error();
}

// Back to the base, the saved stacks of the path given up.
void restore_base(SpecificationPath& path) {
    forget_slots(path);
    if (path.base_saved) {
        DRESTO(path.stacks[0]);
        path.base_saved = false;
        path.stacks[0] = 0;
    }
    db_clear_error();
}

// The place is restored first, since QUERR in mode 2 ends the answer and abandons the command.
// After this the path has no saved stacks left, so callers return at once.
void fail(SpecificationPath& path, int32_t number, int32_t module) {
    restore_base(path);
    QUERR(2, number, module);
}

void save_base(SpecificationPath& path) {
    // A base left from an earlier query is given up before its slot is overwritten; otherwise its
    // stack could no longer be reached to release it.
    if (path.base_saved) DDEST(path.stacks[0]);
    DSAVE(path.stacks[0]);
    path.base_saved = db_last_error() == 0;
    db_clear_error();
}

// The message is shared with the angle check of the orientation, which
// words it for the element and the specification it could not use.
void no_usable_specification(SpecificationPath& path, std::span<const int32_t, 2> element,
                             std::span<const int32_t, 2> reached) {
    MRSREF(1, element);
    MRSREF(2, reached);
    fail(path, 88, 61);
}

// Makes the component reached current, or fails.
void move_to_component(SpecificationPath& path, std::span<const int32_t, 2> component) {
    // Taken before the move, because the message names the element the reference was followed from
    // as well as the one it led to.
    const std::array<int32_t, 2> from = current_reference();
    DGOTO(component);
    if (db_last_error() != 0 || current_element_type() != kComponentType) {
        db_clear_error();
        no_usable_specification(path, from, component);
    }
}

// Step 10 takes index 0, SPRE; step 12 takes index 2, HSTU; step 16 takes index 6, TSPE. The base
// is saved before leaving the element, so that step 7 or a failure returns to it and not to the
// component.
void follow_reference(SpecificationPath& path, int32_t step) {
    save_base(path);
    std::array<int32_t, 2> component{};
    DGETF(kComponentReferences[static_cast<std::size_t>(step - 10)], component);
    if (db_last_error() != 0) {
        db_clear_error();
        return fail(path, 19, 41);
    }
    move_to_component(path, component);
}

void go_to_identified(SpecificationPath& path) {
    forget_slots(path);
    path.asked_answer = 0;
    // The component alone counts as one level until a walk up finds the specification and sets the
    // real number.
    path.levels = 1;
    std::array<int32_t, 2> component{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(component, type, status);
    // Saved before the status is tested, because fail goes back through restore_base and needs
    // this base rather than one from an earlier query.
    save_base(path);
    if (status != 0) return fail(path, 19, 41);
    move_to_component(path, component);
}

// Climbs from the current element through its owners until it stands on a specification, saving
// each element on the way. For a component under selector B, under selector A, under the
// specification, slot 1 is the component, slot 2 is B, slot 3 is A and levels is 3. It saves no
// base itself; that is left to the steps that go to the component.
void walk_up(SpecificationPath& path) {
    forget_slots(path);
    path.asked_answer = 0;
    path.levels = 0;
    for (int32_t slot = 1;; ++slot) {
        // Slots 1 to 19 can be filled. Reaching 20 means that no specification was met, which also
        // stops a walk that would otherwise go on without end.
        if (slot == kMostSteps) {
            MRSINT(1, kMostSteps);
            return fail(path, 588, kPathModule);
        }
        DSAVE(path.stacks[static_cast<std::size_t>(slot)]);
        // A stack that could not be saved holds nothing to give back later.
        if (db_last_error() != 0) path.stacks[static_cast<std::size_t>(slot)] = 0;
        db_clear_error();
        path.elements[static_cast<std::size_t>(slot)] = current_reference();
        path.levels = slot;
        std::array<int32_t, 2> owner{};
        DGETF(kOwnerAttribute, owner);
        if (db_last_error() == 0) DGOTO(owner);
        // Catches a failure of either call above: an owner that could not be read or one that
        // could not be made current. The move is tried only after a good read.
        if (db_last_error() != 0) {
            db_clear_error();
            return no_usable_specification(path, path.elements[static_cast<std::size_t>(slot)], owner);
        }
        if (current_element_type() == kSpecificationType) break;
    }
    path.specification = current_reference();
    // Only short paths, with at most one element between the start and the specification, are
    // checked for the limbo specification.
    if (path.levels > 2) return;
    std::string name;
    MDDECO(path.specification, name);
    db_clear_error();
    if (name.size() > 51) name.resize(51);
    // The limbo name has 11 characters, and up to four more may follow it. A longer name that
    // merely begins the same way is accepted as an ordinary specification.
    if (name.size() >= 11 && name.size() <= 15 && name.starts_with(kLimboName)) fail(path, 589, kPathModule);
}

// The element of level n (1 the specification) and the one below it.
std::array<int32_t, 2> level_element(const SpecificationPath& path, int32_t level) {
    if (level == 1) return path.specification;
    return path.elements[static_cast<std::size_t>(path.levels - level + 2)];
}
std::array<int32_t, 2> element_below(const SpecificationPath& path, int32_t level) {
    return path.elements[static_cast<std::size_t>(path.levels - level + 1)];
}

// One step of the selection. The question and the integer answer belong to the element of the
// level; the two values and the text belong to the element below it, the one chosen by answering.
struct Level {
    int32_t question = 0;
    int32_t answer = 0;
    float first = 0.0F;
    float second = 0.0F;
    std::string text;
};

// The level read from its element and the one below, which is left current.
Level read_level(const SpecificationPath& path, int32_t level) {
    Level read;
    DGOTO(level_element(path, level));
    DGETI(kQuestionAttribute, read.question);
    // Cleared after each read, because an element need not have every one of these attributes and
    // a refusal must not be taken for a failure of the next read.
    db_clear_error();
    DGETI(kAnswerAttribute, read.answer);
    db_clear_error();
    DGOTO(element_below(path, level));
    DGETR(kFirstValueAttribute, read.first);
    db_clear_error();
    DGETR(kSecondValueAttribute, read.second);
    db_clear_error();
    std::array<char, 256> text{};
    int32_t characters = 0;
    DGETS(kAnswerTextAttribute, text, characters);
    // The text is used only after a good read, and its count is held to the buffer. Trailing
    // blanks go, so a text of blanks counts as none and the numeric value is shown instead.
    if (db_last_error() == 0) {
        read.text.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, 256)));
        while (!read.text.empty() && read.text.back() == ' ') read.text.pop_back();
    }
    db_clear_error();
    return read;
}

// An answer of 0 normally means there is none and is left out, but for the bore question 0 is
// shown like any other.
bool answer_shown(const Level& level) { return level.answer != 0 || level.question == kBoreQuestion; }

// The question decides how the value is written: as a bore, as a distance, or otherwise as the
// text or a plain number. The text stands only for the first value, so a second value is always
// written as a number.
void append_value(const Level& level, bool first) {
    const float value = first ? level.first : level.second;
    if (level.question == kBoreQuestion) {
        float shown = value;
        if (QNOMBR()) {
            const int32_t unit = QBORUN();
            CNOMBO(value, shown, unit);
            // A nominal bore in inches is turned into millimetres before it is added: 2 becomes
            // 50.8. In other units the nominal value is passed on as it is.
            if (unit == kInchBoreUnit) shown *= 25.4F;
        }
        QADBOR(shown);
    } else if (std::find(kDistanceQuestions.begin(), kDistanceQuestions.end(), level.question) !=
               kDistanceQuestions.end()) {
        QADDST(value);
    } else if (first && !level.text.empty()) {
        QADCHS(level.text);
    } else {
        QADR1(value);
    }
}

// The level from the integer token; 0 after a failure.
int32_t chosen_level(SpecificationPath& path) {
    // Levels count from 1, so 0 is free to mean failure. By then the base is restored and the
    // command abandoned, and the caller must not read a level.
    const int32_t level = TKVALI();
    if (level >= 1 && level <= path.levels) return level;
    MRSINT(1, path.levels);
    fail(path, 584, kPathModule);
    return 0;
}

void question_line(SpecificationPath& path) {
    const int32_t n = chosen_level(path);
    if (n == 0) return;
    const Level level = read_level(path, n);
    // Reading the level left the element below current; this goes back to the element that asks
    // the question.
    DGOTO(level_element(path, n));
    MRSINT(1, n);
    QADMSQ(582, kPathModule);
    QADHS1(level.question);
    QADAS1(' ');
    if (answer_shown(level)) QADI1(level.answer);
    QADNL();
}

// Leaves the element below the level current, the one the value was read from. The two headings
// tell the first value from the second.
void value_line(SpecificationPath& path, bool first) {
    const int32_t n = chosen_level(path);
    if (n == 0) return;
    const Level level = read_level(path, n);
    MRSINT(1, n);
    QADMSQ(first ? 583 : 592, kPathModule);
    append_value(level, first);
    QADNL();
}

// The answer is given as an insert under the same condition that makes find_asked choose the
// wordings with an answer, so the two tests have to stay alike.
void set_asked_inserts(const SpecificationPath& path, int32_t question) {
    MRSHSH(1, question);
    if (path.asked_answer != 0 || question == kBoreQuestion) MRSINT(1, path.asked_answer);
}

void find_asked(SpecificationPath& path) {
    const bool with_answer = path.asked_answer != 0 || path.asked_question == kBoreQuestion;
    for (int32_t n = 1; n <= path.levels; ++n) {
        const Level level = read_level(path, n);
        // Question and answer must both match. An asked answer of 0 therefore finds only a level
        // whose own answer is 0, and the first match from the specification downwards is the one
        // printed.
        if (level.question != path.asked_question || level.answer != path.asked_answer) continue;
        set_asked_inserts(path, level.question);
        QADMSQ(with_answer ? 591 : 587, kPathModule);
        append_value(level, true);
        QADNL();
        return;
    }
    set_asked_inserts(path, path.asked_question);
    // The inserts are set from the path and the base is restored before the message. Mode 1 of
    // QUERR gives the message without abandoning the command.
    restore_base(path);
    QUERR(1, with_answer ? 590 : 585, kPathModule);
}

void every_level(SpecificationPath& path) {
    for (int32_t n = 1; n <= path.levels; ++n) {
        const Level level = read_level(path, n);
        MRSINT(1, n);
        QADMSQ(582, kPathModule);
        QADHS1(level.question);
        QADAS1(' ');
        // The answer, when shown, is kept apart from what follows.
        if (answer_shown(level)) QADI1(level.answer);
        QADAS1(' ');
        QADMSQ(586, kPathModule);
        append_value(level, true);
        // The second value is added only when there is no text and it differs from the first.
        // Values 50 and 80 are both shown, while 50 and 50 give a single number.
        if (level.text.empty() && level.second != level.first) {
            QADMSQ(593, kPathModule);
            append_value(level, false);
        }
        QADNL();
    }
}

}  // namespace

// The steps of one query share the stored path, so their order matters. Steps 10 to 17 save the
// base and go to the component, the default step walks up from there, steps 2 to 6 and 18 print
// from the saved path, and step 7 goes back and gives up the stacks. Step 9 has to come after the
// walk, which resets the asked answer to 0.
void QSELE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QSELE");
    SpecificationPath& path = specification_path();
    switch (step) {
        case 2:
            QADMSQ(581, kPathModule);
            QADI1(path.levels);
            QADNL();
            break;
        case 3: question_line(path); break;
        case 4: value_line(path, true); break;
        case 18: value_line(path, false); break;
        case 5: find_asked(path); break;
        case 6: every_level(path); break;
        case 7: restore_base(path); break;
        case 8: path.asked_question = TKWRDH(); break;
        case 9: path.asked_answer = TKVALI(); break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: follow_reference(path, step); break;
        case 17: go_to_identified(path); break;
        default: walk_up(path); break;
    }
}

}  // namespace krv
