#pragma once
// The forms store over a started workstation on a 1280 x 1024 screen, the
// forms object kinds defined, and probes of a form's window drawn to PNG.
#include <filesystem>
#include <string>

#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/widgets.h"
#include "support/forms_fixture.h"
#include "support/temp_dir.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {

class FormsLayoutTest : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        start_forms_workstation(0);
    }
    void TearDown() override {
        end_forms_workstation();
        FormsStoreTest::TearDown();
    }

    // A gadget of the kind with its tag, placed automatically.
    static int32_t place(int32_t form, int32_t kind, std::string_view name, std::string_view tag) {
        const int32_t gadget = FDFGAD(form, name, kind);
        if (gadget == 0) return 0;
        FSGTTL(gadget, tag);
        FSGPSN(gadget, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(gadget);
        return gadget;
    }

    // The form's window drawn and read back.
    gdi::Raster drawn(int32_t form) const {
        const std::string path = (dir_.path() / "form.png").string();
        EXPECT_TRUE(kandor::kandor_write_png(forms_word(form, 11), path));
        gdi::Raster raster;
        EXPECT_TRUE(kandor::kandor_read_png(path, raster));
        return raster;
    }
    static gdi::Colour rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }

    TempDir dir_;
};

}  // namespace krv::testing
