#include "drawings/spool/prtnum/joint_connections.h"

#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/name_codes.h"

namespace krv {

namespace names = numbering_names;

bool ppoint_connection(int32_t ppoint, int32_t& connection) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t status = 0;
    connection = 0;
    PPOINT(ppoint, position, direction, bore, connection, 0, status);
    db_clear_error();
    return status == 0;
}

char connection_initial(int32_t connection) {
    if (connection == 0) return ' ';
    std::array<int32_t, 6> text{};
    int32_t length = 0;
    HSHTXT(connection, text, static_cast<int32_t>(text.size()), length);
    return length > 0 ? static_cast<char>(text[0]) : ' ';
}

bool bolted_connection(int32_t connection) {
    const char letter = connection_initial(connection);
    return letter == 'F' || letter == 'L';
}

bool passed_connection(int32_t connection) { return connection_initial(connection) == 'W'; }

int32_t part_class_of(const std::array<int32_t, 2>& reference) {
    const bool delivery = is_true_word(numbering_record().delivery_flag);
    int32_t answer = 0;
    QUESTH(reference, delivery ? names::kDelivery : names::kShop, answer);
    if (answer == names::kDeliveryShop || answer == names::kDeliveryYes) return kClassShop;
    if (delivery && (answer == names::kDeliveryOffshore || answer == names::kDeliveryOffshoreShort)) {
        return kClassOffshore;
    }
    return kClassField;
}

void numbering_debug_line(std::string_view text) {
    if (trace_flag<kNumberingValuesFlag>() > 0) MTRLAB(text);
}

}  // namespace krv
