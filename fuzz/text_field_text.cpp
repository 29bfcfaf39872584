// Text typed into a text field, checked and stored as its code or type
// asks: the first byte picks the code (0 a typed REAL field), the next two
// the bounds, the rest is the text. Whatever the text, the check ends with
// a result and a stored text no longer than what was typed, and a dimension
// keeps none of its blanks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

using krv::fuzzing::require;

void ignore_store_error(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {}

int32_t set_up() {
    krv::fuzzing::discard_stream_output();
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    if (status != 0) return 0;
    krv::CISCIN();
    krv::FMINIT("KRVFUZZ", &ignore_store_error, status);
    if (status != 0) return 0;
    int32_t form = 0;
    krv::FFCREZ("FZ", form);
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const int32_t form = set_up();
    require(form != 0, "the message file and the forms store open");
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t code = input.byte() % 8;
    const auto lower = static_cast<float>(static_cast<int8_t>(input.byte()));
    const auto upper = lower + static_cast<float>(input.byte());
    const std::string text(input.rest().substr(0, 512));
    int32_t field = 0;
    krv::FDFTXT(form, "F", field);
    require(field != 0, "the field is made");
    krv::FSGFTY(field, code);
    if (code == krv::text_code::TYPED) krv::FSGFTS(field, "REAL");
    krv::FSGFRG(field, lower, upper);
    const int32_t result = krv::FZFITX(field, text, true);
    require(result >= 0, "a result is 0 or an error's token");
    const std::string stored = krv::forms_string(field, krv::gadget_string::VALUE);
    if (code != krv::text_code::TYPED) {
        require(stored.size() <= text.size(), "the stored text is no longer than the typed one");
    }
    if (code == krv::text_code::DISTANCE || code == krv::text_code::BORE) {
        require(stored.find(' ') == std::string::npos, "a dimension keeps no blanks");
    }
    krv::HDLTEL(field);
    return 0;
}
