// The lines of a check report: title lines, the coded error lines of
// components, branches and structural elements, and the plain run messages.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/error_list.h"
#include "database/kernel/interface/attribute_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

constexpr int32_t kBlank = ' ';
// Title forms: the type and sequence name of structural parts, the type and
// name of other elements.
constexpr int32_t kSequenceForm = 7;
constexpr int32_t kTypeNameForm = 5;

struct StructuralCode {
    int32_t msgno;
    const char* code;
};

constexpr std::array<StructuralCode, 28> kStructuralCodes{{
    {151, "SC010"}, {152, "SL010"}, {153, "SP010"}, {154, "SE010"}, {155, "SE020"}, {156, "SD010"},
    {157, "SD020"}, {158, "SD030"}, {159, "SP020"}, {160, "SC020"}, {161, "SC030"}, {162, "SC040"},
    {163, "SC050"}, {164, "SC060"}, {165, "SC070"}, {166, "SC080"}, {167, "SD040"}, {168, "SD050"},
    {169, "SP030"}, {170, "SD060"}, {171, "SC090"}, {172, "SL020"}, {178, "SC100"}, {183, "SC110"},
    {220, "SD080"}, {221, "SD080"}, {222, "SD080"}, {231, "SC120"},
}};

void blanks(int32_t n) {
    if (n > 0) QADNC(kBlank, n);
}

// The column error texts align their explanation with.
int32_t text_column(const DCSTAT& state) { return state.baseIndent + state.indent + 6; }

void end_message(int32_t msgno) {
    QADMSG(std::abs(msgno), datacon::kCheckModule);
    if (msgno > 0) QADNL();
}

bool one_of(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

const char* component_letter(int32_t reportType, int32_t msgno) {
    using namespace datacon;
    if (reportType == kComponent) return "D";
    if (one_of(reportType, {kBranch, kHanger})) return "E";
    if (one_of(reportType, {kSpecComponent, kCatalogueComponent})) return "C";
    if (one_of(reportType, {kBoltSet, kSingleBolt, kBoltTable})) return "B";
    if (one_of(reportType, {datacon::kBoreTable, datacon::kBoreRow})) return "N";
    return msgno == 1 ? "R" : "";
}

}  // namespace

const char* structural_error_code(int32_t msgno) {
    for (const StructuralCode& row : kStructuralCodes) {
        if (row.msgno == msgno) return row.code;
    }
    return kStructuralCodes[0].code;
}

void ERRMS(int32_t msgno) {
    const DataconTrace trace("datacon/ERRMS");
    if (msgno == 6) {
        CheckReference own{};
        DGETF(datacon::kOwnReference, own);
        MRSREF(1, own);
    }
    QADMSG(std::abs(msgno), datacon::kCheckModule);
    QADNL();
}

void ERRBRA() {
    const DataconTrace trace("datacon/ERRBRA");
    DCSTAT& state = check_state();
    if (error_list().varMode) {
        DNSTER(error_list().branchRef, 103);
    } else {
        blanks(state.baseIndent + state.endIndent);
        QADCHN("C540 ");
        QADMSG(103, datacon::kCheckModule);
        QADNL();
    }
    state.branchOk = true;
}

void COERR(int32_t msgno, int32_t codeNumber) {
    const DataconTrace trace("datacon/COERR");
    DCSTAT& state = check_state();
    if (error_list().varMode) return DNSTER(state.curRef, msgno);
    if (!state.headerDone) {
        blanks(state.indent);
        QADRFL(state.curRef, kSequenceForm, 0, 0);
        QADNL();
        state.headerDone = true;
    }
    blanks(state.baseIndent + state.indent);
    QADCHN(component_letter(state.reportType, msgno));
    QADIW(codeNumber, 3);
    QADNC(kBlank, 1);
    const int32_t size = std::abs(msgno);
    if (msgno >= 265 && msgno <= 267) {
        MRSINT(2, text_column(state));
    } else if (msgno <= 170) {
        MRSINT(1, text_column(state));
        MRSINT(2, text_column(state));
        if (size >= 35 && size <= 37) MRSINT(1, state.insertValue);
    }
    end_message(msgno);
    ++state.errCount;
}

void BRERR(int32_t msgno, std::span<const int32_t, 5> name5, int32_t codeNumber) {
    const DataconTrace trace("datacon/BRERR");
    DCSTAT& state = check_state();
    if (error_list().varMode) {
        DNSTER(error_list().branchRef, msgno);
        ++state.errCount;
        return;
    }
    // The margin is written twice: the report's layout puts branch lines
    // one margin further in than component lines.
    blanks(state.baseIndent + state.indent);
    if (state.reportType == datacon::kComponent) QADCHN("D");
    blanks(state.baseIndent + state.indent);
    if (state.endKind == datacon::kHead) QADCHN("A");
    if (state.endKind == datacon::kTail) QADCHN("B");
    if (state.endKind == datacon::kBranch) QADCHN("C");
    QADIW(codeNumber, 3);
    QADNC(kBlank, 1);
    MRSINT(1, text_column(state));
    MRSINT(2, text_column(state));
    if (state.endKind == datacon::kHead) MRSNCH(1, "H", 1);
    if (state.endKind == datacon::kTail) MRSNCH(1, "T", 1);
    const int32_t size = std::abs(msgno);
    if (size == 61) return;
    if (size < 69 || size > 86) MRSNNM(1, name5, 5);
    end_message(msgno);
    ++state.errCount;
}

void STRERR(std::span<const int32_t, 2> ref, int32_t type, int32_t module, int32_t msgno, int32_t& count) {
    const DataconTrace trace("datacon/STRERR");
    DCSTAT& state = check_state();
    state.headerDone = true;
    ++count;
    ++state.errCount;
    if (error_list().varMode) return DNSTER(ref, msgno);
    if (count == 1 && type != datacon::kGenericSection && type != datacon::kSection) PRTSTL(ref, type);
    blanks(state.baseIndent + state.indent);
    if (std::abs(module) == datacon::kCheckModule) {
        QADCHN(structural_error_code(std::abs(msgno)));
    } else {
        QADCHN("PL");
        QADIW(msgno, 3);
    }
    MRSINT(1, state.baseIndent + state.indent + 7);
    QADNC(kBlank, 1);
    QADMSG(std::abs(msgno), std::abs(module));
    if (msgno > 0) QADNL();
}

void PRTSTL(std::span<const int32_t, 2> ref, int32_t type) {
    const DataconTrace trace("datacon/PRTSTL");
    using namespace datacon;
    const DCSTAT& state = check_state();
    if (error_list().varMode) return;
    if (one_of(type, {name_code("NOLO"), name_code("NODI"), name_code("RELE"), name_code("LCDE")})) return;
    if (state.headerDone &&
        one_of(type, {kPrimaryJoint, kSecondaryJoint, kFitting, kHanger, name_code("PCLA"), name_code("HELE"),
                      name_code("SCLA"), name_code("LOAP"), name_code("SPLO"), name_code("SDLO"),
                      name_code("SNOD")})) {
        return;
    }
    const bool sequence_form =
        one_of(type, {name_code("LOAP"), name_code("SCLA"), name_code("HELE"), name_code("PCLA"), kHanger, kFitting,
                      kSecondaryJoint, kPrimaryJoint, kSection, kGenericSection});
    blanks(state.indent);
    QADRFL(ref, sequence_form ? kSequenceForm : kTypeNameForm, 0, 0);
    QADNL();
}

}  // namespace krv
