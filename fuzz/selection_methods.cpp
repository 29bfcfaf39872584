// Random sequences of SELECTION methods on a small design model made once
// per process: a zone with two pieces of equipment with members, a pipe
// whose branch has components, and a hanger. Each step of the input calls
// one method on one of three SELECTION variables (some never constructed)
// with a DBREF of a made element, of words of any sign (the most negative
// included), or with members left unset, or with another SELECTION. The
// views' selection must stay untouched, each set must list exactly the
// objects it holds, and nothing may crash or leak.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/zek_selection.h"
#include "graphics/managers/selection/zek_selection_methods.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/system_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "module/current_element.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "system/text/name_codes.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

using krv::fuzzing::back;
using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::member;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 1;
constexpr int kMostSteps = 48;
using Ref = std::array<int32_t, 2>;

struct Model {
    std::vector<Ref> elements;
    bool ready = false;
};

void put_position(const char* attribute, float x, float y, float z) {
    krv::fuzzing::put_reals(attribute, 3, [values = std::array<float, 3>{x, y, z}, i = 0]() mutable {
        return values[static_cast<std::size_t>(i++)];
    });
}

const Model& model() {
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        std::array<int32_t, 2> world{};
        if (!krv::fuzzing::new_small_model(kDbno, master, world)) return m;
        // In /E2 of the zone: members of both kinds of equipment.
        m.elements.push_back(current_element());
        if (member("CYLI")) m.elements.push_back(current_element());
        back();
        if (member("BOX")) m.elements.push_back(current_element());
        back();
        back();
        if (member("PIPE")) {
            m.elements.push_back(current_element());
            if (member("BRAN")) {
                m.elements.push_back(current_element());
                put_position("HPOS", 0, 0, 0);
                put_position("TPOS", 3000, 0, 0);
                float x = 1000;
                for (const char* type : {"ELBO", "TEE", "VALV"}) {
                    if (!member(type)) continue;
                    m.elements.push_back(current_element());
                    put_position("POS", x, 0, 0);
                    x += 500;
                    back();
                }
                back();
            }
            back();
        }
        if (member("REST") && member("HANG")) {
            m.elements.push_back(current_element());
            if (member("ATTA")) m.elements.push_back(current_element());
        }
        krv::CISCIN();
        krv::CISMOD(krv::KRVSYN, krv::KRVACT);
        krv::PXINIT();
        krv::install_plant_value_services();
        krv::CXINI();
        krv::gfx_register_selection_object();
        // Sets look their elements up on the draw list.
        krv::testing::start_draw_list();
        // The navigate mode's factory, without the interaction manager.
        MUVO_Element::setFactory(muvo_factory_for_mode(1));
        m.ready = krv::db_last_error() == 0 || !m.elements.empty();
        return m;
    }();
    return made;
}

int32_t word_of(FuzzInput& input) {
    switch (input.byte() % 5) {
        case 0:
            return std::numeric_limits<int32_t>::min();
        case 1:
            return std::numeric_limits<int32_t>::max();
        case 2:
            return 0;
        default:
            return input.word();
    }
}

// A DBREF of a made element (its first word negated at times: a tube's
// segment name), of any words, or with its members unset.
krv::ZEKVariable* reference_of(FuzzInput& input) {
    krv::ZEKVariable* ref = krv::zek_new_variable("DBREF");
    if (ref == nullptr) return nullptr;
    const uint8_t kind = input.byte();
    if (kind < 16) return ref;
    Ref words{word_of(input), word_of(input)};
    const std::vector<Ref>& made = model().elements;
    if (kind < 200 && !made.empty()) {
        words = made[input.byte() % made.size()];
        if (input.byte() < 64 && words[0] != std::numeric_limits<int32_t>::min()) words[0] = -words[0];
    }
    for (const auto& [name, value] : {std::pair{"REF1", words[0]}, std::pair{"REF2", words[1]}}) {
        if (krv::ZEKVariable* member = ref->findMember(name)) member->setIntValue(value);
    }
    return ref;
}

// Each set lists exactly its objects.
void check_set(krv::ZEKVariable* variable) {
    auto* selection = dynamic_cast<krv::ZEKSelection*>(variable->getObject());
    if (selection == nullptr) return;
    MUVO_ElementList listed;
    selection->set().getSelectedObjects(listed);
    require(listed.size() == selection->set().size(), "a set lists every object it holds");
    require(selection->set().isEmpty() == (selection->set().size() == 0), "an empty set holds nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = model().ready;
    require(ready, "the model and the SELECTION type are made");
    FuzzInput input(data, size);
    krv::db_clear_error();
    const std::span<const krv::SelectionMethod> methods = krv::selection_methods();
    std::array<krv::ZEKVariable*, 3> sets{};
    for (krv::ZEKVariable*& set : sets) set = krv::zek_new_variable("SELECTION");
    for (int step = 0; step < kMostSteps && !input.empty(); ++step) {
        const krv::SelectionMethod& method = methods[input.byte() % methods.size()];
        krv::ZEKVariable* receiver = sets[input.byte() % sets.size()];
        krv::ZEKVariable* argument = nullptr;
        bool temporary = false;
        if (method.argument == "DBREF") {
            argument = reference_of(input);
            temporary = true;
        } else if (method.argument == "SELECTION") {
            argument = sets[input.byte() % sets.size()];
        }
        const std::array<krv::ZEKVariable*, 2> arguments{receiver, argument};
        const int32_t count = argument != nullptr ? 2 : 1;
        krv::ZEKVariable* result =
            method.callback(receiver->getObject(), std::span<krv::ZEKVariable* const>(arguments.data(), count), count);
        if (result != nullptr && result != receiver) krv::zek_delete_variable(result->token());
        if (temporary && argument != nullptr) krv::zek_delete_variable(argument->token());
        krv::db_clear_error();
        for (krv::ZEKVariable* set : sets) check_set(set);
        require(krv::GFX_SelectedObjects::instance().isEmpty(), "the views' selection is left alone");
    }
    for (krv::ZEKVariable* set : sets) krv::zek_delete_variable(set->token());
    return 0;
}
