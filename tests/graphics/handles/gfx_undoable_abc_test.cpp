// The graphical undo steps on ABC: a model-editor move taken back and done
// again by the undo manager with the selection and the handle, the dump of a
// step, copies, and the state the equipment editor's and the section
// planes' steps keep.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "database/objects/undo/undo_entries.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/handles/undo/gfx_undoable.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// What a manager of the mode is asked to give back, and a handle transform
// the test sets.
template <class Base>
class RecordingManager : public Base {
public:
    // The overrides down to createFrameOfRef do nothing, so a mode can be started without the
    // manager building a handle of its own.
    void initialise() override {}
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    // Returns whatever the test last wrote to the field. Nothing here makes it follow the element,
    // so a test that moves an element must set the new handle itself.
    D3_Transform handleTransform() override { return handle; }
    void restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                          const D3_Transform& transform) override {
        // The request is written down before the base class acts on it, so the text shows what the
        // undo step passed in and not what became of it. A null current element is written as
        // "none".
        restored = names(list) + " current " + (current != nullptr ? current->getDBName() : "none") + " handle " +
                   shift_text(transform);
        Base::restoreSelection(list, current, transform);
    }
    // getFirst and getNext step through the list by a position the list itself keeps, so do not
    // nest this inside another walk of the same list.
    static std::string names(const MUVO_ElementList& list) {
        std::string text = "[";
        for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
            // The text starts as "[", so a size above 1 means that a name is already there and a
            // space is due. An empty list gives "[]".
            text += (text.size() > 1 ? " " : "") + e->getDBName();
        }
        return text + "]";
    }
    // The default number format drops trailing zeros, so a shift of 5000 is written "5000", as the
    // expected texts have it.
    static std::string shift_text(const D3_Transform& transform) {
        std::ostringstream out;
        out << transform.shift().x() << ' ' << transform.shift().y() << ' ' << transform.shift().z();
        return out.str();
    }
    D3_Transform handle;
    // Holds the last request only: a redo overwrites what the undo before it recorded, so read it
    // between the two.
    std::string restored;
};

using ModelManager = RecordingManager<GFX_GraphicsManager>;
using EquipmentManager = RecordingManager<GFX_EE_GraphicsManager>;
using SectionManager = RecordingManager<GFX_SP_GraphicsManager>;

D3_Transform at(double x, double y, double z) { return D3_Transform(D3_IdentityMatrix, D3_Vector(x, y, z)); }

// Makes a new wrapper at each call, owned by the caller. Two calls with the same name give two
// separate objects for the one element.
std::unique_ptr<MUVO_Element> wrap(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return std::unique_ptr<MUVO_Element>(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
}

void host_command(std::string_view line) {
    type_command_line(line);
    FZXUPD();
}

void select(std::initializer_list<std::string_view> names) {
    MUVO_ElementList list;
    // release() hands the wrapper over to the list, so the unique_ptr no longer deletes it.
    for (const std::string_view name : names) list.addObjectToList(wrap(name).release());
    // Cleared first, so that the selection ends up as exactly the names given and not as an
    // addition to the earlier ones.
    GFX_SelectedObjects::instance().clear();
    GFX_SelectedObjects::instance().addToSelection(list);
}

std::string position_of(std::string_view name) {
    // Subtracting the origin turns the position into a vector, which lets shift_text write it in
    // the same form as the handle's shift.
    return ModelManager::shift_text(D3_Transform(D3_IdentityMatrix, wrap(name)->getPosition() - D3_Point()));
}

// Reads the live selection, as a check independent of what the manager recorded in its own text.
std::string selection_text() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    return ModelManager::names(list);
}

std::string printed(const Undoable& step) {
    std::ostringstream out;
    step.print(out);
    return out.str();
}

// The mode current with the manager in hand, the draw list holding
// the zone of the equipment.
template <class Manager>
Manager& start_mode(int32_t mode) {
    start_draw_list();
    // Switches on the lowest bit and keeps the other bits as QRYMOD() gives them.
    SETMOD(QRYMOD() | 1);
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    // The manager must be in place before InitialiseMode, so that the mode starts with this one.
    // Ownership passes to the interaction manager, hence the lookup at the end.
    interaction->setManagerForMode(mode, std::make_unique<Manager>());
    interaction->InitialiseMode(static_cast<unsigned>(mode));
    // The temporary wrapper lives until the end of this statement only.
    KRV_DrawList::instance()->add(wrap("/ZONEG").get());
    // The first line of the text the tests compare; it has to come after the set-up above.
    check_output_line("--- checks");
    // The cast holds only because a Manager was registered for this very mode a few lines above.
    return *static_cast<Manager*>(interaction->managerForMode(mode));
}

class GraphicalUndoOnAbc : public ProjectCommands {};

