// Q VAR, and the two lists an expression takes from the query actions: the
// undo marks' texts (UNDOMARKS) and the components of a specification
// choice (SPECCHOICE).
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_undo.h"
#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/value_operands.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_choice.h"
#include "model/catalogue/specification_search.h"
#include "module/sp/token_accessors.h"
#include "query/variable_queries.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kNumberText = 256;
constexpr int32_t kMostChoices = 100;
constexpr int32_t kTypeAttribute = name_code("TYPE");

struct ChoiceRecord {
    bool all = false;
};

ChoiceRecord& choice_record() {
    static ChoiceRecord record;
    return record;
}

void set_real_member(int32_t object, std::string_view member, double value) {
    const std::array<int32_t, 3> arguments{object, nx_new_string(member), nx_new_real(value)};
    int32_t result = 0;
    ZEKMIN("SETATTRIBUTE", arguments, 3, result);
}

void specification_choice() {
    ChoiceRecord& record = choice_record();
    std::vector<int32_t> references(static_cast<std::size_t>(2 * kMostChoices), 0);
    int32_t count = 0;
    int32_t status = 0;
    const DB_StackGuard kept;
    // The choice fills the element's specification reference.
    VCHOOS(record.all, selection_names::kSpecReference, kMostChoices, references, count, status);
    if (status != 0) {
        ZEKSER(ZEKCEO(61, status, true));
        LABORT();
        return;
    }
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    for (int32_t i = 0; i < std::clamp(count, 0, kMostChoices); ++i) {
        const std::span<const int32_t, 2> reference(references.data() + 2 * i, 2);
        const int32_t object = ZEKCV(" ", 1, "DBREF", 5, false);
        set_real_member(object, "REF1", reference[0]);
        set_real_member(object, "REF2", reference[1]);
        int32_t type = 0;
        int32_t error = 0;
        // A kernel error leaves the member as it was.
        GATWR1(reference, 0, kTypeAttribute, type, error);
        if (error == 0) set_real_member(object, "TYPE", type);
        ZEKINE(array, i + 1, object, error);
    }
    ZEKPSH("EXPRSN", array);
}

}  // namespace

void QVAR(int32_t& step) {
    switch (step) {
        case 2:
        case 3: return;
        case 4: {
            int32_t token = 0;
            NXRES("ANY", token);
            QNVAR(true, token, variable_type_name(token));
            return;
        }
        case 5: return QNVARA(false);
        case 6: return QNVARA(true);
        default: {
            std::array<char, kNumberText> text{};
            const int32_t length = TKNUMT(text);
            QVARN(std::atoi(std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kNumberText))).c_str()));
            return;
        }
    }
}

void VARMAC(int32_t& /*step*/) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    std::string text;
    const DB_Undo* undo = DB_Undo::instance();
    for (int index = 0; undo != nullptr && undo->getMark(index, text); ++index) {
        const int32_t element = ZEKCV(" ", 1, "STRING", 6, false);
        const std::vector<int32_t> codes(text.begin(), text.end());
        ZEKSSV(element, codes, static_cast<int32_t>(codes.size()));
        int32_t error = 0;
        ZEKINE(array, index + 1, element, error);
    }
    ZEKPSH("EXPRSN", array);
}

void VARSEL(int32_t& step) {
    ChoiceRecord& record = choice_record();
    switch (step) {
        case 2: record.all = true; return;
        case 3: return;
        case 4: return specification_choice();
        default:
            record.all = false;
            SPINI();
            return;
    }
}

}  // namespace krv
