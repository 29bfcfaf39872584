// The spool-number texts and break markers written onto elements, or
// compared with what is there in the check mode.
#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/spool_number_text.h"
#include "drawings/spool/splnum/spool_branch_facts.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_number_texts.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTextNotEmpty = 373;
constexpr int32_t kTextMissing = 374;
constexpr int32_t kTextDiffers = 375;
constexpr int32_t kTextWithoutNumber = 376;
constexpr int32_t kNumberAboveHighest = 377;

void first_inserts(int32_t attribute) {
    MRSHSH(1, attribute);
    MRSREF(1, spool_facts::current_reference());
}

void difference(int32_t attribute, int32_t number, const std::string& text) {
    first_inserts(attribute);
    if (!text.empty()) MRSNCH(1, text, static_cast<int32_t>(text.size()));
    ERROR(spool_names::kNumberingModule, number, true);
    spool_numbering_record().check_flag = true;
}

}  // namespace

bool put_spool_text(int32_t attribute, std::string_view value) {
    // A component's text that is not set answers the name of its spool: a
    // cleared one is removed, not left empty.
    if (value.empty() && attribute == spool_names::kComponentText) {
        SpoolNumberText held{};
        if (!read_spool_text(attribute, held) || held[0] == 0) return true;
        DRMUDA(attribute);
        if (db_last_error() == 0) return true;
        db_clear_error();
    }
    std::array<int32_t, kSpoolTextRoom> words{};
    const std::size_t length = std::min<std::size_t>(value.size(), words.size());
    for (std::size_t i = 0; i < length; ++i) words[i] = static_cast<unsigned char>(value[i]);
    DPUTA(attribute, words, static_cast<int32_t>(length));
    if (db_last_error() == 0) return true;
    db_clear_error();
    first_inserts(attribute);
    ERROR(spool_names::kNumberingModule, spool_names::kNotWritten, true);
    return false;
}

void SPLSSP(int32_t attribute, SpoolTextOperation operation) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLSSP");
    const SpoolNumberingRecord& record = spool_numbering_record();
    if (record.function == kSpoolFunctionMark) return;
    const std::string value = operation == SpoolTextOperation::set
                                  ? counted_string(record.working_prefix) + std::to_string(record.current_spool)
                                  : std::string{};
    if (spool_numbering_mode() != kSpoolModeCheck) {
        put_spool_text(attribute, value);
        return;
    }
    SpoolNumberText stored{};
    read_spool_text(attribute, stored);
    const std::string held = counted_string(stored);
    if (operation == SpoolTextOperation::clear && !held.empty()) difference(attribute, kTextNotEmpty, held);
    if (operation == SpoolTextOperation::set && held.empty()) difference(attribute, kTextMissing, {});
    if (operation == SpoolTextOperation::set && !held.empty() && held != value)
        difference(attribute, kTextDiffers, value);
    const TrailingNumber tail = scan_trailing_number(held.empty() ? std::string_view("0") : std::string_view(held));
    if (!tail.found || tail.overflow) {
        difference(attribute, kTextWithoutNumber, held);
    } else if (tail.value > record.smax) {
        first_inserts(attribute);
        MRSREF(2, numbering_record().identified_element);
        MRSINT(1, record.smax);
        MRSINT(2, tail.value);
        ERROR(spool_names::kNumberingModule, kNumberAboveHighest, true);
        spool_numbering_record().check_flag = true;
    }
}

std::string element_text(const std::array<int32_t, 2>& element, int32_t attribute) {
    const DB_StackGuard keep;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    SpoolNumberText text{};
    read_spool_text(attribute, text);
    return counted_string(text);
}

bool element_number(const std::array<int32_t, 2>& element, int32_t attribute, int32_t& number) {
    const std::string text = element_text(element, attribute);
    SpoolNumberText counted{};
    assign_counted(counted, text);
    SpoolNumberText prefix{};
    return !text.empty() && SPLGSP(counted, number, prefix);
}

void write_element_text(const std::array<int32_t, 2>& element, int32_t attribute, SpoolTextOperation operation) {
    const DB_StackGuard keep;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    SPLSSP(attribute, operation);
}

void write_element_marker(const std::array<int32_t, 2>& element, std::string_view marker) {
    const DB_StackGuard keep;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    put_spool_text(spool_names::kBreakMarker, marker);
    SPLSPS();
}

void SPLSPS() {
    if (trace_flag<kGeneralCommandsFlag>() == 0) return;
    std::array<int32_t, 8> name{};
    SpoolNumberText marker{};
    read_spool_text(spool_names::kBreakMarker, marker);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    int32_t length = 0;
    HSHTXT(type, name, static_cast<int32_t>(name.size()), length);
    std::string line = ".. ";
    for (int32_t i = 0; i < length; ++i) line.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    line += ' ';
    line += counted_string(marker);
    MTRTXT(line, {}, true);
}

}  // namespace krv
