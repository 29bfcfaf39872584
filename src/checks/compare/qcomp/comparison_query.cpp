// QCOMP: the steps of the comparison query, and the values it keeps from
// one step of a query for another.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "checks/compare/qcomp/query_lines.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace comparison_query;

namespace {

constexpr int32_t kNoCurrentItem = 200;
constexpr int32_t kNoBuffers = 241;
constexpr int32_t kNotCollecting = 151;
constexpr int32_t kNoReference = 14;
constexpr int32_t kIdentifierCharacters = 119;

using Counted = std::array<int32_t, 122>;

// The word and name are filled by steps 29 and 30, the identifiers by 13, 14, 43 and 44, the level
// by 32 to 36 and the picture by 45. Later steps read them, so a query must run its filling steps
// before its answering step.
struct QueryValues {
    Counted word{};
    Counted name{};
    Counted first_id{};
    Counted second_id{};
    int32_t level = 0;
    int32_t picture = 0;
};

// The one static object outlives each call of QCOMP, so a value stays in force for later queries
// until a step overwrites or clears it.
QueryValues& values() {
    static QueryValues kept;
    return kept;
}

void put_counted(Counted& counted, std::string_view text, std::size_t room) {
    counted.fill(0);
    // The count word takes one place, so at most 121 characters fit whatever room says. The text
    // "123" with room 119 gives 3 in word 0 and the characters in words 1 to 3; longer text is cut
    // without notice.
    const std::size_t n = std::min({text.size(), room, counted.size() - 1});
    for (std::size_t i = 0; i < n; ++i) counted[i + 1] = static_cast<unsigned char>(text[i]);
    counted[0] = static_cast<int32_t>(n);
}

void take_token(Counted& counted, int32_t (*accessor)(std::span<int32_t>), int32_t room) {
    counted.fill(0);
    // The accessor writes from word 1 onwards and its answer becomes the count in word 0. Clamping
    // keeps a negative or too large answer from being used as a length later, for instance in
    // picture_of_sheet.
    counted[0] = std::clamp(accessor(std::span<int32_t>(counted).subspan(1)), 0, room);
}

void identifier_from_value(Counted& id) {
    put_counted(id, comparison_commands::value_digits(), kIdentifierCharacters);
}

std::array<int32_t, 2> current_item() { return MGWORK().current_item; }

// Refuses when there is no current item.
bool has_current_item() {
    const std::array<int32_t, 2> item = current_item();
    // A reference is two words, and only 0 in both of them means that there is no item.
    if (item[0] != 0 || item[1] != 0) return true;
    refuse_command(kComparisonModule, kNoCurrentItem);
    return false;
}

// Refuses when there are no match buffers (with the number given) or they
// do not collect.
bool buffers_answer(int32_t no_buffers) {
    // The existence of the buffers is tested before their collecting state, so one call refuses
    // with one number at most.
    if (!CBQUON()) {
        refuse_command(kComparisonModule, no_buffers);
        return false;
    }
    if (!CBQUQU()) {
        refuse_command(kComparisonModule, kNotCollecting);
        return false;
    }
    return true;
}

// Takes the word and name kept by earlier steps. When MGREFD cannot resolve them the error is
// raised and nothing is listed.
void named_reference(int32_t form) {
    QueryValues& kept = values();
    int32_t database = 0;
    int32_t status = 0;
    MGREFD(kept.word, kept.name, database, status);
    if (status != 0) {
        ERROR(kComparisonModule, kNoReference, true);
        return;
    }
    QREFDB(form, database);
}

void item_attributes(int32_t table) {
    if (!has_current_item()) return;
    QPATT(current_item(), table, values().word);
}

void picture_of_sheet() {
    QueryValues& kept = values();
    take_token(kept.name, TKNAMA, static_cast<int32_t>(kept.name.size()) - 1);
    // Copies the count word and just the characters in use: a name of 5 characters gives a vector
    // of 6 words.
    const std::vector<int32_t> counted(kept.name.begin(), kept.name.begin() + kept.name[0] + 1);
    int32_t picture = 0;
    // The kept picture changes only on success, so after a failure step 46 still works on the one
    // found before.
    if (comparison_commands::sheet_picture(counted, picture)) kept.picture = picture;
}

}  // namespace

