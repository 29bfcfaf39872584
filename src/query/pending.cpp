// ---- Query frame and attribute queries -----------------------------------------------
// Until the queries are built: the frame of the QUERY command and the query of
// one attribute of the current element, one line of its name and value.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/element_names.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "module/current_element.h"
#include "module/krvact/action_stand_in.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kNotAnAttribute = 289;
constexpr int32_t kUnset = 223;
constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kFullName = 897000;
constexpr std::size_t kMostValues = 100;
constexpr std::array<int32_t, 2> kNoFrame{};

// The dictionary's data types of attributes.
enum DataType : int32_t { kInteger = 1, kReal, kLogical, kText, kReference, kWord, kDirection, kPosition, kOrientation };

void not_an_attribute(std::span<const int32_t> word, int32_t length) {
    QU_Buffer text;
    for (int32_t i = 0; i < length; ++i) text.Append(static_cast<char>(word[static_cast<std::size_t>(i)]));
    mr_routine_message()->Text(1, text);
    ERROR(2, kNotAnAttribute, true);
    QUFIN();
    LABORT();
}

void append_name(int32_t attribute) {
    std::array<int32_t, 120> text{};
    int32_t length = 0;
    int32_t status = 0;
    ATATXT(attribute, kNameProperty, text, static_cast<int32_t>(text.size()), length, status);
    if (status != 0 || length <= 0) {
        QADHS1(attribute);
    } else {
        QADASC(text, length);
    }
}

void append_reference(std::span<const int32_t, 2> reference) {
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(reference, 0, kFullName, text, length, status);
    QADASC(text, length);
}

// The value after the name; the getter's status.
int32_t append_value(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t data_type) {
    int32_t count = 0;
    int32_t status = 0;
    const auto shown = [&count] { return static_cast<int32_t>(std::min<std::size_t>(std::max(count, 0), kMostValues)); };
    switch (data_type) {
        case kInteger: {
            std::array<int32_t, kMostValues> values{};
            GATINT(element, type, attribute, 0, 0, 0, values, count, status);
            if (status == 0) QADIA(values, shown());
            return status;
        }
        case kReal: {
            std::array<float, kMostValues> values{};
            GATREA(element, type, attribute, 0, 0, 0, kNoFrame, 0, values, count, status);
            if (status == 0) QADRA(values, shown());
            return status;
        }
        case kLogical: {
            std::array<int32_t, kMostValues> values{};
            GATLOG(element, type, attribute, 0, 0, 0, values, count, status);
            for (int32_t i = 0; status == 0 && i < shown(); ++i) {
                if (i > 0) QADAS1(' ');
                QADCHS((values[static_cast<std::size_t>(i)] & 1) != 0 ? "TRUE" : "FALSE");
            }
            return status;
        }
        case kReference: {
            std::array<int32_t, 2 * kMostValues> values{};
            GATREF(element, type, attribute, 0, 0, 0, values, count, status);
            for (int32_t i = 0; status == 0 && i < shown(); ++i) {
                if (i > 0) QADAS1(' ');
                append_reference(std::span<const int32_t, 2>(values.data() + 2 * i, 2));
            }
            return status;
        }
        case kPosition:
        case kDirection:
        case kOrientation: {
            std::array<float, 3> value{};
            const auto getter = data_type == kPosition ? GATPOS : data_type == kDirection ? GATDIR : GATORI;
            getter(element, type, attribute, 0, kNoFrame, 0, value, status);
            if (status == 0) QADRA(value, 3);
            return status;
        }
        default: {
            std::array<char, 1000> text{};
            int32_t length = 0;
            GATSTR(element, type, attribute, 0, text, length, status);
            if (status == 0) QADCHL(std::string_view(text.data(), text.size()), std::min<int32_t>(length, 1000));
            return status;
        }
    }
}

void query_attribute() {
    std::array<int32_t, 120> word{};
    const int32_t length = std::min<int32_t>(TKWRDA(word), static_cast<int32_t>(word.size()));
    int32_t attribute = 0;
    int32_t data_type = 0;
    bool found = false;
    ATASYN(word, length, attribute, data_type, found);
    if (!found) return not_an_attribute(word, length);
    std::array<int32_t, 2> element{};
    DGETF(name_code("REF"), element);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    append_name(attribute);
    QADAS1(' ');
    const int32_t status = append_value(element, type, attribute, data_type);
    if (status == kUnset) {
        QADCHS("unset");
    } else if (status != 0) {
        MOLMES(status);
        QUFIN();
        LABORT();
        return;
    }
    QADNL();
}

}  // namespace

void QUERY(int32_t& step) {
    switch (step) {
        case 2:
            OCSEL("RQUEST");
            QUOUT(1);
            IDREST();
            return;
        case 3: QUINI(); return;
        case 4:
            OCPUSH();
            OCSEL("REPORT");
            QUOUT(1);
            OCPOP();
            IDREST();
            return;
        default:
            QUINI();
            if ((QRYMOD() & 1) != 0) OCFLSH();
            return;
    }
}

void QATTS(int32_t& step) {
    if (step == 2) return query_attribute();
    action_not_available("QATTS");
}

}  // namespace krv

// ---- Start-up of the selection library ----------------------------------------
// Selections are not built yet: no area or buffer is kept for them.
#include "query/selection_start.h"

namespace krv {

void SELINI() {}

void clear_selection_actions() {}

}  // namespace krv

// ---- Export start-up ---------------------------------------------------------------
// No export command exists yet: the settings have no reader and the exclusion
// list no writer.
#include "query/export_start.h"

namespace krv {

void DEXINI() {}
void set_export_exclude_area(int32_t /*area*/) {}

}  // namespace krv

// ---- Stored selections ----------------------------------------------------------------
// Until selections are compiled and evaluated, every element lies in every
// scope, and there is no current selection to keep aside.
#include "query/element_selection.h"

namespace krv {

bool LSELCE(std::span<const int32_t> /*selection*/, std::span<const int32_t, 2> /*element*/, int32_t /*type*/,
            int32_t& status) {
    status = 0;
    return true;
}

void SELSAV() {}
void SELRES() {}

}  // namespace krv
