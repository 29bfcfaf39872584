// The graphics-manager base and the interaction manager over the goal's
// view: the pointer thresholds, the feedback segment, mode changes with a
// counting manager, modify mode and the mode texts on the views.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/drawlist/css/element_segments.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/graphics_start.h"
#include "graphics/managers/interaction/dll_interaction_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "platform/pelvane/pelvane.h"
#include "support/child_process.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmpara/paragraph_gadget.h"
#include "ui/gadgets/view_words.h"

namespace krv::testing {
namespace {

class CountingManager : public GFX_GraphicsManager {
public:
    void initialise() override {
        resetFeatureState();
        ++initialised;
    }
    void reset() override { ++resets; }
    void clearEventHandlers() override { ++cleared; }
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    void deactivate() override { ++deactivated; }
    void activate() override { ++activated; }
    int initialised = 0, resets = 0, cleared = 0, activated = 0, deactivated = 0;
};

TEST(PointerThresholds, DragsSnapBandAndPressPositionMoves) {
    CountingManager manager;
    struct Case {
        int32_t dx, dy;
        bool drag, band;
    };
    for (const Case& c : {Case{2, 0, false, false}, Case{3, 0, true, false}, Case{20, 20, true, false},
                          Case{40, 0, true, true}, Case{130, 0, true, false}, Case{0, -3, true, false},
                          Case{-30, -2, true, true}}) {
        manager.setPressPosition(100, 100);
        EXPECT_EQ(manager.isDrag(100 + c.dx, 100 + c.dy), c.drag) << c.dx << ',' << c.dy;
        EXPECT_EQ(manager.isInSnapRange(100 + c.dx, 100 + c.dy), c.band) << c.dx << ',' << c.dy;
    }
    manager.setPressPosition(50, 50);
    manager.movePressPosition(50, 50);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{50, 53})) << "on the press point: y to pointer + 3";
    manager.setPressPosition(50, 50);
    manager.movePressPosition(40, 45);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{37, 42}));
    manager.setPressPosition(50, 50);
    manager.movePressPosition(50, 60);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{50, 63})) << "an axis without difference stays";
}

// A frame whose handle covers the pixels the test says, and a manager that
// shows it.
class TestFrame : public GFX_FrameOfRef {
public:
    void setSize(double s) override { size = s; }
    bool pickMoveMode(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { return on_handle; }
    // The moves are the mode frames'; these tests start none.
    bool startMove(const GFX_Movemode& /*mode*/, bool /*snapped*/, const D3_Point& /*start*/,
                   const GFX_Movemode& /*axis_mode*/, const D3_Vector& /*view_direction*/) override {
        return false;
    }
    void makeMove() override {}
    void endMove() override {}
    void quitMove() override {}
    bool calcXForm(const GFX_SetIncrement& /*increments*/, const D3_Vector& /*view_direction*/) override {
        return false;
    }
    void getDragDirection(D3_Vector& direction, const GFX_Movemode* /*mode*/) const override { direction = xAxis(); }
    double size = 0.0;
    bool on_handle = false;
};

class FramedManager : public CountingManager {
public:
    TestFrame* show() {
        frame_ = std::make_unique<TestFrame>();
        return static_cast<TestFrame*>(frame_.get());
    }
};

// With a frame the hover asks the handle first: on it the press position
// follows a drag and the cursor stays as the handle set it; off it the
// cursor is the normal one. The axis length and the moved flag reach the
// frame.
TEST_F(V3ViewTest, TheHoverAsksTheHandleAndTheFrameKeepsItsSizeAndMovedFlag) {
    V3_View view(view_);
    view.mapView();
    FramedManager manager;
    manager.checkGraphicalFeature(10, 10, &view);
    EXPECT_EQ(view.cursorStyle(), cursor_style::NORMAL) << "no frame";
    TestFrame* frame = manager.show();
    manager.setAxisLength(12.5);
    EXPECT_EQ(frame->size, 12.5);
    manager.setFrameFlag(true);
    EXPECT_TRUE(frame->moved());
    frame->on_handle = true;
    manager.setPressPosition(100, 100);
    view.setCursorStyle(7);
    manager.checkGraphicalFeature(101, 101, &view);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{100, 100})) << "no drag yet";
    manager.checkGraphicalFeature(140, 100, &view);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{140, 100}));
    EXPECT_EQ(view.cursorStyle(), 7) << "over the handle";
    frame->on_handle = false;
    manager.checkGraphicalFeature(300, 300, &view);
    EXPECT_EQ(manager.pressPosition(), (std::array<int32_t, 2>{140, 100}));
    EXPECT_EQ(view.cursorStyle(), cursor_style::NORMAL);
    // A handle that goes takes the pointer's place on it along.
    manager.show()->on_handle = true;
    manager.checkGraphicalFeature(300, 300, &view);
    manager.clearHandles();
    manager.show();
    view.setCursorStyle(7);
    manager.updateCursor(&view);
    EXPECT_EQ(view.cursorStyle(), cursor_style::NORMAL);
}

class InteractionTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        interaction = GFX_InteractionManager::instance();
        interaction->InitialiseMode(interaction_mode::NONE);
        interaction->setEnableModifyMode(true);
        interaction->updateModifyButton(false);
        linear_increment_ = GFX_SetIncrement::instance().linearIncrement();
        fine_increment_ = GFX_SetIncrement::instance().fineEnabled();
    }
    void TearDown() override {
        // The Tellan mode's first entry sets the module's increments for
        // every mode; the next test starts with those it had.
        GFX_SetIncrement::instance().setLinearIncrement(linear_increment_);
        GFX_SetIncrement::instance().setFineEnabled(fine_increment_);
        // Modify mode outlives the fixture in the singleton: the next test starts with it off.
        interaction->updateModifyButton(false);
        interaction->InitialiseMode(interaction_mode::NONE);
        for (int32_t mode = 2; mode <= 6; ++mode) interaction->setManagerForMode(mode, nullptr);
        V3_ViewRegistry::instance().deleteAllViews();
        V3ViewTest::TearDown();
    }
    GFX_InteractionManager* interaction = nullptr;
    double linear_increment_ = 0.0;
    bool fine_increment_ = true;
};

TEST_F(InteractionTest, AModeEnteredTwiceInitialisesOnceAndResetsEachTime) {
    auto owned = std::make_unique<CountingManager>();
    CountingManager* editor = owned.get();
    interaction->setManagerForMode(interaction_mode::MODEL_EDITOR, std::move(owned));
    EXPECT_EQ(editor->initialised, 1);
    interaction->InitialiseMode(interaction_mode::MODEL_EDITOR);
    interaction->InitialiseMode(interaction_mode::NAVIGATE);
    interaction->InitialiseMode(interaction_mode::MODEL_EDITOR);
    EXPECT_EQ(editor->initialised, 1);
    EXPECT_EQ(editor->resets, 2);
    EXPECT_EQ(editor->activated, 2);
    EXPECT_EQ(editor->cleared, 1) << "left once";
    EXPECT_EQ(editor->deactivated, 1);
    EXPECT_EQ(interaction->currentManager(), editor);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::MODEL_EDITOR);
    EXPECT_NE(MUVO_Element::currentFactory(), nullptr);
    // The automatic factory is shared by the navigate and editing modes.
    MUVO_ElementFactory* automatic = interaction->getElementFactory();
    interaction->InitialiseMode(interaction_mode::NAVIGATE);
    EXPECT_EQ(interaction->getElementFactory(), automatic);
    interaction->InitialiseMode(interaction_mode::EQUIPMENT_EDITOR);
    EXPECT_NE(interaction->getElementFactory(), automatic);
    EXPECT_NE(dynamic_cast<GFX_EE_GraphicsManager*>(interaction->currentManager()), nullptr);
    interaction->InitialiseMode(9);
    EXPECT_EQ(interaction->currentMode(), 9) << "only the number changes";
    EXPECT_EQ(interaction->managerForMode(9), nullptr);
    EXPECT_EQ(interaction->managerForMode(0), nullptr);
}

TEST_F(InteractionTest, ModeTextsShowOnEveryViewAndTheModifyToggleFollows) {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    ASSERT_NE(registry.getEntry(view_), nullptr) << "a VIEW ... VOLUME view on a shown form gets an entry";
    registry.mapView(view_);
    interaction->switchToHandle(interaction_mode::NAVIGATE);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::NAVIGATE);
    EXPECT_FALSE(interaction->isModifyMode());
    // The Tellan mode shows the navigate text and leaves the toggle.
    interaction->updateModifyButton(true);
    interaction->switchToHandle(interaction_mode::TELLAN);
    EXPECT_TRUE(interaction->isModifyMode());
    interaction->switchToHandle(interaction_mode::MODEL_EDITOR);
    EXPECT_TRUE(interaction->isModifyMode());
    // Forbidding modify mode while it is on is refused.
    EXPECT_FALSE(interaction->setEnableModifyMode(false));
    EXPECT_TRUE(interaction->isModifyModeEnabled());
    interaction->setModifyMode(false);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::NAVIGATE);
    EXPECT_TRUE(interaction->setEnableModifyMode(false));
    interaction->startModifyMode();
    EXPECT_EQ(interaction->currentMode(), interaction_mode::NAVIGATE) << "forbidden";
    interaction->setEnableModifyMode(true);
    interaction->setModifyMode(true);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::MODEL_EDITOR) << "an empty selection offers [2]";
    EXPECT_EQ(interaction->getAvailableModesCurrentSelectionSet(), (std::vector<int32_t>{2}));
    std::vector<DB_Element> members;
    DLL_InteractionManager().getSelectedMembers(members);
    EXPECT_TRUE(members.empty());
}

