// The data consistency checks over a branch and a hanger built from the
// input, on a small design database made once per process: positions,
// directions, bores, connection words, flow kinds and references (to
// members that exist or not) come from the input bytes, typed as model
// commands; then DATACHECK runs on them in report mode and in variable
// mode, and both are deleted again. Whatever the model held, the run ends,
// its error list stays within its lists and the current element is the
// module's again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks/consistency/error_list.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

constexpr int32_t kDbno = 1;
constexpr std::array<std::string_view, 8> kConnections{"OPEN", "BWD", "FBD", "CLOS", "NULL", "VENT", "DRAN", "XYZ"};
constexpr std::array<std::string_view, 5> kFlows{"NUL", "FORW", "BACK", "SIDE", "NUL"};
constexpr std::array<std::string_view, 6> kDirections{"E", "W", "N", "S", "U", "D"};
constexpr std::array<std::string_view, 5> kMembers{"ELBO", "FLAN", "VALV", "TEE", "ATTA"};
// What an end or a component may name: the branch, a member, the hanger,
// an element of another kind, or nothing there is.
constexpr std::array<std::string_view, 6> kTargets{"/FB", "/FM1", "/FM2", "/FH", "/Z1", "/NOSUCH"};

struct Model {
    int32_t master = 0;
    std::array<int32_t, 2> world{};
};

Model& model() {
    static Model record;
    return record;
}

bool set_up() {
    krv::fuzzing::discard_stream_output_once();
    if (!krv::fuzzing::new_small_model(kDbno, model().master, model().world)) return false;
    krv::CISCIN();
    krv::CISMOD(krv::KRVSYN, krv::KRVACT);
    krv::KRVPPG();
    krv::CATPPG();
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    constexpr std::string_view kOwners = "/Z1\nNEW PIPE /FP\n/Z1\nNEW REST /FR\n";
    krv::ZEKDO1(kOwners, static_cast<int32_t>(kOwners.size()));
    krv::db_clear_error();
    return true;
}

std::string position(FuzzInput& input) {
    return "E " + std::to_string(input.small(-3, 3) * 50) + " N " + std::to_string(input.small(-3, 3) * 50) + " U " +
           std::to_string(input.small(-3, 3) * 50);
}

template <std::size_t N>
std::string_view pick(FuzzInput& input, const std::array<std::string_view, N>& words) {
    return words[static_cast<std::size_t>(input.small(0, static_cast<int32_t>(N) - 1))];
}

std::string end_lines(FuzzInput& input, char end) {
    std::string text;
    text += std::string(1, end) + "POS " + position(input) + "\n";
    text += std::string(1, end) + "DIR " + std::string(pick(input, kDirections)) + "\n";
    text += std::string(1, end) + "BOR " + std::to_string(input.small(0, 8) * 10) + "\n";
    text += std::string(1, end) + "CON '" + std::string(pick(input, kConnections)) + "'\n";
    if (input.byte() % 2 == 0) text += std::string(1, end) + "REF " + std::string(pick(input, kTargets)) + "\n";
    return text;
}

std::string model_text(FuzzInput& input) {
    std::string text = "/FP\nNEW BRAN /FB\n";
    text += end_lines(input, 'H');
    text += end_lines(input, 'T');
    text += "FLOW " + std::string(pick(input, kFlows)) + "\n";
    const int32_t members = input.small(0, 3);
    for (int32_t i = 1; i <= members; ++i) {
        text += "/FB\nNEW " + std::string(pick(input, kMembers)) + " /FM" + std::to_string(i) + "\n";
        text += "POS " + position(input) + "\n";
        if (input.byte() % 2 == 0) text += "CREF " + std::string(pick(input, kTargets)) + "\n";
    }
    text += "/FR\nNEW HANG /FH\n";
    text += end_lines(input, 'H');
    text += end_lines(input, 'T');
    if (input.byte() % 2 == 0) text += "NEW ATTA /FA\nPOS " + position(input) + "\n";
    return text;
}

void run(std::string_view text) {
    const int32_t result = krv::ZEKDO1(text, static_cast<int32_t>(text.size()));
    require(result == 0 || result == 1, "the runner answers 0 or 1");
    krv::db_clear_error();
}

void check_lists() {
    const krv::DCERRL& list = krv::error_list();
    require(list.elemIndex >= 0 && list.elemIndex <= krv::kCheckMaxElements, "the element list holds a thousand");
    require(list.nextCode >= 1 && list.nextCode <= krv::kCheckMaxCodes + 1, "the code list holds ten thousand");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = set_up();
    require(ready, "the design database is made");
    FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    run(model_text(input));
    run("DATACHECK /FB /FH /FR\n");
    check_lists();
    run("DATACHECK /FB /FH REFERENCES !R CODES !C\n");
    check_lists();
    run("/FB\nDELETE BRAN\n/FH\nDELETE HANG\n");
    return 0;
}
