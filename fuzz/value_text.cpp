// Texts turned into plant values of the macro language by their text
// constructors, and numbers with units read against a FORMAT, on a small
// design database made once per process: the input's first byte chooses the
// constructor, the rest is the text. Every failure is an ERROR object, every
// success a value of the type, and the CONVERT stack is as deep afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_variables.h"
#include "language/objects/system_objects.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::require;

constexpr int32_t kDbno = 1;

struct Model {
    int32_t master = 0;
    std::array<int32_t, 2> world{};
};

Model& model() {
    static Model record;
    return record;
}

// The kernel, the files, a site with a zone and two pieces of equipment, and
// the macro language with the plant value types.
bool set_up() {
    if (!krv::fuzzing::new_small_model(kDbno, model().master, model().world)) return false;
    krv::CISCIN();
    krv::CISMOD(krv::KRVSYN, krv::KRVACT);
    krv::PXINIT();
    krv::install_plant_value_services();
    krv::CXINI();
    return true;
}

std::string type_of(int32_t token) {
    std::array<char, 64> field{};
    field.fill(' ');
    krv::ZEKGTY(token, field);
    std::string type(field.data(), field.size());
    return type.substr(0, type.find_last_not_of(' ') + 1);
}

struct Constructor {
    krv::CxMethod* routine;
    std::string_view type;
};

constexpr std::array<Constructor, 5> kConstructors{{{krv::CXPOS, "POSITION"},
                                                    {krv::CXDIR, "DIRECTION"},
                                                    {krv::CXORI, "ORIENTATION"},
                                                    {krv::CXBORE, "BORE"},
                                                    {krv::CXDBRF, "DBREF"}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the design database and the value types are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    const Constructor& constructor = kConstructors[input.byte() % kConstructors.size()];
    const std::string_view rest = input.rest();
    const std::vector<int32_t> codes(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                                          rest.size(), 256)));
    const int32_t text = krv::ZEKCV(" ", 1, "STRING", 6, false);
    krv::ZEKSSV(text, codes, static_cast<int32_t>(codes.size()));
    // A marker under the conversion: it is on top again afterwards.
    const int32_t marker = krv::ZEKCV(" ", 1, "REAL", 4, false);
    krv::ZEKPSH("CONVERT", marker);
    const std::array<int32_t, 1> call{text};
    int32_t count = 1;
    int32_t error = 0;
    const int32_t value = constructor.routine(call, count, error);
    const std::string type = type_of(value);
    require(type == constructor.type || type == "ERROR", "a value of the type or an ERROR object");
    require(krv::ZEKPOP("CONVERT") == marker, "the CONVERT stack is as deep as before");
    krv::ZEKDVT(value);
    krv::ZEKDVT(text);
    krv::ZEKDVT(marker);
    return 0;
}
