/*
 * Builds a list on a fresh form, fills it and reads it back as plain vectors and strings that
 * tests can compare. The handles form_ and list_ are the shared state: define sets both, so it
 * comes before add, show and the readers, and a second define turns them all to the new list. The
 * list has no widget to look at until the form is shown, so tests usually call define, add and
 * show in that order. The static helpers build scratch arrays or split error tokens and don't
 * touch the list.
 */
#pragma once
// Lists defined on a form over the started workstation, filled through the
// routines a macro or command would call, and read back as fields,
// selection and widget lines.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/macro_errors.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/widgets.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {

class ListTest : public ShownFormsTest {
protected:
    // Tests fill this with designated initializers, which must follow the order of the members, so
    // a new member goes where existing callers still compile.
    struct ListSpec {
        int32_t type = kSingleChoice;
        int32_t width = 20;
        int32_t height = 4;
        bool zero_selection = false;
        bool columns = false;
        std::string_view callback = {};
    };
    // The form (F unless named) with the list L, not shown.
    int32_t define(const ListSpec& spec, std::string_view form = "F") {
        FDFFRM(form, form_);
        list_ = FDFGAD(form_, "L", forms_kind::LIST);
        FSGLTY(list_, spec.type);
        FSGLSZ(list_, spec.width, spec.height);
        if (spec.zero_selection) FSGLZS(list_);
        if (spec.columns) FSGLMC(list_);
        if (!spec.callback.empty()) FSGCBK(list_, spec.callback);
        FSGPSN(list_, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(list_);
        int32_t result = -1;
        FFIFRM(form_, result);
        return list_;
    }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void show() {
        ASSERT_EQ(FCHFDS(form_, show_mode::kPlain, 0, 0), 0);
        ASSERT_EQ(FZSHOW(), 0);
    }
    void add(std::initializer_list<std::string_view> displays) {
        for (const std::string_view display : displays) {
            int32_t result = -1;
            // The "r" in front keeps return text and display text apart: "a" returns "ra", so a
            // check can tell which one it got.
            FZSGLV(list_, list_mode::ADD, display, "r" + std::string(display), result);
            ASSERT_EQ(result, 0);
        }
    }
    // A scratch element of texts (strings) or numbers (words).
    static int32_t texts(std::initializer_list<std::string_view> values) {
        int32_t element = 0;
        FCRTMP(0, 0, element);
        // Index 0 appends, so the texts keep the order given and are read back from 1.
        for (const std::string_view v : values) HPUTS1(element, 0, v, static_cast<int32_t>(v.size()));
        return element;
    }
    static int32_t numbers(std::initializer_list<int32_t> values) {
        int32_t element = 0;
        FCRTMP(0, 0, element);
        // Writes one past the words held so far, so each number lengthens the array by one.
        for (const int32_t v : values) HPUTI1(element, HQLNIR(element) + 1, v);
        return element;
    }
    std::vector<std::string> displays() const {
        std::vector<std::string> all;
        for (int32_t f = 1; f <= list_field_count(list_); ++f) all.push_back(list_display_text(list_, f));
        return all;
    }
    std::string value() const { return forms_string(list_, gadget_string::VALUE); }
    int32_t widget() const { return forms_word(list_, gadget_word::WIDGET); }
    static std::pair<int32_t, int32_t> error_pair(int32_t token) {
        // Splits an error token into its module and message number, such as 61 and 680.
        std::pair<int32_t, int32_t> pair{};
        ZEKQER(token, pair.first, pair.second);
        return pair;
    }

    int32_t form_ = 0;
    int32_t list_ = 0;
};

}  // namespace krv::testing
