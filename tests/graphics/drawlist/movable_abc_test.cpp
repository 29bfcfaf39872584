// The movable adapters on ABC: a world move of /PUMPA, whose zone is turned,
// lands in its own POS through the zone's inverse rotation while its world
// position follows the move; a turn about its own origin changes only its
// orientation; a branch head moves alone; a section plane shifts or turns;
// an identity move, an owner frame that cannot be inverted and an element
// that is gone change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "database/objects/db_element.h"
#include "graphics/drawlist/movable/krv_movable.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace krv::testing {
namespace {

DB_Element element_named(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

std::string text(const D3_Point& p) {
    char line[96];
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f", p.x(), p.y(), p.z());
    return line;
}
std::string text(const D3_Vector& v) { return text(D3_Point() + v); }

// The world position and the local POS of the element, each moved.
std::string positions(const MUVO_Element& e) {
    MUVO_Element fresh(e.element());
    return "world " + text(D3_Point() + fresh.getTransform().shift()) + " local " + text(fresh.getLocalPosition());
}

// /PUMPA seen through a world transform of zero scale, as a damaged owner
// chain would give it.
class FlattenedElement : public MUVO_Element {
public:
    using MUVO_Element::MUVO_Element;
    MUVO_Element* objectCopy() const override { return new FlattenedElement(element()); }
    D3_Transform getTransform() override { return D3_Transform(D3_Matrix(0.0), {10000, 6000, 500}); }
};

int movable_checks() {
    // World positions and orientations are the module's pseudo attributes.
    KRVPPG();
    CATPPG();
    // The adapters keep copies made by the current factory, as the module's.
    MUVO_Auto_ElementFactory factory;
    MUVO_Element::setFactory(&factory);
    check_output_line("--- checks");
    const MUVO_Element pump(element_named("/PUMPA"));
    const MUVO_Element zone(element_named("/ZONEA"));
    check_output_line("before " + positions(pump));
    // What the zone's inverse rotation makes of (100, 0, 0).
    const D3_Matrix inverse_zone = zone.getLocalOrientation().transpose();
    check_output_line("zone turns it to " + text(inverse_zone * D3_Vector(100, 0, 0)));
    std::unique_ptr<KRV_MovableElement> moving(KRV_MovableElement::create(&pump));
    const bool moved = moving->move(D3_Transform(D3_IdentityMatrix, {100, 0, 0}));
    check_output_line(std::string("moved ") + (moved ? "T" : "F"));
    check_output_line("after " + positions(pump));
    const bool unmoved = moving->move(D3_Transform());
    check_output_line(std::string("identity ") + (unmoved ? "T" : "F") + " " + positions(pump));
    // A quarter turn about the world Z axis through the pump's origin.
    const D3_Point at = D3_Point() + MUVO_Element(pump.element()).getTransform().shift();
    const D3_Matrix quarter(std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1});
    const D3_Transform turn = D3_Transform(D3_IdentityMatrix, at - D3_Point()) * D3_Transform(quarter, {}) *
                              D3_Transform(D3_IdentityMatrix, D3_Point() - at);
    const bool turned = moving->move(turn);
    check_output_line(std::string("turned ") + (turned ? "T" : "F") + " " + positions(pump));
    const D3_Matrix world_rotation = MUVO_Element(pump.element()).getTransform().rotation();
    check_output_line("x axis now " + text(world_rotation * D3_Vector(1, 0, 0)));

    // The head of /B1 moves alone; the tail stays.
    const MUVO_HposElement head(element_named("/B1"));
    const MUVO_TposElement tail(element_named("/B1"));
    const std::string tail_before = text(MUVO_TposElement(tail.element()).getPosition());
    std::unique_ptr<KRV_MovableElement> head_move(KRV_MovableElement::create(&head));
    check_output_line(std::string("head adapter ") + (dynamic_cast<KRV_MovableHposElement*>(head_move.get()) ? "T" : "F"));
    const bool head_moved = head_move->move(D3_Transform(D3_IdentityMatrix, {0, 0, 50}));
    check_output_line(std::string("head moved ") + (head_moved ? "T" : "F") + " to " +
                      text(MUVO_HposElement(head.element()).getPosition()) + ", tail " +
                      (text(MUVO_TposElement(tail.element()).getPosition()) == tail_before ? "kept" : "moved"));

    // A section plane shifts by a translation and turns by a rotation.
    const MUVO_SectionElement plane(element_named("/S1-FP1"));
    std::unique_ptr<KRV_MovableElement> plane_move(KRV_MovableElement::create(&plane));
    check_output_line(std::string("plane adapter ") + (dynamic_cast<KRV_MovableSPElement*>(plane_move.get()) ? "T" : "F"));
    plane_move->move(D3_Transform(D3_IdentityMatrix, {0, 0, 100}));
    check_output_line("plane at " + text(MUVO_SectionElement(plane.element()).getPosition()));
    plane_move->move(D3_Transform(quarter, {}));
    check_output_line("plane normal " + text(MUVO_SectionElement(plane.element()).getNormal()));

    const FlattenedElement flattened(element_named("/PUMPA"));
    std::unique_ptr<KRV_MovableElement> flat_move(KRV_MovableElement::create(&flattened));
    const bool flat_moved = flat_move->move(D3_Transform(D3_IdentityMatrix, {100, 0, 0}));
    check_output_line(std::string("no owner frame ") + (flat_moved ? "T " : "F ") + positions(pump));

    const MUVO_Element gone;
    check_output_line(std::string("gone ") + (KRV_MovableElement::create(&gone) == nullptr ? "none" : "adapter"));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class MovableAdaptersOnAbc : public ProjectCommands {};

TEST_F(MovableAdaptersOnAbc, AWorldMoveReachesTheElementThroughItsOwnersFrame) {
    const Outcome outcome = check_on_design(movable_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before world 10000.000 6000.000 500.000 local 1000.000 0.000 500.000\n"
              "zone turns it to 0.000 -100.000 0.000\n"
              "moved T\n"
              "after world 10100.000 6000.000 500.000 local 1000.000 -100.000 500.000\n"
              "identity T world 10100.000 6000.000 500.000 local 1000.000 -100.000 500.000\n"
              "turned T world 10100.000 6000.000 500.000 local 1000.000 -100.000 500.000\n"
              "x axis now 0.000 -1.000 0.000\n"
              "head adapter T\n"
              "head moved T to 0.000 0.000 50.000, tail kept\n"
              "plane adapter T\n"
              "plane at 0.000 0.000 600.000\n"
              "plane normal -1.000 0.000 0.000\n"
              "no owner frame F world 10100.000 6000.000 500.000 local 1000.000 -100.000 500.000\n"
              "gone none\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
