// The search of a specification: from the start element down its selectors
// to a component, each selector answered from the answer table, from its own
// default, or by trying its members in turn with backtracking.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace specification;

constexpr int32_t kMessageModule = 42;
constexpr int32_t kMaximumLevels = 20;
// Answers the caller gave with a connection number; those the search
// appended (-1) take no part in a bore asked at any connection.
constexpr int32_t kHighestConnection = 31999;
constexpr std::array<int32_t, 4> kAnyText = {3, 'A', 'N', 'Y'};
constexpr std::array<int32_t, 1> kNoText = {0};

constexpr int32_t kRequiredAnswerUnused = 53;
constexpr int32_t kQualifiedAnswerUnused = 54;
constexpr int32_t kNoNumericMember = 65;
constexpr int32_t kNoQualifiedNumericMember = 66;
constexpr int32_t kNoTextMember = 501;
constexpr int32_t kNoQualifiedTextMember = 502;

// A level of member search: the answer it fills, the member it tries, the
// selector's saved stack and the used flags from before it opened.
struct Level {
    int32_t answer = 0;
    int32_t position = 0;
    int32_t stack = 0;
    std::array<bool, kMaximumAnswers> used{};
};

// The last selector whose answer found no member, for the failure report.
struct FailurePoint {
    int32_t question = 0;
    int32_t qualifier = 0;
    float value = 0.0F;
    AnswerText text{};
};

bool same_text(std::span<const int32_t> a, std::span<const int32_t> b) {
    return a[0] == b[0] && std::equal(a.begin() + 1, a.begin() + 1 + a[0], b.begin() + 1);
}

class Walk {
public:
    Walk(bool report, int32_t name) : report_(report), name_(name), table_(answer_table()) {}

    ~Walk() {
        for (const Level& level : levels_) DDEST(level.stack);
        db_clear_error();
    }

    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    void run(std::span<const int32_t, 2> start, std::span<int32_t, 2> result, int32_t& status) {
        status = 0;
        DGOTO(start);
        if (db_last_error() != 0) {
            db_clear_error();
            status = kNoStartElement;
            return;
        }
        for (;;) {
            const std::optional<int32_t> step = at_element(result);
            if (step) {
                status = *step;
                return;
            }
        }
    }

private:
    Answer& answer(int32_t index) { return table_.answers[static_cast<std::size_t>(index)]; }

    // One selector (or the component reached): a status to end with, or none
    // when the walk goes on at the new current element.
    std::optional<int32_t> at_element(std::span<int32_t, 2> result) {
        const int32_t question = read_integer(kQuestion);
        if (question == 0) return selected(result);
        const int32_t qualifier = read_integer(kQualifier);
        if (question == kBore && qualifier == 0) {
            return bore_at_any_connection(question) ? std::nullopt : backtrack();
        }
        AnswerText default_text;  // read_text sets the words it fills
        read_text(kDefaultText, default_text);
        const int32_t keyword = packed_word(default_text);
        std::optional<int32_t> remembered;
        for (int32_t i = table_.count - 1; i >= 0; --i) {
            const Answer& given = answer(i);
            if (given.attribute != question) continue;
            if (keyword == kMemberSearch && i < table_.mark) return member_search(question, i);
            if (given.qualifier != qualifier && !(qualifier < 3 && given.qualifier == 0)) continue;
            if (same_text(given.text, kAnyText)) {
                remembered = i;
                break;
            }
            if (try_answer(question, qualifier, i)) return std::nullopt;
            return backtrack();
        }
        if (keyword == kNoDefault) {
            MRSHSH(1, question);
            return kNoDefaultAnswer;
        }
        if (keyword == kMemberSearch) return member_search(question, remembered);
        // The default value is read only when it is used.
        const float default_value = read_real(kDefaultValue);
        const float value = is_bore(question) ? nominal(default_value) : default_value;
        Reference alternative{};
        int32_t found = 1;
        ANFIND(question, value, default_text, alternative, found);
        if (found != 0) {
            fail_at(question, qualifier, value, default_text);
            return backtrack();
        }
        const std::optional<int32_t> added = append(question);
        if (!added) return table_full();
        fill_from_member(*added);
        used_[static_cast<std::size_t>(*added)] = true;
        return std::nullopt;
    }

    // The answers of the bore at every connection, lowest connection first and
    // the latest of one connection only, until a member takes one.
    bool bore_at_any_connection(int32_t question) {
        std::vector<int32_t> tried;
        for (int32_t i = table_.count - 1; i >= 0; --i) {
            const Answer& given = answer(i);
            if (given.attribute != question || given.qualifier < 0 || given.qualifier > kHighestConnection) continue;
            const bool seen = std::any_of(tried.begin(), tried.end(),
                                          [&](int32_t j) { return answer(j).qualifier == given.qualifier; });
            if (!seen) tried.push_back(i);
        }
        std::stable_sort(tried.begin(), tried.end(),
                         [&](int32_t a, int32_t b) { return answer(a).qualifier < answer(b).qualifier; });
        fail_at(question, 0, 0.0F, kNoText);
        for (const int32_t i : tried) {
            if (try_answer(question, 0, i)) return true;
        }
        return false;
    }

    // The answer offered to the current selector's members; on a match the
    // member is current and the answer used.
    bool try_answer(int32_t question, int32_t qualifier, int32_t index) {
        Answer& given = answer(index);
        int32_t found = 1;
        ANFIND(question, given.value, given.text, alternatives_[static_cast<std::size_t>(index)], found);
        if (found == 0) {
            used_[static_cast<std::size_t>(index)] = true;
            return true;
        }
        fail_at(question, qualifier, given.value, given.text);
        return false;
    }

