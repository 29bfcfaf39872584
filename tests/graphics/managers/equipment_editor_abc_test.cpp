// The equipment editor on ABC's /VESSEL (a shell with a bore, two saddles
// and a nozzle), looked straight down one millimetre a pixel between the
// shell's north end and /PUMP: the context menu's level entries, picks
// confined below the level being edited, the descent and climb of
// commands 221 and 222, a move of a saddle as one undo step that gives back
// the level and the selection, and the stack after its levels are deleted.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& interaction() { return *GFX_InteractionManager::instance(); }
GFX_EE_GraphicsManager& editor() {
    return *dynamic_cast<GFX_EE_GraphicsManager*>(interaction().managerForMode(interaction_mode::EQUIPMENT_EDITOR));
}
V3_View* view() { return V3_ViewRegistry::instance().currentView(); }
GFX_SelectedObjects& selection() { return GFX_SelectedObjects::instance(); }

// The view's centre; straight down, model (x, y) is pixel
// (200 + x - cx, 200 - y + cy).
constexpr float kCx = 5000.0F;
constexpr float kCy = 3600.0F;
// Over the shell's top, clear of the nozzle at its middle, and over the
// pump's casing.
constexpr int32_t kShellX = 200, kShellY = 350;
constexpr int32_t kPumpX = 200, kPumpY = 50;

std::string selected() {
    MUVO_ElementList list;
    selection().getSelectedObjects(list);
    std::string names;
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        names += (names.empty() ? "" : " ") + e->getDBName();
    }
    return "[" + names + "]";
}

std::string levels() {
    // The stack from the level up to the equipment, through owners.
    std::string names;
    const MUVO_Element* top = editor().topLevelElement();
    std::unique_ptr<MUVO_Element> at(editor().levelElement() != nullptr ? editor().levelElement()->objectCopy()
                                                                        : nullptr);
    for (std::size_t n = 0; at != nullptr && n < editor().levelCount(); ++n) {
        names = at->getDBName() + (names.empty() ? "" : " ") + names;
        if (top != nullptr && !(*at != *top)) break;
        at.reset(at->owner());
    }
    return std::to_string(editor().levelCount()) + " [" + names + "]";
}

std::string menu() {
    editor().clearMenu();
    editor().fillContextMenu(nullptr);
    std::string texts;
    for (int32_t i = 0; i < editor().menuSize(); ++i) {
        const MenuItem* item = editor().menuEntry(i);
        texts += (i == 0 ? "" : "|") + (item->isSeparator() ? std::string("-") : item->text);
    }
    return texts;
}

void select(std::string_view name, const MUVO_Element* top) {
    selection().clear();
    const std::array<int32_t, 2> element = sample_element(name);
    if (top != nullptr) {
        selection().doSelection(element.data(), top, GFX_SelectionFlags());
    } else {
        selection().doSelection(element.data(), NOUN_WORL, GFX_SelectionFlags());
    }
}

std::string position_of(std::string_view name) {
    std::unique_ptr<MUVO_Element> element = abc_element(name);
    if (element == nullptr) return "gone";
    const D3_Vector shift = element->getTransform().shift();
    std::ostringstream out;
    out << std::lround(shift.x()) << " " << std::lround(shift.y()) << " " << std::lround(shift.z());
    return out.str();
}

std::string accepted(std::string_view first, std::string_view second) {
    MUVO_ElementList list;
    list.addObjectToList(abc_element(first).release());
    list.addObjectToList(abc_element(second).release());
    return std::string(first) + " with " + std::string(second) + ": " +
           (editor().acceptsSelection(list) ? "accepted" : "refused");
}

int32_t undo_steps() {
    int32_t count = 0;
    for (std::string text; UndoManager::instance().getDescription(count, text);) ++count;
    return count;
}

void run_command(int32_t number) { gfx_find_command(number)->execute(0); }

// Shaded, so that a pick inside an outline finds the face, with the eye
// high enough above the through point to see the shell's top.
void show_vessel_view(int32_t gadget) {
    V3RANG(gadget, 5000.0F);
    V3STYL(gadget, kShaded);
    view()->mapView();
    pelvane::VRG_update(0);
}

