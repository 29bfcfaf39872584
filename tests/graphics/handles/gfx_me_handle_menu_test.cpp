// The model editor's handle menu by the part picked: its entries in order
// with the numbered commands they run, the greying of an immovable
// selection and the parts that offer only cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/toolkit_state.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

// A command that only knows its number.
class NumberedCommand : public Command {
public:
    // A command is told apart by number alone: entries() turns it back into text and the tests
    // compare those texts, so execute() has nothing to do.
    explicit NumberedCommand(int32_t number) : number_(number) {}
    void execute(int32_t /*event_code*/) override {}
    int32_t number() const { return number_; }

private:
    int32_t number_;
};

// The fixture owns one frame of reference and one popup. A test picks a part with pickPart(), has
// the frame fill the popup through makeHandleMenu(), and reads the result back as text with
// entries().
class HandleMenuTest : public HandleTest {
protected:
    void SetUp() override {
        HandleTest::SetUp();
        view_object_->setShaded(true);
        // The model editor's commands are registered with its manager; here
        // each number stands for itself.
        for (const int32_t n : {67,  74,  87,  94,  106, 113, 125, 129, 130, 134, 135, 139, 140, 142, 143, 158,
                                165, 166, 168, 169, 170, 171, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182,
                                183, 184, 190, 223, 230, 242, 249, 261, 268, 279, 282, 283, 286, 287, 290, 291,
                                292, 293, 294, 296, 303, 307, 311, 315, 319, 323, 327, 328, 329, 330, 331, 332,
                                333, 334, 335, 336, 337, 338}) {
            // The table is one shared instance, so commands added by an earlier test may still be
            // in it. A number that already has its NumberedCommand is left alone. One held by
            // another kind of command counts as not registered, so add() is called for it too.
            if (!registered(n)) GFX_CommandTable::instance().add(n, std::make_unique<NumberedCommand>(n));
        }
        // Made once the library is up: its handle's segments go there.
        owned_ = std::make_unique<GFX_ME_FrameOfRef>(kNumber);
        owned_->createHandle(D3_Transform());
        popup.init(this);
    }
    void TearDown() override {
        // The feature manager outlives the test, so the current feature is dropped here. The frame
        // goes next, while the library its handle draws into is still up, and the base fixture
        // comes last, the reverse of SetUp().
        GFX_FeatureManager::instance().setCurrent(nullptr);
        owned_.reset();
        HandleTest::TearDown();
    }
    // False both for a number that has no command and for one whose command is of another class,
    // as a dynamic_cast of null gives null too.
    static bool registered(int32_t n) {
        return dynamic_cast<NumberedCommand*>(GFX_CommandTable::instance().find(n)) != nullptr;
    }
    // A part of the mode under the view's centre, picked: the tripod's own
    // parts, which all meet there, make way for it.
    void pickPart(const GFX_Movemode& mode) {
        GFX_ME_Handle& handle = frame().meHandle();
        // The loop counts on the singletons' ids being consecutive, from NoMove at 1 to YAboutZ at
        // 23. It removes the wanted part as well, which is why that part is defined again
        // afterwards.
        for (int32_t id = GFX_Movemode::NoMove().id(); id <= GFX_Movemode::YAboutZ().id(); ++id) {
            handle.deleteGeometryPart(id);
        }
        // The box has to follow the definition of the part, so that it is drawn there and the pick
        // answers this mode's id.
        handle.defineGeometryPart(mode.id());
        gfx_define_box({-10, -10, -10}, {10, 10, 10}, 1);
        render();
        frame().pickMoveMode(200, 200, view_object_);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(handle.getMoveMode(), mode);
        // The picked mode outlasts its part: the menus are made after this deletion and still get
        // that mode's entries.
        handle.deleteGeometryPart(mode.id());
    }
    // Each entry as its command's number, "-" a separator, ">" a pull-right;
    // a greyed one is marked with "x".
    static std::vector<std::string> entries(int32_t menu) {
        std::vector<std::string> out;
        // A menu that does not exist reads as an empty list, so the comparison in the test fails
        // with a message instead of following a null pointer.
        if (kandor::find_widget(menu) == nullptr) return out;
        for (const int32_t child : kandor::find_widget(menu)->children) {
            const kandor::Widget& w = *kandor::find_widget(child);
            // Separators and pull-rights are sorted out first, because only the handle of a
            // remaining widget is read as a command.
            std::string text = w.kind == kandor::WidgetKind::separator   ? "-"
                               : w.kind == kandor::WidgetKind::pull_right ? ">"
                                                                          : number(w.handle);
            // The mark is added to whatever the text is, so a greyed command 94 reads "94x" and a
            // greyed pull-right would read ">x".
            if (!w.sensitive) text += "x";
            out.push_back(text);
        }
        return out;
    }
    // The cast from void* holds only if the widget's handle was stored as a Command pointer. A
    // null handle or a command of another class gives "?", which matches no expected entry.
    static std::string number(void* handle) {
        const auto* command = static_cast<Command*>(handle);
        const auto* numbered = dynamic_cast<const NumberedCommand*>(command);
        return numbered != nullptr ? std::to_string(numbered->number()) : "?";
    }
    // The first pull-right among the popup's children, or 0 if it has none. The popup's menu must
    // exist already, as its widget is used without a check.
    int32_t pullright() const {
        for (const int32_t child : kandor::find_widget(popup.menu())->children) {
            if (kandor::find_widget(child)->kind == kandor::WidgetKind::pull_right) return child;
        }
        return 0;
    }

