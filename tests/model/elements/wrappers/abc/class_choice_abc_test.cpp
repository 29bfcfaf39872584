// Which wrapper class each factory gives the sample's picks: the automatic
// factory by the signs of the picked words, the equipment editor below its
// edited element, the IDL factory's top-level objects, the section planes,
// the forwarding factory, and picks that name nothing.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>

#include "abc_checks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Words = std::array<int32_t, 2>;

// The factory hands back a new wrapper that the caller owns; it is deleted here once its text is
// made. A null answer becomes "null".
std::string picked(MUVO_ElementFactory& factory, const Words& words, const DB_Noun* stop) {
    const std::unique_ptr<MUVO_Element> wrapper(factory.asSignificantElement(words.data(), stop));
    return kind_and_name(wrapper.get());
}

// Tries the factories one after another and prints one line per finding; the test below compares
// the whole output. Each factory is a local that is registered with setFactory before its own
// checks, so the order of the blocks matters, and the registration is cleared before the function
// returns.
int class_choice_checks() {
    prepare_wrapper_checks();
    MUVO_Auto_ElementFactory automatic;
    MUVO_Element::setFactory(&automatic);
    check_output_line("--- checks");
    const Words elbow = sample_words("/P2-E1");
    const Words branch = sample_words("/P2/B1");
    check_output_line("elbow " + picked(automatic, elbow, NOUN_WORL));
    // The signs of the two words say which part of the element was picked. With elbow words (a,
    // b), (-a, b) is the tube it carries, (a, -b) its insulation and (-a, -b) the tube's
    // insulation. Insulation resolves to the wrapper of what it covers, so four picks give two
    // distinct answers, Pipe and Tubi.
    check_output_line("its tube " + picked(automatic, {-elbow[0], elbow[1]}, NOUN_WORL));
    check_output_line("its insulation " + picked(automatic, {elbow[0], -elbow[1]}, NOUN_WORL));
    check_output_line("its tube's insulation " + picked(automatic, {-elbow[0], -elbow[1]}, NOUN_WORL));
    // A branch answers differently from a component: its plain words and its tail pick both give
    // null under the automatic factory, while a negative first word gives the branch's own tube.
    check_output_line("branch " + picked(automatic, branch, NOUN_WORL) + ", its tail " +
                      picked(automatic, {branch[0], -branch[1]}, NOUN_WORL) + ", its tube " +
                      picked(automatic, {-branch[0], branch[1]}, NOUN_WORL));
    {
        // Here the end is asked for by attribute, not by sign, and that does give a Tpos wrapper
        // for the same branch whose tail pick gave null above.
        const std::unique_ptr<MUVO_Element> tail(automatic.asMUVOElement(named("/P2/B1"), ATT_TPOS));
        check_output_line("tail of the branch " + kind_and_name(tail.get()));
        // An end wrapper comes back as the very object passed in, not as a new one. Two
        // unique_ptrs then hold one object, so this one must release it, or it would be deleted
        // twice.
        std::unique_ptr<MUVO_Element> same(automatic.asSignificantElement(tail.get(), NOUN_WORL));
        check_output_line("an end is significant as it is " + std::to_string(same.get() == tail.get()));
        static_cast<void>(same.release());
    }
    // One sample per family: two equipment items, a structural one, a hanger and a piping
    // component, each wrapped directly from its element with no pick words.
    for (const char* name : {"/VESSEL", "/BEAM1", "/H1-A1", "/E1", "/P2-V1"}) {
        const std::unique_ptr<MUVO_Element> wrapper(automatic.asMUVOElement(named(name)));
        check_output_line(std::string(name) + " " + kind_and_name(wrapper.get()));
    }
    // Equipment has no head, so asking for one gives null and not a wrapper of the equipment
    // itself.
    const std::unique_ptr<MUVO_Element> equipment_head(automatic.asMUVOElement(named("/E1"), ATT_HPOS));
    check_output_line("head of equipment " + kind_and_name(equipment_head.get()));
    {
        MUVO_ElementList leg;
        // The call answers twice: it returns the picked tube and fills the list with the leg
        // around it, 11 entries from /P2-E1 to /P2-E2. The temporary word pair lives until the end
        // of the full expression, which is long enough for the pointer passed in.
        const std::unique_ptr<MUVO_Element> tube(
            automatic.asSignificantElements(Words{-elbow[0], elbow[1]}.data(), NOUN_WORL, leg));
        check_output_line("tube pick " + kind_and_name(tube.get()) + " leg " + std::to_string(leg.size()) + ": " +
                          listed(leg));
    }

    // The editor judges picks relative to the element being edited. With no top-level element set,
    // even a good elbow pick gives null.
    MUVO_EE_ElementFactory editor;
    MUVO_Element::setFactory(&editor);
    check_output_line("editor without top " +
                      kind_and_name(std::unique_ptr<MUVO_Element>(editor.asSignificantElement(elbow.data())).get()));
    {
        // The wrapper given as the top is destroyed at the end of this block, before the next
        // pick, so the check also covers an editor that is used after that wrapper is gone.
        const std::unique_ptr<MUVO_Element> pipe(editor.asMUVOElement(named("/P2")));
        editor.setTopLevelElement(pipe.get());
    }
    // The pick climbs from the elbow to the member directly below the edited element: with /P2 on
    // top, /P2-E1 becomes /P2/B1, in a plain wrapper.
    check_output_line("editor below /P2 " +
                      kind_and_name(std::unique_ptr<MUVO_Element>(editor.asSignificantElement(elbow.data())).get()));
    {
        const std::unique_ptr<MUVO_Element> branch_wrapper(editor.asMUVOElement(named("/P2/B1")));
        const std::unique_ptr<MUVO_Element> elbow_wrapper(editor.asMUVOElement(named("/P2-E1")));
        // The same rule asked as a question: the branch lies directly below /P2 and counts, the
        // elbow lies one level deeper and does not.
        check_output_line("significant under the editor: branch " +
                          std::to_string(editor.isSignificantElement(branch_wrapper.get())) + " elbow " +
                          std::to_string(editor.isSignificantElement(elbow_wrapper.get())));
        const std::unique_ptr<MUVO_Element> point(editor.asMUVOElement(named("/P2/B1"), ATT_HPOS));
        // Copied through a base pointer, so this shows that the copy keeps its end class, Hpos,
        // and does not fall back to a plain wrapper of the branch.
        const std::unique_ptr<MUVO_Element> copy(point->objectCopy());
        check_output_line("a head copied under the editor " + kind_and_name(copy.get()));
    }
    editor.setTopLevelElement(nullptr);

    MUVO_IDL_ElementFactory idl;
    MUVO_Element::setFactory(&idl);
    const Words zone = sample_words("/PZ");
    const Words world = sample_words("/*");
    // Read before the picks, so that the comparison after them shows whether the factory moved the
    // current element while searching.
    const ElementRef before = current_reference();
    // The three picks cover three outcomes: the zone stands for itself, the world gives null, and
    // the elbow is raised to its branch /P2/B1.
    check_output_line("idl zone " + picked(idl, zone, NOUN_WORL) + ", world " + picked(idl, world, NOUN_WORL) +
                      ", elbow " + picked(idl, elbow, NOUN_WORL));
    check_output_line("idl leaves the current element " + std::to_string(current_reference() == before));

    MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    const DB_Element vertex = named("/S1-SP1")->mrbFirstMember();
    const std::unique_ptr<MUVO_Element> vertex_wrapper(planes.asMUVOElement(vertex));
    check_output_line("section vertex " + kind_of(vertex_wrapper.get()));
    {
        MUVO_ElementList found;
        // The list is not cleared between the two calls. /S1-FP1, found by the first, still
        // appears just once in the second listing, at its head. The first call takes an element,
        // the second a pair of reference words.
        planes.getAssociatedPlanes(named("/E1"), found);
        check_output_line("planes of /E1 " + listed(found));
        planes.getAssociatedPlanes(sample_words("/S1-PLANES").data(), found);
        check_output_line("planes of the library " + listed(found));
    }

    MUVO_Tellan_ElementFactory forwarding;
    MUVO_Element::setFactory(&forwarding);
    {
        MUVO_ElementList list;
        // The list starts with one entry on purpose: finding it empty afterwards shows that the
        // forwarding call cleared it. Starting from an empty list would prove nothing.
        list.addObjectToList(std::make_unique<MUVO_Element>(named("/E1")).release());
        const std::unique_ptr<MUVO_Element> e1(std::make_unique<MUVO_Element>(named("/E1")));
        // The conditions run from left to right and stop at the first that fails, so list.empty()
        // has to stand after the asSignificantElements call that is expected to empty the list.
        const bool none =
            forwarding.asSignificantElement(elbow.data()) == nullptr &&
            forwarding.asMUVOElement(elbow.data()) == nullptr && forwarding.asMUVOElement(named("/E1")) == nullptr &&
            forwarding.asSignificantElements(elbow.data(), NOUN_WORL, list) == nullptr && list.empty() &&
            !forwarding.isSignificantElement(named("/P2")) && forwarding.findTopSignificantElement(e1.get()) == nullptr;
        check_output_line("forwarding without target answers nothing " + std::to_string(none));
        // With a target set, the same calls now give the target's answers: the vertex becomes a
        // Section wrapper as it did from the planes factory directly, and a head asked of
        // equipment is null.
        forwarding.setCurrentFactory(&planes);
        const std::unique_ptr<MUVO_Element> through(forwarding.asMUVOElement(vertex));
        const std::unique_ptr<MUVO_Element> end(forwarding.asMUVOElement(e1.get(), ATT_HPOS));
        check_output_line("forwarding to the planes " + kind_of(through.get()) + ", an end " + kind_of(end.get()));
        MUVO_Tellan_ElementFactory copy(forwarding);
        // Pointer equality is what counts here: the copy refers to the same planes object and does
        // not hold a factory of its own.
        check_output_line("its copy shares the target " + std::to_string(copy.currentTarget() == &planes));
    }

    // Picks that name nothing.
    MUVO_Element::setFactory(&automatic);
    // A fresh editor without a top-level element, used beside the factories above. The forwarding
    // factory still points at the planes, so it repeats their answers through one more step.
    MUVO_EE_ElementFactory bad_editor;
    const Words box = sample_words("/E1");
    // The first word is real and the second is replaced, so the pair looks plausible but is
    // expected to name no element.
    const Words deleted{box[0], 999999};
    std::string bad = "bad picks";
    // Besides zero and half-zero pairs, the sign combinations of /E1 are tried, since equipment
    // has no tube or insulation to pick. INT_MIN is the edge case for sign handling: its negation
    // does not fit in 32 bits.
    for (const Words& words : {Words{0, 0}, Words{-1, 0}, Words{0, -5}, deleted, Words{-box[0], -box[1]},
                               Words{-box[0], box[1]}, Words{box[0], -box[1]}, Words{INT_MIN, INT_MIN}}) {
        MUVO_ElementFactory* factories[] = {&automatic, &bad_editor, &idl, &planes, &forwarding};
        for (MUVO_ElementFactory* factory : factories) {
            const std::unique_ptr<MUVO_Element> a(factory->asSignificantElement(words.data(), NOUN_WORL));
            const std::unique_ptr<MUVO_Element> b(factory->asMUVOElement(words.data()));
            // One pair per factory, the significant answer before the slash and the direct one
            // after it. Eight picks by five factories give 40 pairs, and the expected text has
            // null in both places of each.
            bad += " " + kind_of(a.get()) + "/" + kind_of(b.get());
        }
        bad += ",";
    }
    check_output_line(bad);
    // Read after the bad picks, so 0 shows that none of them left an error behind in the kernel.
    check_output_line("kernel error " + std::to_string(db_last_error()));
    // The registered factory is a local of this function, so the registration is dropped before it
    // goes out of scope.
    MUVO_Element::setFactory(nullptr);
    check_output_line("--- end");
    return 0;
}

