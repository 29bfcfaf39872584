// The interaction modes that suit elements of ABC, through the wrappers the
// automatic factory of the navigate mode makes of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "project_commands_fixture.h"
#include "support/texts.h"

namespace krv::testing {
namespace {

// The modes of the named element, or of the implied tube that leaves it
// (its segment's name: the element's reference with the first word negated).
std::string modes_of(GFX_InteractionManager& manager, std::string_view name, bool tube = false) {
    std::array<int32_t, 2> words = sample_element(name);
    if (tube) words[0] = -words[0];
    const std::unique_ptr<MUVO_Element> element(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
    std::string text = (tube ? "tube after " : "") + std::string(name) + ":";
    for (const int32_t mode : manager.getAvailableModesForElement(element.get())) text += " " + std::to_string(mode);
    return text;
}

int available_mode_checks() {
    GFX_InteractionManager& manager = *GFX_InteractionManager::instance();
    manager.InitialiseMode(interaction_mode::NAVIGATE);
    check_output_line("--- checks");
    for (const std::string_view name : {"/VESSEL", "/PUMP", "/BEAM1", "/EL1", "/P2-V1"}) {
        check_output_line(modes_of(manager, name));
    }
    for (const std::string_view name : {"/EL2", "/P2-FL2"}) check_output_line(modes_of(manager, name, true));
    check_output_line("selection: " + std::to_string(manager.firstAvailableMode()));
    // Pipe component modification refuses a selection that is not one
    // straight run: the model editor takes /EL1 alone.
    const std::array<int32_t, 2> elbow = sample_element("/EL1");
    const std::unique_ptr<MUVO_Element> element(MUVO_Element::currentFactory()->asMUVOElement(elbow.data()));
    GFX_SelectedObjects::instance().add(element.get());
    std::string offered;
    for (const int32_t mode : manager.getAvailableModesCurrentSelectionSet()) offered += " " + std::to_string(mode);
    check_output_line("/EL1 selected:" + offered + ", first " + std::to_string(manager.firstAvailableMode()));
    GFX_SelectedObjects::instance().clear();
    return 0;
}

class AvailableModesOnAbc : public ProjectCommands {};

// Equipment offers the equipment editor, a pipe component (its type's
// property 602413 is 1) pipe component modification first, an implied tube
// that is not orthogonal (after the 45 degree elbow) quick pipe routing
// alone, and an orthogonal one or any other element the model editor.
TEST_F(AvailableModesOnAbc, EquipmentOffersTheEquipmentEditorAndAnyElementTheModelEditor) {
    const Outcome outcome = check_on_design(available_mode_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The sample's catalogue lacks parameters of the pipe components, which
    // the tubes' geometry reports on the way; only the modes are checked.
    std::string modes;
    for (const std::string& line : lines_of(checks_of(outcome.out))) {
        if (!line.starts_with("PARAM ")) modes += line + "\n";
    }
    EXPECT_EQ(modes,
              "--- checks\n"
              "/VESSEL: 2 3\n"
              "/PUMP: 2 3\n"
              "/BEAM1: 2\n"
              "/EL1: 5 2\n"
              "/P2-V1: 5 2\n"
              "tube after /EL2: 4\n"
              "tube after /P2-FL2: 2\n"
              "selection: 2\n"
              "/EL1 selected: 2, first 2\n");
}

}  // namespace
}  // namespace krv::testing