int level_checks() {
    const int32_t gadget = show_abc_top_view(kCx, kCy, {"/VESSEL", "/PUMP"});
    show_vessel_view(gadget);
    check_output_line("--- checks");
    check_output_line(accepted("/VESSEL", "/P1"));
    check_output_line(accepted("/VESSEL", "/PUMP"));
    select("/VESSEL", nullptr);
    interaction().switchToHandle(interaction_mode::EQUIPMENT_EDITOR);
    check_output_line("entered: mode " + std::to_string(interaction().currentMode()) + ", levels " + levels() +
                      ", selected " + selected());
    selection().addObject(abc_element("/VESSEL").get());
    check_output_line("menu of /VESSEL: " + menu());
    selection().clear();

    editor().StopSelect(kShellX, kShellY, view(), false, false);
    check_output_line("pick on the shell: " + selected());
    editor().StopSelect(kPumpX, kPumpY, view(), false, false);
    check_output_line("pick on /PUMP: " + selected());
    editor().clearMenu();
    const bool menu_pick = editor().selectItem(kPumpX, kPumpY, view(), false, true);
    check_output_line(std::string("pick on /PUMP with the menu flag: ") + (menu_pick ? "taken" : "not taken") +
                      ", menu items " + (editor().menuSize() > 0 ? "shown" : "none") + ", selected " + selected());

    select("/SHELL", editor().levelElement());
    run_command(221);
    check_output_line("221 on /SHELL: levels " + levels() + ", selected " + selected());
    check_output_line("menu at /SHELL: " + menu());
    run_command(222);
    check_output_line("222: levels " + levels() + ", selected " + selected());
    // From the equipment's own level the climb leaves the level stack and
    // selects the equipment, which 221 enters again.
    run_command(222);
    check_output_line("222 at the equipment: levels " + levels() + ", selected " + selected());
    run_command(221);
    check_output_line("221 on /VESSEL again: levels " + levels() + ", selected " + selected());

    // The level being edited cannot be entered again.
    selection().clear();
    selection().addObject(editor().levelElement());
    check_output_line(std::string("221 on the level itself: ") + (editor().changeLevel(true) ? "taken" : "refused") +
                      ", levels " + levels());
    return 0;
}

int move_checks() {
    show_vessel_view(show_abc_top_view(kCx, kCy, {"/VESSEL", "/PUMP"}));
    check_output_line("--- checks");
    select("/VESSEL", nullptr);
    interaction().switchToHandle(interaction_mode::EQUIPMENT_EDITOR);
    select("/SADDLE1", editor().levelElement());
    editor().makeHandleOnItem(view());
    const std::string before = position_of("/SADDLE1");
    const int32_t steps = undo_steps();
    // One increment along the handle's X, which the vessel's turn points
    // north.
    editor().setTemporaryHandleOnly(false);
    editor().startMove(&GFX_Movemode::XAxis(), true);
    editor().nudgeMove(1.0, view());
    editor().endMove();
    editor().quitMove();
    check_output_line("moved: /SADDLE1 " + before + " to " + position_of("/SADDLE1") + ", undo steps " +
                      std::to_string(undo_steps() - steps));
    select("/SHELL", editor().levelElement());
    editor().changeLevel(true);
    UndoManager::instance().undo();
    check_output_line("undone: /SADDLE1 " + position_of("/SADDLE1") + ", mode " +
                      std::to_string(interaction().currentMode()) + ", levels " + levels() + ", selected " +
                      selected());
    return 0;
}