// Each step either fills a kept value or writes an answer; the step number itself is never changed
// here.
void QCOMP(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QCOMP");
    QueryValues& kept = values();
    const ComparisonOptions& options = MGOPTS();
    switch (step) {
        case 2: return QPOPTS();
        case 3: return QREFDB(1, 0);
        case 4: return named_reference(2);
        case 5:
            // Two tables are written in one step, the reference map before the model map; steps 39
            // and 40 give them singly.
            QPMAPP(options.reference_map);
            return QPMAPP(options.model_map);
        case 6: return QPMAPP(options.copy_map);
        case 7: return item_attributes(0);
        case 8: return item_attributes(options.reference_map);
        case 9: return item_attributes(options.copy_map);
        case 10:
            // Without a selected reference the step ends early and the identifiers and level keep
            // their earlier values.
            if (!comparison_commands::reference_selected()) return;
            kept.first_id.fill(0);
            kept.second_id.fill(0);
            kept.level = 0;
            return;
        case 11: {
            const std::array<int32_t, 2> sheet = MGWORK().current_sheet;
            if (sheet[0] == 0 && sheet[1] == 0) {
                MRSNNR(1, options.selected_name);
                QADMSG(150, kComparisonModule);
                return;
            }
            return QPSHRF(sheet, kept.level);
        }
        case 12: return QPSHAL(2);
        case 13: return identifier_from_value(kept.first_id);
        case 14: return identifier_from_value(kept.second_id);
        case 15: return QPSHCN(MGWORK().identified);
        case 16:
            if (has_current_item()) QPCONN(current_item());
            return;
        case 17:
            // The item is tested first, and the short circuit then skips the buffer test, so a
            // missing item leads to one refusal and not two.
            if (has_current_item() && buffers_answer(kNoBuffers)) QPDITM(current_item());
            return;
        case 18: {
            // This direction starts from the current element and not from the command's current
            // item, which is why has_current_item is not asked.
            const std::array<int32_t, 2> element = current_reference();
            if (buffers_answer(kNoCurrentItem)) QPRITM(element);
            return;
        }
        case 19:
            if (has_current_item() && buffers_answer(kNoBuffers)) QPREAS(current_item());
            return;
        case 20:
        case 21: return;
        case 22: return QPRSLT();
        case 23: return QPTOPO();
        case 24: return QPMISS();
        case 25: return QPXTRA();
        case 26: return QPERRO();
        case 27: return QPSUMM();
        case 28: return named_reference(3);
        case 29: return take_token(kept.word, TKWRDA, kMapTextWords);
        case 30: return take_token(kept.name, TKNAMA, static_cast<int32_t>(kept.name.size()) - 1);
        case 31: return QPSHAL(1);
        case 32: kept.level = 2; return;
        case 33: kept.level = 1; return;
        case 34: kept.level = 3; return;
        case 35: kept.level = 4; return;
        case 36: kept.level = 0; return;
        case 37: return QPSHIN(kept.first_id, kept.second_id);
        case 38: return QPRFDB();
        case 39: return QPMAPP(options.reference_map);
        case 40: return QPMAPP(options.model_map);
        // Setting the count to 0 is enough to empty the word: counted_text then gives an empty
        // text, and steps 7 to 9 list all attributes instead of one.
        case 41: kept.word[0] = 0; return;
        case 42: comparison_commands::comparison_enabled(); return;
        case 43:
        case 44: {
            std::array<int32_t, 256> typed{};
            // The typed buffer is larger than an identifier, so the count is cut to 119 before the
            // copy; the last character then lands in word 119 of 122.
            const int32_t n = std::clamp(TKNUMA(typed), 0, kIdentifierCharacters);
            Counted& id = step == 43 ? kept.first_id : kept.second_id;
            id.fill(0);
            std::copy_n(typed.begin(), n, id.begin() + 1);
            id[0] = n;
            return;
        }
        case 45: return picture_of_sheet();
        case 46: return QCVUND(kept.picture);
        case 47: return QEXCLE(true);
        case 48: return QEXCLE(false);
        // Any step without a case of its own, such as 1 or 49, lists the exclusions.
        default: return QPEXCL();
    }
}

}  // namespace krv
