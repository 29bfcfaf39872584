#pragma once
// Forms defined as the definition commands leave them, over a started
// workstation, with global numbers that callbacks set and the level-3 trace
// lines of the channel "DEBUG".
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms_layout_fixture.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/macro/engine/run_state.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_words.h"

namespace krv::testing {

class ShownFormsTest : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        collect(kDebugStream, debug_);
        // Callbacks run as the module's command lines.
        CISMOD(KRVSYN, KRVACT);
        ASSERT_TRUE(zek_need_scope());
    }
    void TearDown() override {
        MTRSFL(kDebugListingFlag, 0);
        FormsLayoutTest::TearDown();
        for (const std::string_view name : kNumbers) {
            if (const int32_t token = ZEKGTK(name, narrow<int32_t>(name.size()), true)) ZEKDVT(token);
        }
        reported_lines();
    }

    // A finished form of the name with its callbacks (kind, text).
    static int32_t make_form(std::string_view name,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> callbacks = {}) {
        int32_t form = 0;
        FDFFRM(name, form);
        for (const auto& [kind, text] : callbacks) FSFCBK(form, kind, text);
        int32_t result = -1;
        FFIFRM(form, result);
        return form;
    }

    // A global number as the callbacks left it (-1 when unset).
    static double number(std::string_view name) {
        double value = -1.0;
        const int32_t token = ZEKGTK(name, narrow<int32_t>(name.size()), true);
        if (token == 0 || !ZEKGRV(token, value)) return -1.0;
        return value;
    }
    static void run(std::string_view line) { ZEKDO1(line, narrow<int32_t>(line.size())); }

    static void trace_everything() { MTRSFL(kDebugListingFlag, 3); }
    std::vector<std::string> debug_lines() { return std::exchange(debug_.lines, {}); }

    // The globals the tests' callbacks set.
    static constexpr std::array<std::string_view, 3> kNumbers{"ORDER", "N", "RAN"};

    RegisteredCollector debug_;
};

}  // namespace krv::testing