    // Opens a level that tries the selector's members one after another for
    // the answer (a new one appended when none is given).
    std::optional<int32_t> member_search(int32_t question, std::optional<int32_t> given) {
        if (static_cast<int32_t>(levels_.size()) >= kMaximumLevels) return table_full();
        const std::optional<int32_t> index = given ? given : append(question);
        if (!index) return table_full();
        Level level;
        level.answer = *index;
        level.used = used_;
        used_[static_cast<std::size_t>(*index)] = true;
        level.position = 1;
        DSAVE(level.stack);
        db_clear_error();
        levels_.push_back(level);
        DFIND(kDbDirectionFromStart, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return backtrack();
        }
        if (read_integer(kDbSettingHardType) == kSkippedType) {
            restore(levels_.back());
            levels_.back().position = 2;
            DFIND(kDbDirectionFromStart, 2);
            if (db_last_error() != 0) {
                db_clear_error();
                return backtrack();
            }
        }
        fill_from_member(*index);
        return std::nullopt;
    }

    // Goes back to the last choice that can change: the next member of the
    // innermost member search, else an alternative member that a match
    // passed over. Failure when there is none.
    std::optional<int32_t> backtrack() {
        while (!levels_.empty()) {
            Level& level = levels_.back();
            restore(level);
            ++level.position;
            DFIND(kDbDirectionFromStart, level.position);
            if (db_last_error() == 0) {
                used_ = level.used;
                used_[static_cast<std::size_t>(level.answer)] = true;
                fill_from_member(level.answer);
                return std::nullopt;
            }
            db_clear_error();
            DDEST(level.stack);
            db_clear_error();
            levels_.pop_back();
        }
        for (int32_t i = 0; i < table_.count; ++i) {
            Reference& alternative = alternatives_[static_cast<std::size_t>(i)];
            if (is_null(alternative)) continue;
            const Reference element = alternative;
            alternative = {0, 0};
            DGOTO(element);
            if (db_last_error() == 0) return std::nullopt;
            db_clear_error();
        }
        return failure();
    }

    std::optional<int32_t> selected(std::span<int32_t, 2> result) {
        const Reference component = own_reference();
        result[0] = component[0];
        result[1] = component[1];
        if (!report_) return 0;
        for (int32_t i = table_.mark; i < table_.count; ++i) {
            if (used_[static_cast<std::size_t>(i)]) continue;
            MRSHSH(1, answer(i).attribute);
            MRSINT(1, answer(i).qualifier);
            ERROR(kMessageModule, answer(i).qualifier == 0 ? kRequiredAnswerUnused : kQualifiedAnswerUnused, true);
        }
        return 0;
    }

    // The level's selector current again. Restoring a saved stack makes it
    // the current one, so the level saves it anew.
    static void restore(Level& level) {
        DRESTO(level.stack);
        db_clear_error();
        DSAVE(level.stack);
        db_clear_error();
    }

    // An answer the search adds itself; none when the table is full.
    std::optional<int32_t> append(int32_t question) {
        if (table_.count >= kMaximumAnswers) return std::nullopt;
        const int32_t index = table_.count++;
        answer(index).attribute = question;
        answer(index).value = 0.0F;
        answer(index).qualifier = kSearchAppended;
        answer(index).text[0] = 0;
        used_[static_cast<std::size_t>(index)] = false;
        alternatives_[static_cast<std::size_t>(index)] = {0, 0};
        return index;
    }

    // The answer takes the current member's answer and text answer.
    void fill_from_member(int32_t index) {
        answer(index).value = read_real(kAnswerValue);
        read_text(kTextAnswer, answer(index).text);
    }

    void fail_at(int32_t question, int32_t qualifier, float value, std::span<const int32_t> text) {
        failure_.question = question;
        failure_.qualifier = qualifier;
        failure_.value = value;
        copy_text(text, failure_.text);
    }

    bool quiet() const { return name_ == kQuietSearch; }

    // The search cannot go on: more answers or levels than the table holds.
    int32_t table_full() {
        if (!quiet()) ERROR(kMessageModule, kAnswerTableFull, true);
        return kAnswerTableFull;
    }

    int32_t failure() {
        MRSHSH(1, name_);
        if (!report_ && !quiet()) return kNothingFits;
        const FailurePoint& at = failure_;
        const bool inches = is_bore(at.question) && QBORUN() != kMillimetreUnit;
        MRSHSH(1, at.question);
        MRSINT(1, at.qualifier);
        MRSREL(1, inches ? at.value / kMillimetresInAnInch : at.value);
        int32_t reason = 0;
        if (at.text[0] > 0) {
            MRSNNR(1, at.text);
            reason = at.qualifier == 0 ? kNoTextMember : kNoQualifiedTextMember;
        } else if (at.question != kElementType && at.question != kYesNo && at.question != kFurtherText) {
            reason = at.qualifier == 0 && at.question != kBore ? kNoNumericMember : kNoQualifiedNumericMember;
        }
        if (quiet()) return reason != 0 ? reason : kNothingFits;
        if (reason != 0) ERROR(kMessageModule, reason, true);
        MRSHSH(1, name_);
        return kNothingFits;
    }

    bool report_;
    int32_t name_;
    AnswerTableRecord& table_;
    std::array<bool, kMaximumAnswers> used_{};
    std::array<Reference, kMaximumAnswers> alternatives_{};
    std::vector<Level> levels_;
    FailurePoint failure_;
};

}  // namespace

void SPSEAR(std::span<const int32_t, 2> start, bool report, int32_t name, std::span<int32_t, 2> result,
            int32_t& status) {
    Walk walk(report, name);
    walk.run(start, result, status);
}

}  // namespace krv
