// Expressions from outside: command text compiled from one of the expression
// graphs (a query line from the QUERY graph, or an attribute line set on the
// box) through the real scanner, graph interpreter and compile actions,
// the stream taken and evaluated by every entry, and raw words handed to the
// interpreter as a stored stream, on a small design database made once per
// process. Whatever the input, nothing is read or written outside the stream
// or the stacks, the stacks keep their capacities and every entry leaves no
// evaluation error behind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodact/assignment_action.h"
#include "database/changes/dbscroutines/work_notifications.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/files/db_module_table.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "grammar_view.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/position_actions.h"
#include "language/values/position_operands.h"
#include "language/macro/command_engine.h"
#include "module/krvact/command_dispatch.h"
#include "module/krvmain/module_registration.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::require;

constexpr int32_t kDbno = 1;
constexpr std::array<std::string_view, 11> kGraphs{"EXPRG", "EXPRT", "EXPRL", "EXPZL", "EXPRR",
                                                   "EXPRZ", "EXDESP", "UVAL",  "DOPE",  "QUERY", "SETAT"};

// The main grammar compiled here, so that a line can start at an expression
// graph; its graphs are numbered as the module's, whose dispatcher runs the
// steps.
std::unique_ptr<krv_tools::graphc::GrammarView>& grammar() {
    static std::unique_ptr<krv_tools::graphc::GrammarView> view;
    return view;
}

void syntax() { krv::CIGRAF(grammar()->tables()); }

bool load_grammar() {
    std::ifstream in(KRV_MAIN_GRAMMAR, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        grammar() = std::make_unique<krv_tools::graphc::GrammarView>(text.str(), "main.grm");
    } catch (const krv_tools::graphc::GrammarError&) {
        return false;
    }
    return true;
}

struct Model {
    int32_t master = 0;
    std::array<int32_t, 2> box{};
};

Model& model() {
    static Model record;
    return record;
}

void make(int32_t type, std::string_view name) { krv::fuzzing::make_named(type, name); }

// The kernel and a database of a zone with a piece of equipment and a box.
bool set_up() {
    if (!krv::fuzzing::new_design_database(kDbno, model().master)) return false;
    krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"));
    make(krv::name_code("SITE"), "/S1");
    make(krv::name_code("ZONE"), "/Z1");
    make(krv::name_code("EQUI"), "/E1");
    make(krv::name_code("BOX"), "/B1");
    krv::db_put_real(krv::name_code("XLEN"), 300.0f);
    krv::db_put_real(krv::name_code("YLEN"), 200.0f);
    krv::db_get_reference(krv::kDbSettingReference, model().box);
    if (krv::db_last_error() != 0) return false;
    krv::EXINI();
    krv::CISCIN();
    krv::CISMOD(syntax, krv::KRVACT);
    // The module's routine for an abandoned command, in the module's plugs
    // as its start-up installs it: a command given up half way through an
    // expression leaves no half stream for the next to take.
    krv::set_current_module(krv::kModuleCode);
    krv::STPLUG(krv::kAbandonedActionPlug, krv::plug_value(&krv::VKRVLA));
    bool plugged = false;
    krv::PlugValue routine{};
    krv::GTPLUG(krv::kAbandonedActionPlug, plugged, routine);
    return plugged && load_grammar();
}

// The suspended levels of the query buffer.
int32_t query_levels() {
    const int32_t stack = krv::query_buffer_record().level_stack;
    return stack == 0 ? 0 : krv::HQLNIR(stack);
}

void require_stacks_sound() {
    const krv::EvaluationStacksRecord& s = krv::evaluation_stacks();
    require(s.error == 0, "no evaluation error is left behind");
    require(s.values >= 0 && s.values <= krv::kStackValues, "the values keep their limit");
    require(s.positions.count <= krv::kPositionEntries && s.references.count <= krv::kReferenceEntries,
            "positions and references keep their limits");
    require(s.real_arrays.count <= krv::kArrayEntries && s.integer_arrays.count <= krv::kArrayEntries &&
                s.logical_arrays.count <= krv::kArrayEntries,
            "arrays keep their limits");
}

