#pragma once
// A started forms store around each test: the command path at its start-up
// state (message texts, the macro engine), the forms initialisation with a
// handler that counts the store's errors (a test fails on any), and helpers
// that make bare forms and gadgets in the store as their definitions would.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "command_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmuserdat/user_data.h"

namespace krv::testing {

class FormsStoreTest : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        forms_store_end();
        store_errors() = 0;
        int32_t status = -1;
        FMINIT("KRVTEST", &count_store_error, status);
        ASSERT_EQ(status, 0);
        // The scratch area's errors too fail the test rather than end it.
        HPLGER(forms_record().scratch_area, &count_store_error);
    }
    void TearDown() override {
        EXPECT_EQ(store_errors(), 0) << "the forms store reported an error";
        forms_store_end();
        CommandLineTest::TearDown();
    }

    static int32_t& store_errors() {
        static int32_t count = 0;
        return count;
    }
    static void count_store_error(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {
        ++store_errors();
    }

    // A form as its definition leaves it before gadgets: element, dictionary,
    // user data.
    static int32_t define_form(std::string_view name) {
        int32_t form = 0;
        FFCREZ(name, form);
        int32_t dictionary = 0;
        FZAFDY(form, dictionary);
        FZADUD(form);
        return form;
    }

    // A gadget of the kind with its common words, the last child of parent
    // (the form when 0), entered in the form's dictionary. container is its
    // word 12 (the form when 0).
    static int32_t add_gadget(int32_t form, int32_t kind, std::string_view name, int32_t parent = 0,
                              int32_t container = 0) {
        int32_t gadget = 0;
        HCRTEL(FZMAIN(), 16, 7, gadget);
        HTYPEL(gadget, kind);
        HPUTS1(gadget, 1, name, narrow<int32_t>(name.size()));
        HPUTI1(gadget, 12, container != 0 ? container : form);
        HINSEL(gadget, parent != 0 ? parent : form, forms_tree::kLastChild);
        enter(form, name, dictionary_entry::GADGET, gadget);
        return gadget;
    }

    // Enters the name in the form's dictionary as an entry of the type.
    static void enter(int32_t form, std::string_view name, int32_t type, int32_t value) {
        const int32_t dictionary = HGETI1(form, 1);
        int32_t p = 0;
        ASSERT_FALSE(HCHIS1(dictionary, name, narrow<int32_t>(name.size()), p)) << name;
        const auto length = narrow<int32_t>(name.size());
        if (type == dictionary_entry::MENU) {
            FZADMB(dictionary, p, length, name, value);
        } else {
            FZADGB(dictionary, p, length, name, value);
        }
    }

    // The user data of a form, found in its dictionary as callers find it.
    static int32_t user_data_of(int32_t form) {
        bool found = false;
        int32_t p = 0;
        int32_t value = 0;
        FZFNDY(HGETI1(form, 1), narrow<int32_t>(kUserDataName.size()), kUserDataName, found, p, value);
        return found ? value : 0;
    }

    static std::string string_of(int32_t element, int32_t index) { return forms_string(element, index); }
};

}  // namespace krv::testing
