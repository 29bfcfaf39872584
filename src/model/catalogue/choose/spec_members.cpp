/*
 * Reads the members of a specification or selector from the database into plain records, and
 * compares the bores, texts and answers that a choice walks over. members_of goes to the element,
 * visits its members by position and has read_member copy the one then current; members_of_kind
 * filters that list. The kernel's current element and last error are shared state, so moves are
 * followed by a check or a clear of the error, and a stack guard keeps the caller's current
 * element.
 */
#include "model/catalogue/choose/spec_members.h"

#include <algorithm>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_vectors.h"

namespace krv::choice {

using namespace specification;

namespace {

constexpr float kBoreTolerance = 1.0e-5F;

}  // namespace

Member read_member() {
    Member member;
    member.reference = own_reference();
    member.type = read_integer(kDbSettingHardType);
    member.answer = read_real(kAnswerValue);
    member.maximum = read_real(kMaximumAnswer);
    read_text(kTextAnswer, member.text);
    return member;
}

std::vector<Member> members_of(std::span<const int32_t, 2> element) {
    std::vector<Member> members;
    const DB_StackGuard kept;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return members;
    }
    // Visited by position up to the count, so that no move fails past the
    // last member.
    int32_t state = 0;
    int32_t count = 0;
    DAFTER();
    DLOCN(state, count);
    db_clear_error();
    members.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t position = 1; position <= count; ++position) {
        DFIND(kDbDirectionFromStart, position);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        members.push_back(read_member());
        // Goes back from the member to the element, so that the next position is again counted
        // among the element's members.
        DRETUR();
        db_clear_error();
    }
    return members;
}

std::vector<Member> members_of_kind(std::span<const int32_t, 2> element) {
    std::vector<Member> members = members_of(element);
    const bool selectors = std::ranges::any_of(members, [](const Member& m) { return m.is_selector(); });
    // Members SELE, SPCO, SPCO leave just the SELE; without it both SPCO stay.
    std::erase_if(members, [selectors](const Member& m) { return selectors ? !m.is_selector() : !m.is_component(); });
    return members;
}

bool has_text(const AnswerText& text) { return text[0] > 0; }

bool same_text(std::span<const int32_t> a, std::span<const int32_t> b) {
    const auto length = [](std::span<const int32_t> t) {
        // Word 0 holds the length, so neither span may be empty; the clamp keeps the comparison
        // inside the span.
        return std::clamp<int32_t>(t[0], 0, static_cast<int32_t>(t.size()) - 1);
    };
    return length(a) == length(b) && std::equal(a.begin() + 1, a.begin() + 1 + length(a), b.begin() + 1);
}

bool same_bore(float a, float b) { return REQTOL(nominal(a), nominal(b), kBoreTolerance); }

bool same_bore_exactly(float a, float b) { return nominal(a) == nominal(b); }

int32_t find_answer(int32_t attribute, int32_t qualifier) {
    const AnswerTableRecord& table = answer_table();
    // Searched from the end, so a later answer to the same attribute wins over an earlier one.
    for (int32_t i = std::min(table.count, kMaximumAnswers); i >= 1; --i) {
        const Answer& answer = table.answers[static_cast<std::size_t>(i - 1)];
        if (answer.attribute == attribute && (qualifier == kSearchAppended || answer.qualifier == qualifier)) {
            return i - 1;
        }
    }
    return -1;
}

}  // namespace krv::choice