    std::unique_ptr<GFX_ME_FrameOfRef> owned_;
    GFX_ME_FrameOfRef& frame() { return *owned_; }
    V3_Popup popup;
};

using Entries = std::vector<std::string>;

TEST_F(HandleMenuTest, AnArrowOffersValueAlignmentAndSnapForTheSelectionAndForTheHandle) {
    pickPart(GFX_Movemode::XAxis());
    frame().makeHandleMenu(popup, true);
    EXPECT_EQ(entries(popup.menu()), (Entries{"74", "67", "-", "158", "-", ">", "-", "190"}));
    EXPECT_EQ(entries(pullright()), (Entries{"230", "223", "-", "296"}));
    // The same popup serves both halves of the test, so it is emptied before the second menu is
    // made.
    popup.clear();
    pickPart(GFX_Movemode::PlanarZX());
    frame().makeHandleMenu(popup, true);
    EXPECT_EQ(entries(popup.menu()), (Entries{"134", "130", "-", "158", "-", ">", "-", "190"}));
    EXPECT_EQ(entries(pullright()), (Entries{"286", "283", "-", "296"}));
}

TEST_F(HandleMenuTest, RotationPartsShareTheValueCommandsOfTheirAxis) {
    // The rows hold references to the singleton modes, not copies. In each row the second number
    // of a pair is the first plus 6, as with 174 and 180 or 328 and 334. The pull-right closes
    // with 292 here, where the arrow and planar parts have 296.
    const struct {
        const GFX_Movemode& mode;
        Entries main, handle;
    } cases[] = {
        {GFX_Movemode::ZAboutX(), {"140", "-", "174", "180", "-", "166", "-", ">", "-", "190"},
         {"291", "-", "328", "334", "-", "307", "-", "292"}},
        {GFX_Movemode::XAboutY(), {"142", "-", "175", "181", "-", "168", "-", ">", "-", "190"},
         {"293", "-", "329", "335", "-", "311", "-", "292"}},
        {GFX_Movemode::YAboutZ(), {"143", "-", "178", "184", "-", "171", "-", ">", "-", "190"},
         {"294", "-", "332", "338", "-", "323", "-", "292"}},
    };
    for (const auto& c : cases) {
        popup.clear();
        pickPart(c.mode);
        frame().makeHandleMenu(popup, true);
        EXPECT_EQ(entries(popup.menu()), c.main) << c.mode.name();
        EXPECT_EQ(entries(pullright()), c.handle) << c.mode.name();
    }
}

TEST_F(HandleMenuTest, AnImmovableSelectionGreysTheMainItemsButNotTheHandlesOrCancel) {
    pickPart(GFX_Movemode::YAxis());
    frame().makeHandleMenu(popup, false);
    // The ">" must stay without its "x": a greyed pull-right could not be opened, and the handle's
    // own entries would be out of reach though they are not greyed themselves.
    EXPECT_EQ(entries(popup.menu()), (Entries{"94x", "87x", "-", "158x", "-", ">", "-", "190"}));
    EXPECT_EQ(entries(pullright()), (Entries{"249", "242", "-", "296"}));
}

TEST_F(HandleMenuTest, PartsWithoutEntriesOfferOnlyCancel) {
    // Nothing picked is NoMove; PtToPt and AxisAlign have no entries either.
    frame().pickMoveMode(20, 20, view_object_);
    frame().makeHandleMenu(popup, true);
    // The separator above cancel is there even with nothing before it, so the list is two entries
    // long and not one.
    EXPECT_EQ(entries(popup.menu()), (Entries{"-", "190"}));
    for (const GFX_Movemode* mode : {&GFX_Movemode::PtToPt(), &GFX_Movemode::AxisAlign()}) {
        popup.clear();
        pickPart(*mode);
        frame().makeHandleMenu(popup, true);
        EXPECT_EQ(entries(popup.menu()), (Entries{"-", "190"})) << mode->name();
    }
}

}  // namespace
}  // namespace krv::testing
