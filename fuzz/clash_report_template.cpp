// Report template lines of any bytes parsed into a template, then one clash
// written through what was parsed, on a small design model: a faulty line
// leaves nothing of itself in the template, a good template holds only text
// segments within their size, keys 1 to 8 and line ends, and writing it
// never fails.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_report/report_templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"

namespace {

using krv::fuzzing::require;

constexpr int32_t kDbno = 1;

// The scratch zone, with the clash facility started once.
const krv::fuzzing::ScratchZone& model() {
    static const bool started = [] {
        if (!krv::fuzzing::scratch_zone(kDbno).ready) return false;
        krv::DCXINI();
        return true;
    }();
    require(started, "the design database and the clash facility are made");
    return krv::fuzzing::scratch_zone(kDbno);
}

// The template's words must be what the parser may store.
void check_words(int32_t element) {
    const int32_t words = krv::HQLNIR(element);
    for (int32_t at = 1; at <= words;) {
        const int32_t word = krv::HGETI1(element, at++);
        if (word == krv::kTemplateTextSegment) {
            require(at <= words, "a text segment has its count");
            const int32_t count = krv::HGETI1(element, at++);
            require(count >= 1 && count <= krv::kTemplateLineRoom && at + count - 1 <= words,
                    "a text segment holds 1 to 120 characters");
            at += count;
        } else {
            require(word == krv::kTemplateLineEnd || (word >= 1 && word <= 8), "a word is a key or a line end");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::array<int32_t, 2> zone = model().zone;
    krv::fuzzing::FuzzInput input(data, size);
    krv::db_clear_error();
    int32_t element = 0;
    krv::HCRTEL(krv::clash_area(), 0, 0, element);
    bool no_key_yet = true;
    bool faulty = false;
    std::string_view rest = input.rest();
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const int32_t before = krv::HQLNIR(element);
        int32_t error = -1;
        krv::CRCLMT(line, element, no_key_yet, error);
        require(error == 0 || error == 57 || error == 58 || error == 59, "a line's fault is 57, 58 or 59");
        require(error != 57 || krv::HQLNIR(element) == before, "a long line stores nothing");
        faulty = faulty || error != 0;
    }
    if (!faulty) {
        check_words(element);
        krv::ClashSettings& settings = krv::clash_settings();
        settings.reportTemplate = element;
        krv::db_go_to_element(zone);
        const std::array<float, 3> at{1.0F, -2.0F, 3.0F};
        krv::OCPUSH();
        krv::OCSEL("REPORT");
        krv::CRMACR(7, 1, 3, zone, false, zone, true, at);
        krv::OCFLSH();
        krv::OCPOP();
        settings.reportTemplate = 0;
    }
    krv::HDLTEL(element);
    krv::db_clear_error();
    return 0;
}