// Reports by printed lines instead of by EXPECT; the test that runs it compares the lines with the
// expected text. The return value is the status that test asserts first.
int model_editor_checks() {
    ModelManager& manager = start_mode<ModelManager>(interaction_mode::MODEL_EDITOR);
    host_command("/PUMP");
    select({"/PUMP"});
    // Must come before the step is built, because the step takes its undo state on construction.
    // This is the 5000 4000 0 that the undo gives back.
    manager.handle = at(5000, 4000, 0);
    auto made = std::make_unique<GFX_ME_Undoable>(&manager);
    // The unique_ptr is moved into the undo manager below, but the object stays where it is, so
    // this reference remains good for the later calls.
    GFX_ME_Undoable& step = *made;
    check_output_line("before the mark: description '" + step.description() + "' closed " +
                      std::to_string(step.isClosed()));
    check_output_line("marked " + std::to_string(step.mark("Model Editor")));
    UndoManager::instance().add(std::move(made));
    host_command("MOVE E DISTANCE 100");
    // The handle is moved by hand to match the 100 the pump has gone east, and before
    // setRedoState, which records it for the redo.
    manager.handle = at(5100, 4000, 0);
    step.setRedoState();
    UndoManager::instance().markEnd();
    check_output_line("closed " + std::to_string(step.isClosed()));
    check_output_line(printed(step));
    // The copy is expected to print its type as GFX_Undoable where the original prints
    // GFX_ME_Undoable; the mode, description and selection stay the same.
    const std::unique_ptr<Undoable> copy = step.copy();
    check_output_line(printed(*copy));

    // Undo comes first, as there is nothing to redo until a step has been taken back. The pump
    // goes from 5100 to 5000 and then to 5100 again.
    for (const bool redo : {false, true}) {
        const int32_t done = redo ? UMREDO() : UMUNDO();
        check_output_line((redo ? "redo " : "undo ") + std::to_string(done) + ": /PUMP at " + position_of("/PUMP") +
                          ", selection " + selection_text() + ", mode " +
                          std::to_string(GFX_InteractionManager::instance()->currentMode()));
        check_output_line("  restored " + manager.restored);
    }
    return 0;
}

TEST_F(GraphicalUndoOnAbc, ModelEditorStepTakesTheMoveBackWithSelectionAndHandle) {
    const Outcome outcome = check_on_design(model_editor_checks);
    // Stops here when the run failed, and shows both output streams, since comparing the lines of
    // a broken run would say little.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Undo gives back the state before the move, redo the one after it.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before the mark: description '' closed 0\n"
              "marked 1\n"
              "closed 1\n"
              "GFX_Undoable: GFX_ME_Undoable\n"
              "   m_interactionMode 2\n"
              "   Current mode      2\n"
              "GFX_Undoable  Model Editor\n"
              "   SIZE OF SELECTION : 1\n"
              "   element 1 is /PUMP\n"
              "\n"
              "GFX_Undoable: GFX_Undoable\n"
              "   m_interactionMode 2\n"
              "   Current mode      2\n"
              "GFX_Undoable  Model Editor\n"
              "   SIZE OF SELECTION : 1\n"
              "   element 1 is /PUMP\n"
              "\n"
              "undo 1: /PUMP at 5000 4000 0, selection [/PUMP], mode 2\n"
              "  restored [/PUMP] current /PUMP handle 5000 4000 0\n"
              "redo 1: /PUMP at 5100 4000 0, selection [/PUMP], mode 2\n"
              "  restored [/PUMP] current /PUMP handle 5100 4000 0\n");
}