int deletion_checks() {
    show_vessel_view(show_abc_top_view(kCx, kCy, {"/VESSEL", "/PUMP"}));
    check_output_line("--- checks");
    select("/VESSEL", nullptr);
    interaction().switchToHandle(interaction_mode::EQUIPMENT_EDITOR);
    select("/SHELL", editor().levelElement());
    editor().changeLevel(true);
    select("/BORE", editor().levelElement());
    editor().changeLevel(true);
    check_output_line("levels " + levels());
    const std::unique_ptr<MUVO_Element> bore = abc_element("/BORE");
    const std::unique_ptr<MUVO_Element> shell = abc_element("/SHELL");
    const std::unique_ptr<MUVO_Element> vessel = abc_element("/VESSEL");

    // An undo step's level deleted since: the editor climbs to the first
    // level that is left.
    abc_element("/BORE")->deleteElement();
    editor().restoreLevels(bore.get(), vessel.get());
    check_output_line("/BORE deleted, its step given back: mode " + std::to_string(interaction().currentMode()) +
                      ", levels " + levels());
    // The step's own levels, still there, come back whole.
    editor().restoreLevels(shell.get(), vessel.get());
    check_output_line("the shell's step given back: levels " + levels());
    // A level deleted by another command ends the stack there.
    abc_element("/SHELL")->deleteElement();
    editor().Update(KRV_Observable::instance());
    check_output_line("/SHELL deleted: mode " + std::to_string(interaction().currentMode()) + ", levels " + levels());
    // With the equipment gone there is nothing left to edit.
    select("/VESSEL", nullptr);
    interaction().switchToHandle(interaction_mode::NAVIGATE);
    interaction().switchToHandle(interaction_mode::EQUIPMENT_EDITOR);
    abc_element("/VESSEL")->deleteElement();
    editor().restoreLevels(shell.get(), vessel.get());
    check_output_line("/VESSEL deleted: mode " + std::to_string(interaction().currentMode()) + ", levels " +
                      levels());
    return 0;
}

class EquipmentEditorOnAbc : public ProjectCommands {};

TEST_F(EquipmentEditorOnAbc, LevelEntriesConfinedPicksAndTheLevelCommands) {
    const Outcome outcome = check_on_design(level_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/VESSEL with /P1: accepted\n"
              "/VESSEL with /PUMP: refused\n"
              "entered: mode 3, levels 1 [/VESSEL], selected []\n"
              "menu of /VESSEL: Edit EQUI|Exit equipment editor|-|Deselect all|-|Hide|Remove from draw list|-\n"
              "pick on the shell: [/SHELL]\n"
              "pick on /PUMP: []\n"
              "pick on /PUMP with the menu flag: taken, menu items shown, selected []\n"
              "221 on /SHELL: levels 2 [/VESSEL /SHELL], selected []\n"
              "menu at /SHELL: Edit owner|Exit equipment editor|-|Deselect all|-|Hide|Remove from draw list|-\n"
              "222: levels 1 [/VESSEL], selected [/SHELL]\n"
              "222 at the equipment: levels 0 [], selected [/VESSEL]\n"
              "221 on /VESSEL again: levels 1 [/VESSEL], selected []\n"
              "The equipment editor cannot edit this level: it is already being edited or the levels go too deep\n"
              "221 on the level itself: refused, levels 1 [/VESSEL]\n")
        << outcome.out;
}

TEST_F(EquipmentEditorOnAbc, AMoveIsOneUndoStepThatGivesBackTheLevelAndTheSelection) {
    const Outcome outcome = check_on_design(move_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The vessel is turned 90 degrees: the handle's X points north.
              "moved: /SADDLE1 5000 1000 500 to 5000 1050 500, undo steps 1\n"
              "undone: /SADDLE1 5000 1000 500, mode 3, levels 1 [/VESSEL], selected [/SADDLE1]\n")
        << outcome.out;
}

TEST_F(EquipmentEditorOnAbc, LevelsDeletedSinceAreClimbedOutOf) {
    const Outcome outcome = check_on_design(deletion_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "levels 3 [/VESSEL /SHELL /BORE]\n"
              "/BORE deleted, its step given back: mode 3, levels 2 [/VESSEL /SHELL]\n"
              "the shell's step given back: levels 2 [/VESSEL /SHELL]\n"
              "/SHELL deleted: mode 3, levels 1 [/VESSEL]\n"
              "/VESSEL deleted: mode 1, levels 0 []\n")
        << outcome.out;
}

}  // namespace
}  // namespace krv::testing
