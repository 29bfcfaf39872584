// Binary save files of the forms as outside input: the bytes are restored by
// FRTBIN over a headless workstation in graphics mode on which one real form
// is defined and shown. A refused file must leave that form shown, with its
// value and every element of the forms area as they were; a file that
// restores has its windows rebuilt by FRECFM, and the real form's own save
// file then brings the forms back for the next input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/dictionary/attlib.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/headless_forms.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/graphics_kernel.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/file_manager.h"
#include "language/objects/system_objects.h"
#include "module/fatal_handler.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "platform/kandor/widgets.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/gadgets/forms_save_file.h"

namespace {

using krv::fuzzing::require;

// A form with a gadget of most kinds that keep widget links of their own.
constexpr std::string_view kRealForm =
    "SETUP FORM !!REAL DIALOG\n"
    "TITLE 'Real'\n"
    "TEXT .name 'Name' WIDTH 20 IS STRING\n"
    "TOGGLE .shade 'Shade'\n"
    "LIST .items 'Items' WIDTH 20 HEIGHT 3\n"
    "OPTION .choice 'Choice' WIDTH 10\n"
    "PARAGRAPH .hint TEXT 'Ready' WIDTH 30\n"
    "BUTTON .ok OK\n"
    "EXIT\n";

struct RealForm {
    int32_t form = 0;
    std::vector<std::pair<int32_t, int32_t>> shape;  // every forms element as (handle, type)
    std::string good_file;                           // the forms saved with the real form shown
};

std::vector<std::pair<int32_t, int32_t>> area_shape() {
    std::vector<std::pair<int32_t, int32_t>> shape;
    int32_t element = 0;
    while (krv::HSCNAR(krv::FZMAIN(), element)) shape.emplace_back(element, krv::HQTYPE(element));
    return shape;
}

std::string name_value(int32_t form) {
    bool found = false;
    int32_t gadget = 0;
    krv::FSHGAD(form, "NAME", found, gadget);
    return found ? std::string(krv::trim_right(krv::forms_string(gadget, krv::gadget_string::VALUE))) : "";
}

// FRTBIN's status on the file, the windows rebuilt when it restored.
int32_t restore(const std::string& file) {
    int32_t token = 0;
    if (!krv::FHFIND(file, "OLD,READ", "SB", token)) return -1;
    bool build_window = false;
    int32_t status = -1;
    krv::FRTBIN(token, build_window, status);
    krv::FHLOSE(token, "KEEP");
    if (status == 0) {
        int32_t error = 0;
        krv::FRECFM(build_window, error);
    }
    return status;
}

void require_real_form(const RealForm& real) {
    require(krv::is_form_on_screen(real.form), "the real form is still shown");
    require(krv::forms_word(real.form, krv::form_word::WINDOW) != 0, "the real form keeps its window");
    require(name_value(real.form) == "real", "the real form keeps its value");
    require(area_shape() == real.shape, "the forms area keeps every element");
}

RealForm start_forms(const krv::fuzzing::ScratchDirectory& scratch) {
    krv::HINIT(&krv::fuzzing::ignore_area_error);
    require(krv::fuzzing::start_headless_forms(scratch.file("")), "the engine has a scope");
    scratch.write("real.zekfrm", kRealForm);
    krv::zek_file_manager().reloadIndex();
    RealForm real;
    real.form = krv::FLDFRM("REAL");
    require(real.form != 0, "the real form is defined");
    require(krv::FDSCOR(real.form) == 0, "the real form is shown");
    krv::ZEKDO1("!!REAL.name.val = 'real'", 24);
    krv::VFUPDA();
    real.good_file = scratch.file("good.bin");
    int32_t token = 0;
    require(krv::FHFIND(real.good_file, "NEW,WRITE", "SB", token), "the save file opens");
    krv::FSVBIN(token);
    krv::FHLOSE(token, "KEEP");
    real.shape = area_shape();
    require_real_form(real);
    return real;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const krv::fuzzing::ScratchDirectory scratch;
    static RealForm real = start_forms(scratch);
    const std::string file = scratch.write("input.bin", {reinterpret_cast<const char*>(data), size});
    if (restore(file) != 0) {
        require_real_form(real);
        return 0;
    }
    // The restored forms are walked as a user's next command would find them.
    int32_t index = 0;
    bool more = false;
    int32_t form = 0;
    for (krv::FZNXFM(index, more, form); more; krv::FZNXFM(index, more, form)) {
        int32_t gadget = 0;
        while (krv::is_form_element(form) && krv::FZNXGD(form, 0, gadget) != 0) (void)krv::FQUNAM(gadget);
    }
    require(restore(real.good_file) == 0, "the real form's own file restores");
    // Rebuilding may make elements again (an option's cycle items) in other slots.
    real.shape = area_shape();
    require_real_form(real);
    return 0;
}