// Every entry over the stream, each with the room it asks for; what an
// entry hands out is the caller's, and goes.
void evaluate(std::span<const int32_t> code) {
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = 0;
    krv::EXEVRE(code, false, value, unit, status);
    require_stacks_sound();
    int32_t logical = 0;
    krv::EXEVLG(code, true, logical, status);
    require_stacks_sound();
    std::array<int32_t, 8> text{};
    int32_t length = 0;
    krv::EXEVTX(code, false, text, length, status);
    require(length >= 0 && length <= static_cast<int32_t>(text.size()), "a text fits its room");
    std::array<char, 12> bytes{};
    krv::EXEVST(code, false, bytes, length, status);
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    krv::EXEVF(code, false, reference, type, status);
    std::array<float, 3> position{};
    krv::EXEVPE(code, false, position, status);
    std::array<float, 4> reals{};
    int32_t count = 0;
    krv::EXEVRA(code, false, reals, count, unit, status);
    require(count >= 0 && count <= static_cast<int32_t>(reals.size()), "an array fits its room");
    std::array<int32_t, 4> integers{};
    krv::EXEVIA(code, false, integers, count, status);
    krv::EXEVLA(code, false, integers, count, status);
    require(count >= 0 && count <= static_cast<int32_t>(integers.size()), "an array fits its room");
    int32_t list = 0;
    krv::EXEVFA(code, false, list, count, status);
    if (list != 0) {
        require(krv::HQEXST(list), "a list handed out is an element");
        krv::HDLTEL(list);
    }
    require_stacks_sound();
    krv::EXFAST(model().box, krv::name_code("BOX"), code, value, status);
    std::array<int32_t, 4> attributes{};
    std::array<int32_t, 8> references{};
    std::array<int32_t, 4> types{};
    bool simple = false;
    krv::EXATST(attributes, references, types, count, simple);
    require(count >= 0 && count <= 4, "the operands read fit their room");
}

// A position stream evaluated in the box's frame, as a value and as a
// displacement.
void evaluate_position(std::span<const int32_t> stream) {
    int32_t kind = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
    krv::DOEVST(stream, model().box, krv::name_code("BOX"), kind, value, flags, status);
    krv::DOEREL(stream, model().box, krv::name_code("BOX"), value, status);
    std::array<char, 1000> text{};
    int32_t length = -1;
    krv::DORTXT(stream, 1 + static_cast<int32_t>(stream.size() % 2), text, length, status);
    require(length >= 0 && length <= static_cast<int32_t>(text.size()), "a position's text fits its room");
    int32_t depth = -1;
    krv::EXPNGT(1, depth);
    require(depth == 0, "every evaluation lowers the nesting count again");
    require_stacks_sound();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the design database and the grammar are made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(model().box);
    krv::EXINIE();
    const uint8_t mode = input.byte();
    if (mode % 2 == 0) {
        require(grammar()->start_at(kGraphs[mode / 2 % kGraphs.size()]), "the graph has a body");
        const std::string_view text = input.rest();
        const int32_t levels = query_levels();
        const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
        require(result == 0 || result == 1, "the runner answers 0 or 1");
        require(query_levels() == levels, "a query, answered or abandoned, leaves no level of the query buffer behind");
        const krv::AssignmentRecord& assigned = krv::assignment_command();
        require(assigned.filled >= 0 && assigned.filled <= krv::AssignmentRecord::kRoom &&
                    assigned.count >= 0 && assigned.count <= krv::AssignmentRecord::kRoom,
                "an assignment keeps its values within their room");
        std::array<int32_t, krv::kCodeStreamWords> code{};
        int32_t type = 0;
        int32_t status = 0;
        std::array<int32_t, krv::kPositionStreamWords> stream{};
        int32_t kind = 0;
        krv::DOGTST(stream, kind, status);
        if (status == 0) {
            require(stream[0] >= 3 && stream[0] <= krv::kPositionStreamWords && stream[1] == 5,
                    "a position stream holds its length and kind");
            krv::db_go_to_element(model().box);
            evaluate_position(std::span<const int32_t>(stream).first(static_cast<std::size_t>(stream[0])));
        }
        krv::EXGTST(code, type, status);
        if (status == 0) {
            require(code[0] >= 2 && code[0] <= krv::kCodeStreamWords && code[1] == 1, "a stream holds its length");
            krv::db_go_to_element(model().box);
            evaluate(std::span<const int32_t>(code).first(static_cast<std::size_t>(code[0])));
        }
    } else {
        // Raw words: a stream as a damaged rule or another program may hold it.
        std::vector<int32_t> words;
        while (!input.empty() && words.size() < 1200) words.push_back(input.word());
        evaluate(words);
        evaluate_position(words);
        std::array<int32_t, 2> old_codes{krv::name_code("XLEN"), krv::name_code("YLEN")};
        std::array<int32_t, 2> new_codes{krv::name_code("YLEN"), krv::name_code("XLEN")};
        bool changed = false;
        bool stopped = false;
        krv::EXUPGR(words, old_codes, new_codes, 2, changed, stopped);
    }
    krv::MLAINI();
    return 0;
}
