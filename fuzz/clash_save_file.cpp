// A clash file is outside input: the bytes are the file's words, restored
// by CREST over a scratch design database that holds the sample's zone of
// boxes by name (/ZONEC, /EQC1 to /EQC6, /BC1 to /BC6). Whatever the words,
// the restore ends with a status of its table, leaves no kernel error, and
// leaves the store and the settings within what they hold: type lists of at
// most twenty, a template name of at most 120 characters, a report width
// that lines can be broken at, a last-check list of as many triples as it
// counts, and lists whose entries name elements of the model.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_report/clash_save_file.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::current_element;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 17;
using Ref = std::array<int32_t, 2>;

struct Model {
    bool ready = false;
};

const Model& model() {
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return m;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return m;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/SITEC");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/ZONEC");
        const Ref zone = current_element();
        for (int k = 1; k <= 6; ++k) {
            krv::DGOTO(zone);
            krv::fuzzing::make_named(krv::name_code("EQUI"), "/EQC" + std::to_string(k));
            krv::fuzzing::make_named(krv::name_code("BOX"), "/BC" + std::to_string(k));
        }
        krv::fuzzing::forget_error();
        krv::DCXINI();
        m.ready = krv::db_last_error() == 0;
        return m;
    }();
    return made;
}

bool known_status(int32_t status) { return status == 0 || status == 1 || status == 2 || (status >= 10 && status <= 20); }

bool exists(const Ref& element) {
    const bool found = krv::go_to_reference(element);
    krv::fuzzing::forget_error();
    return found;
}

void check_lists() {
    for (int32_t list = krv::kObstructionList; list <= krv::kCheckedExclusionList; ++list) {
        Ref element{};
        bool tube = false;
        bool end = false;
        for (krv::CLOOUT(list, true, element, tube, end); !end; krv::CLOOUT(list, false, element, tube, end)) {
            require(exists(element), "a restored list names elements of the model");
        }
    }
    Ref first{};
    Ref second{};
    bool first_tube = false;
    bool second_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    std::array<float, 3> position{};
    bool end = false;
    for (bool start = true;; start = false) {
        krv::CLROU2(start, first, first_tube, second, second_tube, code, number, position, end);
        if (end) break;
        require(exists(first) && exists(second), "a restored clash is between elements of the model");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const krv::fuzzing::ScratchDirectory scratch;
    if (!model().ready) return 0;
    krv::CLXINI();
    krv::CLOALL();
    krv::CLRNON();
    const std::string path =
        scratch.write("input.clash", std::string_view(reinterpret_cast<const char*>(data), size));
    int32_t file = 0;
    if (!krv::FHFIND(path, "OLD,READ", "SB", file)) return 0;
    int32_t status = -1;
    krv::CREST(file, status);
    krv::close_clash_file(file);
    require(known_status(status), "a status of the restore's table");
    require(krv::db_last_error() == 0, "no kernel error is left behind");

    const krv::ClashSettings& settings = krv::clash_settings();
    require(settings.ignoreWithinTypes.size() <= krv::kClashTypeListSize, "at most twenty ignored types");
    require(settings.significantTypes.size() <= krv::kClashTypeListSize, "at most twenty significant types");
    require(settings.lastCheck.ignoreWithinTypes.size() <= krv::kClashTypeListSize,
            "at most twenty ignored types in the last check");
    require(settings.reportTemplateName.size() <= krv::kTemplateNameWords, "a template name of at most 120");
    require(settings.reportWidth >= 20 && settings.reportWidth <= 200, "a report width lines can be broken at");
    require(settings.lastCheck.count >= 0 &&
                krv::clash_list_entries(settings.lastCheck.list, settings.lastCheck.count).size() ==
                    static_cast<std::size_t>(settings.lastCheck.count),
            "the last check's list holds as many triples as it counts");
    check_lists();
    krv::fuzzing::forget_error();
    return 0;
}
