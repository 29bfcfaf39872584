// The consistency checker's option commands and their queries through the
// module's real command path, on a small design database made once per
// process: each input line is LENCHECK, ECCENTRICITY, CATCHECK or the query
// of one of them (chosen by the line's first byte) followed by the line's
// text. Whatever the lines held, the options stay within their tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks/consistency/consistency_options.h"
#include "checks/consistency/option_state.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/macro/command_engine.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::require;

constexpr int32_t kDbno = 1;
constexpr std::array<std::string_view, 6> kCommands{"LENCHECK ", "ECCENTRICITY ", "CATCHECK ",
                                                    "Q LENCHECK ", "Q ECCENTRICITY ", "Q CATCHECK "};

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
    krv::OPTDEF();
    krv::CATDEF();
    return true;
}

void check_options() {
    const krv::DCOPTS& options = krv::check_options();
    require(options.lenCount >= 0 && options.lenCount <= krv::kLengthRangeTypes, "the length table holds ten");
    const auto count = static_cast<std::size_t>(options.lenCount);
    require(std::is_sorted(options.lenTypes.begin(), options.lenTypes.begin() + count), "types stay ascending");
    for (std::size_t i = 0; i < count; ++i) {
        require(!(options.lenMin[i] > options.lenMax[i]) && !(options.lenMin[i] < 0.0F), "a range is positive, low to high");
    }
    require(!(options.eccAngleTol < 0.0F) && !(options.eccAngleTol > 3.1416F), "the angle lies within 0 to 180 degrees");
    require(!(options.eccDistTol < 0.0F), "the distance is positive");
    const krv::CheckOptionPositions& kept = krv::check_option_positions();
    require(kept.nextBore >= 1 && kept.nextBore <= krv::kCheckedBores + 1, "the bore list holds a hundred");
    require(kept.nextKey >= 1 && kept.nextKey <= krv::kSymbolKeys + 1, "the key list holds a hundred");
    for (const krv::SymbolKeyRecord& record : krv::catalogue_check_options().skeyList) {
        require(record.length >= 0 && record.length <= krv::kSymbolKeyLength, "a key has four characters");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The lines reach commands that write files they name (a log, a report).
    const krv::fuzzing::InScratchFolder folder;
    static const bool ready = set_up();
    require(ready, "the design database is made");
    krv::fuzzing::FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(model().world);
    krv::NEWCE2(model().world, krv::name_code("WORL"));
    while (!input.empty()) {
        const std::string_view command = kCommands[static_cast<std::size_t>(input.small(0, 5))];
        const std::string line = std::string(command) + std::string(input.text_until('\n'));
        const int32_t result = krv::ZEKDO1(line, static_cast<int32_t>(line.size()));
        require(result == 0 || result == 1, "the runner answers 0 or 1");
        check_options();
    }
    return 0;
}