class WrapperClassesOnAbc : public ProjectCommands {};

TEST_F(WrapperClassesOnAbc, EachFactoryChoosesItsClasses) {
    const Outcome outcome = check_on_design(class_choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The output is compared as one string, markers included. A line added, removed or reordered
    // in the checks needs the same change here, in the same place.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "elbow Pipe /P2-E1\n"
              "its tube Tubi tube of /P2-E1\n"
              "its insulation Pipe /P2-E1\n"
              "its tube's insulation Tubi tube of /P2-E1\n"
              "branch null, its tail null, its tube Tubi tube of /P2/B1\n"
              "tail of the branch Tpos TPOS of Branch /P2/B1\n"
              "an end is significant as it is 1\n"
              "/VESSEL Equi /VESSEL\n"
              "/BEAM1 Stru /BEAM1\n"
              "/H1-A1 Hang /H1-A1\n"
              "/E1 Equi /E1\n"
              "/P2-V1 Pipe /P2-V1\n"
              "head of equipment null\n"
              "tube pick Tubi tube of /P2-E1 leg 11: Pipe /P2-E1; Tubi tube of /P2-E1; Pipe /P2-T1; "
              "Tubi tube of /P2-T1; Pipe /P2-FL1; Pipe /P2-G1; Pipe /P2-V1; Pipe /P2-G2; Pipe /P2-FL2; "
              "Tubi tube of /P2-FL2; Pipe /P2-E2\n"
              "editor without top null\n"
              "editor below /P2 Plain /P2/B1\n"
              "significant under the editor: branch 1 elbow 0\n"
              "a head copied under the editor Hpos HPOS of Branch /P2/B1\n"
              "idl zone Plain /PZ, world null, elbow Plain /P2/B1\n"
              "idl leaves the current element 1\n"
              "section vertex Section\n"
              "planes of /E1 Section /S1-FP1\n"
              "planes of the library Section /S1-FP1; Section /S1-PP1; Section /S1-SP1\n"
              "forwarding without target answers nothing 1\n"
              "forwarding to the planes Section, an end null\n"
              "its copy shares the target 1\n"
              "bad picks null/null null/null null/null null/null null/null, "
              "null/null null/null null/null null/null null/null, null/null null/null null/null null/null null/null, "
              "null/null null/null null/null null/null null/null, null/null null/null null/null null/null null/null, "
              "null/null null/null null/null null/null null/null, null/null null/null null/null null/null null/null, "
              "null/null null/null null/null null/null null/null,\n"
              "kernel error 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
