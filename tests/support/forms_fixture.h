#pragma once
// A started forms store around each test: the command path at its start-up
// state (message texts, the macro engine), the forms initialisation with a
// handler that counts the store's errors (a test fails on any), and helpers
// that make bare forms and gadgets in the store as their definitions would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "command_trace.h"
#include "graphics/kernel/graphics_kernel.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "support/temp_dir.h"
#include "module/fatal_handler.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/gadgets/forms_objects.h"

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

    // The forms object kinds, a fresh toolkit, the kernel opened as the
    // module opens it and the workstation started with the mode word; and
    // their end.
    static void start_forms_workstation(int32_t mode_word) {
        FVSINI();
        kandor::kandor_reset();
        GKINIT("ESC 38", GKERRS);
        int32_t status = -1;
        FWSBEG(0, 0, mode_word, status);
        ASSERT_EQ(status, 0);
    }
    static void end_forms_workstation() {
        FWSEND();
        kandor::kandor_reset();
    }
};

// The forms store with the workstation started headless on a screen of the
// test's choosing (1280 x 1024 unless start_workstation is called again):
// the toolkit, its colour table and the kernel workstation, measured; and
// probes of a window drawn to a PNG file and read back.
class WorkstationTest : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        start_workstation(kandor::kDefaultScreenWidth, kandor::kDefaultScreenHeight);
    }
    void TearDown() override {
        FWSEND();
        // A start that failed half-way leaves the kernel open.
        if (kernel_state().committed_state != kKernelClosed) GFINIS();
        kandor::kandor_reset();
        EXPECT_EQ(kernel_errors(), 0) << "the graphics kernel reported an error";
        FormsStoreTest::TearDown();
    }

    // Starts (again) on a screen of width x height: a started workstation is
    // measured again, else the toolkit, colour table and kernel are started.
    void start_workstation(int32_t width, int32_t height) {
        kandor::kandor_set_screen(width, height);
        if (workstation_record().started) {
            FWSQGN();
            return;
        }
        kernel_errors() = 0;
        GOPEN("", &count_kernel_error);
        int32_t status = -1;
        FWSBEG(0, 0, 0, status);
        ASSERT_EQ(status, 0);
    }

    static int32_t& kernel_errors() {
        static int32_t count = 0;
        return count;
    }
    static void count_kernel_error(std::span<const char> /*names*/, int32_t /*width*/, int32_t /*index*/,
                                   int32_t /*count*/, std::span<const int32_t> /*pairs*/) {
        ++kernel_errors();
    }

    // The window as kandor_write_png draws it, read back from its file.
    gdi::Raster window_picture(int32_t window) {
        const std::string path = pictures_.file("window.png");
        gdi::Raster picture;
        EXPECT_TRUE(kandor::kandor_write_png(window, path)) << "window " << window;
        EXPECT_TRUE(kandor::kandor_read_png(path, picture));
        return picture;
    }

    // The colour of a table entry as drawn.
    static gdi::Colour entry_colour(int32_t entry) {
        float red = 0.0F;
        float green = 0.0F;
        float blue = 0.0F;
        kandor::CT_get_actual_rgb(entry, red, green, blue);
        const auto channel = [](float f) { return static_cast<gdi::Colour>(std::lround(255.0F * f)); };
        return channel(red) | channel(green) << 8 | channel(blue) << 16;
    }

    // The smallest box holding every pixel of the colour (width 0 for none).
    static gdi::Rect box_of_colour(const gdi::Raster& picture, gdi::Colour colour) {
        gdi::Rect box{picture.width, picture.height, -1, -1};
        for (int32_t y = 0; y < picture.height; ++y) {
            for (int32_t x = 0; x < picture.width; ++x) {
                if (picture.pixel(x, y) != colour) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        if (box.right < 0) return {};
        return box;
    }

    static constexpr gdi::Colour kBlackPixel = 0x000000;
    static constexpr gdi::Colour kGreyPixel = 0x808080;
    static constexpr gdi::Colour kWhitePixel = 0xFFFFFF;

    TempDir pictures_;
};

}  // namespace krv::testing