// Each module view's mode paragraph shows the mode the user switched to:
// the editor's name, then "Navigate" once modify mode is off.
TEST_F(InteractionTest, EveryViewsModeParagraphShowsTheModesName) {
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    int32_t second = 0;
    FDFFRM("MODES", second);
    const int32_t other = FDFGAD(second, "VIEW", forms_kind::GM3D);
    FSGVSZ(other, 30.0F, 10.0F);
    FSGPSN(other, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(other);
    int32_t paragraphs[2] = {FDFGAD(form_, "MODE", forms_kind::PARAGRAPH), FDFGAD(second, "MODE", forms_kind::PARAGRAPH)};
    for (const int32_t paragraph : paragraphs) {
        FSGTTL(paragraph, " ");
        FSGPSN(paragraph, kAutomaticPosition, kAutomaticPosition);
        FFIGDT(paragraph);
    }
    int32_t status = -1;
    FZSVPG(view_, paragraphs[0], status);
    EXPECT_EQ(status, 0);
    FZSVPG(other, paragraphs[1], status);
    EXPECT_EQ(status, 0);
    int32_t result = 0;
    FFIFRM(second, result);
    EXPECT_EQ(FCHFDS(second, 0, 0, 0), 0);
    FZSHOW();
    ASSERT_NE(registry.getEntry(view_), nullptr);
    ASSERT_NE(registry.getEntry(other), nullptr);
    const auto shown = [&](int32_t paragraph) {
        std::string text;
        FQGPTX(paragraph, text);
        return text;
    };
    interaction->setModifyMode(true);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::MODEL_EDITOR);
    for (const int32_t paragraph : paragraphs) EXPECT_EQ(shown(paragraph), "Model editor");
    interaction->setModifyMode(false);
    EXPECT_EQ(interaction->currentMode(), interaction_mode::NAVIGATE);
    for (const int32_t paragraph : paragraphs) EXPECT_EQ(shown(paragraph), "Navigate");
    interaction->switchToHandle(interaction_mode::EQUIPMENT_EDITOR);
    for (const int32_t paragraph : paragraphs) EXPECT_EQ(shown(paragraph), "Equipment editor");
    interaction->switchToHandle(interaction_mode::TELLAN);
    for (const int32_t paragraph : paragraphs) EXPECT_EQ(shown(paragraph), "Navigate");
}

// In graphics mode the start makes the interaction manager, in navigate
// mode with its automatic factory installed (in a child, since the start
// installs its popup and callbacks for the process's life).
// A manager's feedback segment hangs below (30, 0), which the module's
// graphical start makes before any manager: an aid's segment, of style 1,
// drawn red. The pointer's mark is a marker in it, which clearing the
// feedback takes away. Without (30, 0) the segment is not made, rather than
// hung below whatever segment is open.
TEST_F(V3ViewTest, TheFeedbackSegmentHangsBelowItsTopAndTakesThePointersMark) {
    const auto named = [](const std::array<int32_t, 2>& name) { return pelvane::SegmentName{name[0], name[1]}; };
    {
        const CountingManager early;
        EXPECT_EQ(pelvane::VRG_query_exist(named(early.feedbackSegment())), 0);
    }
    CSSINI();
    CountingManager manager;
    const pelvane::SegmentName feedback = named(manager.feedbackSegment());
    EXPECT_EQ(feedback[1], 1000);
    ASSERT_NE(pelvane::VRG_query_exist(feedback), 0);
    pelvane::VRG_goto(feedback);
    pelvane::SegmentName owner{};
    pelvane::VRG_get_segment(pelvane::kQueryOwner, owner);
    EXPECT_EQ(owner, (pelvane::SegmentName{30, 0}));
    EXPECT_EQ(pelvane::VRG_get_attribute(10), -2);
    EXPECT_EQ(pelvane::VRG_get_attribute(6), 1);
    EXPECT_EQ(static_cast<uint32_t>(pelvane::VRG_get_attribute(pelvane::kAttributeColour)), 0x80ff0000u);

    ASSERT_NE(V3_ViewRegistry::instance().getEntry(view_), nullptr);
    manager.markPointer(200, 200);
    pelvane::VRG_goto(feedback);
    pelvane::SegmentName key{};
    int32_t kind = 0;
    ASSERT_EQ(pelvane::VRG_get_primitive(0, key, kind), 1);
    EXPECT_EQ(kind, 21);
    EXPECT_EQ(key, (pelvane::SegmentName{0, 100}));
    manager.clearFeedbackSegment();
    pelvane::VRG_goto(feedback);
    EXPECT_EQ(pelvane::VRG_get_primitive(0, key, kind), 0);
    V3_ViewRegistry::instance().deleteAllViews();
}

TEST_F(V3ViewTest, AGraphicalStartEntersNavigateMode) {
    const int status = run_in_child([] {
        SETMOD(QRYMOD() | 1);
        gfx_module_start();
        const GFX_InteractionManager* manager = GFX_InteractionManager::existing();
        FAIL_CHILD_IF(manager == nullptr, 2);
        FAIL_CHILD_IF(manager->currentMode() != interaction_mode::NAVIGATE, 3);
        FAIL_CHILD_IF(manager->currentManager() == nullptr, 4);
        FAIL_CHILD_IF(MUVO_Element::currentFactory() != manager->getElementFactory(), 5);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace krv::testing