int kept_state_checks() {
    ModelManager& manager = start_mode<ModelManager>(interaction_mode::MODEL_EDITOR);
    check_output_line("- an element deleted before the mark is not handed back");
    host_command("/ZONEG");
    host_command("NEW EQUI /GONE");
    select({"/PUMP", "/GONE"});
    // Built while both elements still exist, so the step holds two of them. /GONE is deleted only
    // afterwards, and the undo must then hand back /PUMP alone.
    GFX_ME_Undoable gone(&manager);
    host_command("/GONE");
    host_command("DELETE EQUI");
    gone.mark("Model Editor");
    check_output_line(printed(gone));
    // Called on the step directly; it was never added to the undo manager, so no other step is
    // touched.
    const bool undone = gone.undo();
    check_output_line("undo " + std::to_string(undone) + ", restored " + manager.restored);

    check_output_line("- an empty selection");
    GFX_SelectedObjects::instance().clear();
    // With nothing selected there is no element to copy, so the current copy must be null and the
    // list empty.
    GFX_ME_Undoable empty(&manager);
    check_output_line(std::string("current copy ") + (empty.undoCurrentElement() == nullptr ? "null" : "set") +
                      ", size " + std::to_string(empty.undoSelection().size()));

    check_output_line("- copies own their element copies");
    select({"/PUMP"});
    GFX_ME_Undoable original(&manager);
    const std::unique_ptr<Undoable> copy = original.copy();
    // A cast to a reference throws std::bad_cast if the copy is of another type, so a wrong type
    // cannot pass unnoticed.
    const auto& copied = dynamic_cast<const GFX_Undoable&>(*copy);
    // Different pointers with the same name show that the element was copied and not shared, so
    // either step can go without harming the other.
    check_output_line(std::string("separate ") +
                      (copied.undoCurrentElement() != original.undoCurrentElement() ? "yes" : "no") + ", " +
                      copied.undoCurrentElement()->getDBName());

    check_output_line("- section planes keep a known edit mode");
    SectionManager section;
    // 7 stands for a mode the step does not know: it is expected to be kept as 0, while 0, 1 and 2
    // are kept as they are.
    for (const int32_t mode : {0, 1, 2, 7}) {
        section.setEditMode(mode);
        GFX_SP_Undoable step(&section);
        const std::unique_ptr<Undoable> step_copy = step.copy();
        check_output_line("edit mode " + std::to_string(mode) + " kept " + std::to_string(step.editMode()) +
                          ", copy " + std::to_string(dynamic_cast<const GFX_SP_Undoable&>(*step_copy).editMode()));
    }
    // The step is built while the mode is 2 and the manager is then set to 0, so the 2 seen after
    // the undo can only have come from the step.
    section.setEditMode(2);
    GFX_SP_Undoable planes(&section);
    planes.mark("Section Planes");
    section.setEditMode(0);
    const bool planes_undone = planes.undo();
    check_output_line("undo " + std::to_string(planes_undone) + " edit mode " + std::to_string(section.editMode()));

    check_output_line("- the equipment editor records its levels once");
    EquipmentManager equipment;
    // Set before the step is built and given relative to the pump in the result: (5100, 4000, 500)
    // less the pump's (5000, 4000, 0) is (100, 0, 500).
    equipment.handle = at(5100, 4000, 500);
    // The pump's level, the one stack the step records.
    equipment.restoreLevels(wrap("/PUMP").get(), wrap("/PUMP").get());
    GFX_EE_Undoable levels(&equipment);
    select({"/VESSEL"});
    equipment.handle = at(0, 0, 0);
    // Selection and handle have both changed since construction, yet this second recording must
    // leave the first one standing: /PUMP stays current and the handle stays 100 0 500, with no
    // trace of /VESSEL.
    levels.setUndoState();
    check_output_line("level " + levels.levelElement()->getDBName() + ", bottom " +
                      levels.bottomElement()->getDBName() + ", current " + levels.undoCurrentElement()->getDBName() +
                      ", handle of current " + ModelManager::shift_text(levels.handleTransform()));
    const std::unique_ptr<Undoable> levels_copy = levels.copy();
    const auto& copied_levels = dynamic_cast<const GFX_EE_Undoable&>(*levels_copy);
    check_output_line(std::string("copy separate ") +
                      (copied_levels.levelElement() != levels.levelElement() ? "yes" : "no") + ", " +
                      copied_levels.bottomElement()->getDBName());
    GFX_SelectedObjects::instance().clear();
    // No restoreLevels call is made on this manager, so its stack is empty and the step must hold
    // a null level instead of failing.
    EquipmentManager no_levels;
    GFX_EE_Undoable none(&no_levels);
    check_output_line(std::string("empty stack: level ") + (none.levelElement() == nullptr ? "null" : "set"));
    return 0;
}

TEST_F(GraphicalUndoOnAbc, GraphicalStepsKeepTheirOwnStateAndSkipDeletedElements) {
    const Outcome outcome = check_on_design(kept_state_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // /GONE is counted by the dump but named nowhere.
    EXPECT_NE(checks.find("   SIZE OF SELECTION : 2\n"), std::string::npos) << checks;
    EXPECT_EQ(checks.find(" is /GONE"), std::string::npos) << checks;
    // The text is cut off after "current ", so the check leaves open which element, if any, was
    // handed back as the current one.
    EXPECT_NE(checks.find("undo 1, restored [/PUMP] current "), std::string::npos) << checks;
    // The whole output can be searched, because the step holding /GONE is the only one these
    // checks dump.
    EXPECT_EQ(checks.find("   element 2 is"), std::string::npos) << checks;
    EXPECT_NE(checks.find("- an empty selection\ncurrent copy null, size 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("separate yes, /PUMP\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("edit mode 0 kept 0, copy 0\n"
                          "edit mode 1 kept 1, copy 1\n"
                          "edit mode 2 kept 2, copy 2\n"
                          "edit mode 7 kept 0, copy 0\n"
                          "undo 1 edit mode 2\n"),
              std::string::npos)
        << checks;
    // /PUMP's own placement is (5000, 4000, 0): the handle 500 above it.
    EXPECT_NE(checks.find("level /PUMP, bottom /PUMP, current /PUMP, handle of current 100 0 500\n"
                          "copy separate yes, /PUMP\n"
                          "empty stack: level null\n"),
              std::string::npos)
        << checks;
}

}  // namespace
}  // namespace krv::testing
