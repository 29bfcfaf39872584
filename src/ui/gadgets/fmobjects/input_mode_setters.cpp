// Input-mode properties set from macros: the prompt colour and cursor by
// name, texts and numbers stored as they come; input modes have no logical
// or array properties.
#include <cmath>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/view_input_modes.h"

namespace krv {

void FZSIPS(int32_t mode, int32_t index, int32_t storage, std::string_view text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSIPS");
    result = 0;
    int32_t status = setter_status::NO_SETTER;
    if (storage == member_storage::INTEGER && index == input_mode_word::PROMPT_COLOUR) {
        const int32_t colour = colour_by_name(text);
        if (colour < 1) {
            result = forms_object_error(property_message::NO_COLOUR);
            return;
        }
        HPUTI1(mode, index, colour);
        status = setter_status::HANDLED;
    } else if (storage == member_storage::INTEGER && index == input_mode_word::CURSOR) {
        HPUTI1(mode, index, FZCRNM(trim_right(text)));
        status = setter_status::HANDLED;
    } else if (storage == member_storage::TEXT && index >= 1 && index <= HQLNSA(mode)) {
        HPUTS1(mode, index, text, narrow<int32_t>(text.size()));
        status = setter_status::HANDLED;
    }
    finish_setter(status, result);
}

void FZSIPR(int32_t mode, int32_t index, int32_t storage, double value, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSIPR");
    result = 0;
    int32_t status = setter_status::NO_SETTER;
    if (index >= 1 && index <= HQLNIR(mode)) {
        status = setter_status::REFUSED;
        if (storage == member_storage::REAL && std::isfinite(value) && std::fabs(value) <= 3.0e38) {
            HPUTR1(mode, index, static_cast<float>(value));
            status = setter_status::HANDLED;
        } else if (storage == member_storage::INTEGER && std::fabs(value) < 2.0e9) {
            HPUTI1(mode, index, static_cast<int32_t>(std::trunc(value)));
            status = setter_status::HANDLED;
        }
    }
    finish_setter(status, result);
}

void FZSIPB(int32_t /*mode*/, int32_t /*index*/, int32_t /*storage*/, bool /*value*/, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSIPB");
    result = 0;
    finish_setter(setter_status::NO_SETTER, result);
}

void FZSIPA(int32_t /*mode*/, const PropertyRecord& /*record*/, int32_t array, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSIPA");
    result = 0;
    for (const std::string_view type : {"STRING", "INTEGER", "REAL", "BOOLEAN"}) {
        if (ConvertedArray(array, type).converted()) {
            finish_setter(setter_status::REFUSED, result);
            return;
        }
    }
    result = forms_object_error(property_message::NOT_CONVERTED);
}

}  // namespace krv
