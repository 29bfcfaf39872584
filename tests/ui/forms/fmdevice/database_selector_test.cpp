// The database selector filled on the sample project ABC, in a child with
// /DESIGN open, through the recording list routines: the path from the
// world down, the members with running numbers for unnamed ones, and the
// line selected by mode.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <span>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmdevice/database_selector.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv::testing {
namespace {

int32_t selector_gadget = 0;

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void fill_at(const char* name, int32_t mode) {
    std::array<int32_t, 2> element{};
    MDENCO(name, element);
    if (!go_to_reference(element)) {
        print(std::string("cannot reach ") + name);
        return;
    }
    const int32_t list = selector_gadget;
    KRVDBO(list, mode);
    const std::vector<int32_t> selected = list_selection(list);
    print(std::string(name) + " mode " + std::to_string(mode) + ": " + std::to_string(list_field_count(list)) +
          " lines, selected " + std::to_string(selected.empty() ? 0 : selected.front()));
    for (int32_t field = 1; field <= list_field_count(list); ++field) {
        // The return texts of elements are references, which the build numbers.
        const std::string value = list_return_text(list, field);
        print("  [" + list_display_text(list, field) + "] " + (value.rfind("=", 0) == 0 ? std::string("=ref") : value));
    }
}

int selector_checks() {
    print("--- checks");
    int32_t started = -1;
    FMINIT("KRVTEST", nullptr, started);
    int32_t form = 0;
    FDFFRM("SELTEST", form);
    selector_gadget = FDFGAD(form, "S", forms_kind::SELECTOR);
    FSGLTY(selector_gadget, kSingleChoice);
    // Attribute 0 cannot be read: every line takes the third marker.
    FSGSAT(selector_gadget, 0, 'Y', 'N', '?');
    fill_at("/E1", 2);
    fill_at("/Z1", 3);
    fill_at("/Z1", 1);
    // A type allowing more member types than the list holds gives its first
    // ones and writes nothing past the list.
    std::array<int32_t, 50> all{};
    const int32_t allowed = allowed_member_types(name_code("ZONE"), all);
    std::array<int32_t, 4> few{-7, -7, -7, -7};
    const int32_t kept = allowed_member_types(name_code("ZONE"), std::span(few).first(2));
    print("ZONE allows " + std::to_string(allowed) + ", " + std::to_string(kept) + " kept" +
          (few[0] == all[0] && few[1] == all[1] ? " in order" : " out of order") + ", then " +
          std::to_string(few[2]) + " " + std::to_string(few[3]));
    print("--- end");
    return 0;
}

class SelectorOnAbc : public ProjectCommands {};

TEST_F(SelectorOnAbc, PathsMembersAndSelections) {
    const Outcome outcome = check_on_design(selector_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t from = outcome.out.find("--- checks");
    ASSERT_NE(from, std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.substr(from),
              "--- checks\n"
              // The path only: the world's line returns "/*" and is selected.
              "/E1 mode 2: 4 lines, selected 1\n"
              "  [? WORL    /*] /*\n"
              "  [? SITE    /S1] =ref\n"
              "  [? ZONE    /Z1] =ref\n"
              "  [? EQUI  ->/E1] =ref\n"
              // The members only; the unnamed one by its running number.
              "/Z1 mode 3: 3 lines, selected 1\n"
              "  [? EQUI    /E1] =ref\n"
              "  [? EQUI    /E2] =ref\n"
              "  [? EQUI    1] =ref\n"
              // Both, the current element's line selected; a new listing counts from 1 again.
              "/Z1 mode 1: 6 lines, selected 3\n"
              "  [? WORL    /*] /*\n"
              "  [? SITE    /S1] =ref\n"
              "  [? ZONE  ->/Z1] =ref\n"
              "  [? EQUI    /E1] =ref\n"
              "  [? EQUI    /E2] =ref\n"
              "  [? EQUI    1] =ref\n"
              "ZONE allows 6, 2 kept in order, then -7 -7\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
