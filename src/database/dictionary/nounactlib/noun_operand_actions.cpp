#include "database/dictionary/nounactlib/noun_operand_actions.h"

#include <array>

#include "database/dictionary/element_types.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kStepNotKnown = 160;

// The type that the dictionary names as the type's synonym, else the type.
// The synonym is kept as a word property, so it is read through the type's
// object rather than as a plain integer.
int32_t synonym_or_self(int32_t type) {
    const DB_Noun* noun = nullptr;
    if (!DB_Noun::findNoun(type, noun)) return type;
    const DB_Noun* synonym = noun->synonym();
    return synonym == nullptr || synonym == NOUN_UNKNOWN || synonym->hashValue() == 0 ? type : synonym->hashValue();
}

void abandon() {
    MOLMES(kStepNotKnown);
    LABORT();
}

}  // namespace

NounOperandRecord& noun_operand() {
    static NounOperandRecord record;
    return record;
}

void NOC(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("nounactlib/NOC");
    switch (step) {
        case 1:
            noun_operand().flag = 0;
            return;
        case 2:
            noun_operand().type = synonym_or_self(TKTYPE());
            return;
        default:
            abandon();
    }
}

void NOCSP(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("nounactlib/NOCSP");
    static constexpr std::array<int32_t, 7> kTypes = {name_code("SELE"), name_code("SCOM"), name_code("SDTE"),
                                                      name_code("SMTE"), name_code("SPRF"), name_code("SFIT"),
                                                      name_code("JOIN")};
    if (step < 1 || step > static_cast<int32_t>(kTypes.size())) return abandon();
    noun_operand().type = kTypes[static_cast<std::size_t>(step - 1)];
}

void NOCGET(int32_t& type, int32_t& flag) {
    type = noun_operand().type;
    flag = noun_operand().flag;
}

}  // namespace krv
