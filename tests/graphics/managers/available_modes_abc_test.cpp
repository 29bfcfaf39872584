// The interaction modes that suit elements of ABC, through the wrappers the
// automatic factory of the navigate mode makes of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

std::string modes_of(GFX_InteractionManager& manager, std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    const std::unique_ptr<MUVO_Element> element(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
    std::string text = std::string(name) + ":";
    for (const int32_t mode : manager.getAvailableModesForElement(element.get())) text += " " + std::to_string(mode);
    return text;
}

int available_mode_checks() {
    GFX_InteractionManager& manager = *GFX_InteractionManager::instance();
    manager.InitialiseMode(interaction_mode::NAVIGATE);
    check_output_line("--- checks");
    for (const std::string_view name : {"/VESSEL", "/PUMP", "/BEAM1"}) check_output_line(modes_of(manager, name));
    check_output_line("selection: " + std::to_string(manager.firstAvailableMode()));
    return 0;
}

class AvailableModesOnAbc : public ProjectCommands {};

TEST_F(AvailableModesOnAbc, EquipmentOffersTheEquipmentEditorAndAnyElementTheModelEditor) {
    const Outcome outcome = check_on_design(available_mode_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/VESSEL: 2 3\n"
              "/PUMP: 2 3\n"
              "/BEAM1: 2\n"
              "selection: 2\n");
}

}  // namespace
}  // namespace krv::testing
