// A branch's list of route constraints on the sample: linking at either end
// and in the middle, refusals of what is linked already, unlinking that
// keeps the list's two ends right, and the walk to the next route target
// past multiport constraints that are no target of their own.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A constraint that only has a name, and for a multiport whether it is a
// route target of its own.
class Probe final : public RR_RouteConstraint {
public:
    explicit Probe(std::string name, int multiport = 0) : name_(std::move(name)), multiport_(multiport) {}
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    bool getArrivePosition(D3_Point& position) override {
        position = {100, 200, 300};
        return true;
    }
    bool getArriveDirection(D3_Vector& direction) override {
        direction = {0, 1, 0};
        return true;
    }
    double getArriveMinBendLength() override { return 75; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 0; }
    double getArriveBore() override { return 0; }
    double getLeaveBore() override { return 0; }
    std::string& getDescription(std::string& text) override { return text = name_; }
    bool isMultiPortConstraint() const override { return multiport_ != 0; }
    bool isRouteTarget() const override { return multiport_ != 1; }

private:
    std::string name_;
    int multiport_;
};

std::string constraint_name(RR_RouteConstraint* constraint) {
    std::string text = "null";
    if (constraint != nullptr) constraint->getDescription(text);
    return text;
}

// Forwards, backwards (which must agree) and both ends.
std::string list_of(const RR_Branch& branch) {
    std::string forward;
    std::string backward;
    RR_RouteConstraint* first = branch.getHeadConstraintPtr();
    RR_RouteConstraint* last = branch.getTailConstraintPtr();
    for (RR_RouteConstraint* c = first; c != nullptr; c = c->getNext()) {
        forward += constraint_name(c) + " ";
        if (c->getBranch() != &branch) forward += "(foreign) ";
    }
    for (RR_RouteConstraint* c = last; c != nullptr; c = c->getPrevious()) backward = constraint_name(c) + " " + backward;
    return forward + (forward == backward ? "" : "| " + backward) + "[" + constraint_name(first) + ".." + constraint_name(last) + "]";
}

int constraint_list_checks() {
    put_line("--- checks");
    RR_Branch branch(named("/AF/B1"));
    RR_Branch other(named("/AR/B1"));
    auto* b = new Probe("B");
    auto* d = new Probe("D");
    // Each answer in turn: the order of the calls matters.
    std::string answers;
    const auto answer = [&](bool done) { answers += done ? '1' : '0'; };
    answer(b->appendToBranch(&branch));
    answer(d->appendToBranch(&branch));
    answers += " again ";
    answer(b->appendToBranch(&branch));
    answer(d->appendToBranch(&branch));
    answers += " elsewhere ";
    answer(d->appendToBranch(&other));
    put_line("append " + answers);
    auto* a = new Probe("A");
    auto* c = new Probe("C");
    auto* e = new Probe("E");
    Probe loose("loose");
    answers.clear();
    answer(a->insertBefore(b));
    answer(c->insertAfter(b));
    answer(e->insertAfter(d));
    answers += " linked ";
    answer(c->insertAfter(a));
    answer(c->insertBefore(e));
    answers += " next to nothing ";
    answer(loose.insertAfter(nullptr));
    answer(loose.insertBefore(&loose));
    put_line("insert " + answers);
    put_line(list_of(branch));
    delete c;
    put_line("middle gone: " + list_of(branch));
    delete a;
    delete e;
    put_line("ends gone: " + list_of(branch));
    delete b;
    delete d;
    put_line("all gone: " + list_of(branch));

    // A point past two multiports that are no targets: the first is handed
    // over, the second deleted; a flagged multiport is a target itself.
    auto* start = new Probe("start");
    start->appendToBranch(&branch);
    for (const char* name : {"M1", "M2"}) (new Probe(name, 1))->appendToBranch(&branch);
    (new Probe("P"))->appendToBranch(&branch);
    (new Probe("T", 2))->appendToBranch(&branch);
    RR_RouteConstraint* passed = nullptr;
    RR_RouteConstraint* target = start->getNextRouteTarget(passed);
    put_line("target " + constraint_name(target) + " passed " + constraint_name(passed) + ": " + list_of(branch));
    target = target->getNextRouteTarget(passed);
    put_line("target " + constraint_name(target) + " passed " + constraint_name(passed));
    put_line("end " + constraint_name(target->getNextRouteTarget(passed)) + " passed " + constraint_name(passed));
    // The default arrival on a plane: one bend length back, on the axis.
    const D3_Point on_axis = target->getArriveForPlane({0, -1, 0});
    put_line("on the axis " + std::to_string(on_axis.x()) + " " + std::to_string(on_axis.y()) + " " +
             std::to_string(on_axis.z()));
    branch.clearConstraintList();
    put_line("cleared: " + list_of(branch));
    // A list left behind goes with its branch.
    (new Probe("left"))->appendToBranch(&other);
    put_line("--- end");
    return 0;
}

std::string constraint_point_text(const D3_Point& p) {
    return rounded(static_cast<float>(p.x())) + " " + rounded(static_cast<float>(p.y())) + " " +
           rounded(static_cast<float>(p.z()));
}

std::string constraint_vector_text(const D3_Vector& v) { return constraint_point_text(D3_Point() + v); }

std::string leave_of(RR_HeadConstraint& head) {
    D3_Point position;
    D3_Vector direction;
    const bool placed = head.getLeavePosition(position);
    const bool directed = head.getLeaveDirection(direction);
    return placed ? constraint_point_text(position) + (directed ? " along " + constraint_vector_text(direction) : "") : "none";
}

std::string arrive_of(RR_TailConstraint& tail) {
    D3_Point position;
    D3_Vector direction;
    if (!tail.getArrivePosition(position)) return "none";
    tail.getArriveDirection(direction);
    return constraint_point_text(position) + " along " + constraint_vector_text(direction);
}

std::string work_points_of(const RR_Branch& branch) {
    std::string line;
    std::string name;
    for (int i = 0; branch.getWorkPointName(i, name); ++i) line += (i == 0 ? "" : ", ") + name;
    return line;
}

int end_constraint_checks() {
    put_line("--- checks");
    {
        // The head's own end: HPOS, moved along HDIR by an end offset that
        // is more than rounding; the direction is the nearest axis.
        RR_Branch branch(named("/AF/B1"));
        RR_HeadConstraint head(&branch);
        std::string line = "/AF/B1 head " + leave_of(head);
        head.setEndOffset(250);
        line += ", offset 250 " + leave_of(head);
        head.setEndOffset(1e-7);
        line += ", offset 1e-7 " + leave_of(head);
        put_line(line + ", arrive bore " + rounded(static_cast<float>(head.getArriveBore())) + " leave bore " +
                 rounded(static_cast<float>(head.getLeaveBore())));
        // The tail of a branch whose tail is free answers nothing.
        RR_TailConstraint tail(&branch);
        D3_Point position;
        put_line("/AF/B1 free tail " + arrive_of(tail) + " position " + std::to_string(tail.getPosition(position)) +
                 " plane fit " + std::to_string(tail.getPreviousPlaneFit()) + " after " +
                 (tail.getAfterComponent() == nullptr ? "none" : "a member"));
    }
    {
        // A work point naming the branch itself is accepted silently; one
        // naming a nozzle outside the branch is reported and left out.
        RR_Branch branch(named("/AW/B1"));
        RR_HeadConstraint head(&branch);
        RR_TailConstraint tail(&branch);
        put_line("/AW/B1 head " + leave_of(head) + " tail " + arrive_of(tail) + " bores " +
                 rounded(static_cast<float>(head.getLeaveBore())) + " " +
                 rounded(static_cast<float>(tail.getArriveBore())) + " work points " +
                 std::to_string(head.getLastComponentPtr() != nullptr) +
                 std::to_string(tail.getFirstComponentPtr() != nullptr));
    }
    {
        // Work points on members: the head's is where the route starts, the
        // tail starts after the member before its own.
        RR_Branch branch(named("/AW/B2"));
        RR_HeadConstraint head(&branch);
        RR_TailConstraint tail(&branch);
        const RR_PipingComponent* first = branch.neighbourComponent(branch.lastMemberComponent(), 1);
        put_line("/AW/B2 head work point last " +
                 std::to_string(head.getLastComponentPtr() == branch.lastMemberComponent()) + " after it " +
                 std::to_string(head.getAfterComponent() == head.getLastComponentPtr()) + ", tail work point first " +
                 std::to_string(tail.getFirstComponentPtr() == first) + " after none " +
                 std::to_string(tail.getAfterComponent() == nullptr));
        // Without work points the tail lies after the last member.
        branch.putAtt(*ATT_TWPT, DB_Element());
        RR_TailConstraint plain(&branch);
        put_line("plain tail after last " + std::to_string(plain.getAfterComponent() == branch.lastMemberComponent()));
        put_line("/AW/B2 ok " + std::to_string(branch.ok()) + " work points: " + work_points_of(branch));
    }
    {
        RR_Branch branch(named("/AF/B1"));
        put_line("/AF/B1 ok " + std::to_string(branch.ok()) + " work points: " + work_points_of(branch));
    }
    {
        // A free head (no position given) leaves from nowhere.
        RR_Branch branch(named("/AX/BT"));
        RR_HeadConstraint head(&branch);
        D3_Point position;
        put_line("/AX/BT free head " + leave_of(head) + " position " + std::to_string(head.getPosition(position)));
    }
    put_line("--- end");
    return 0;
}

std::string end_text(const RR_Branch& branch, bool head) {
    const D3_Point position = head ? branch.getHeadPosition() : branch.getTailPosition();
    const D3_Vector direction = head ? branch.getHeadDirection() : branch.getTailDirection();
    return constraint_point_text(position) + " along " + constraint_vector_text(direction) + " bore " +
           rounded(static_cast<float>(head ? branch.getHeadBore() : branch.getTailBore()));
}

int connection_checks() {
    put_line("--- checks");
    // The module's pseudo attributes: the world transforms.
    KRVPPG();
    rr_debugFlags() = 1 << kDebugProgress;
    // A nozzle's first p-point, a tee's branch p-point and the end of the
    // branch hung on, each brought into the branch owner's frame.
    for (const char* name : {"/P100/B1", "/P2/B2", "/P3/B2"}) {
        RR_Branch branch(named(name));
        const bool connected = branch.connectToHeadComponent();
        put_line(std::string(name) + " head " + std::to_string(connected) + ": " + end_text(branch, true));
    }
    {
        RR_Branch branch(named("/P3/B2"));
        const int state = branch.tailState();
        const bool connected = branch.connectToTailComponent();
        put_line("/P3/B2 tail state " + std::to_string(state) + " " + std::to_string(connected) + ": " +
                 end_text(branch, false));
    }
    {
        // No placed member: the tail turns back at the head.
        RR_Branch branch(named("/AF/B1"));
        branch.setTailFromLastComponent();
        put_line("/AF/B1 free tail: " + end_text(branch, false));
    }
    {
        // Head and tail on two members of one branch, nothing between.
        RR_Branch branch(named("/AW/B3"));
        const bool empty_list = branch.headAndTailShareOwner();
        auto* head = new RR_HeadConstraint(&branch);
        auto* tail = new RR_TailConstraint(&branch);
        head->appendToBranch(&branch);
        tail->appendToBranch(&branch);
        const bool shared = branch.headAndTailShareOwner();
        (new Probe("between"))->insertAfter(head);
        put_line("/AW/B3 shares an owner " + std::to_string(empty_list) + std::to_string(shared) +
                 std::to_string(branch.headAndTailShareOwner()));
        RR_Branch other(named("/AR/B1"));
        put_line("/AR/B1 shares an owner " + std::to_string(other.headAndTailShareOwner()));
    }
    rr_debugFlags() = 0;
    put_line("--- end");
    return 0;
}

std::string with_work_point_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AW  PSPE /A1\n"
           "                BRAN /AW/B1  HPOS (100 0 0)  HDIR (0.8 0.6 0)  HBOR 50  LHEA true  TPOS (900 0 0)"
           "  TDIR (-0.1 0 0.9)  TBOR 40  LTAI true  HWPT /AW/B1  TWPT /AN1\n"
           "                BRAN /AW/B2  HBOR 50  HWPT /AW-V2  TWPT /AW-V1\n"
           "                    VALV /AW-V1\n"
           "                    VALV /AW-V2\n"
           "                BRAN /AW/B3  HREF /AW-V1  TREF /AW-V2\n";
}

class AutorouterConstraintsOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_work_point_pipe}}); }
};

TEST_F(AutorouterConstraintsOnAbc, TheListKeepsItsEndsThroughLinkingAndUnlinking) {
    const Outcome outcome = check_on_design(constraint_list_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "append 11 again 00 elsewhere 0\n"
              "insert 111 linked 00 next to nothing 00\n"
              "A B C D E [A..E]\n"
              "middle gone: A B D E [A..E]\n"
              "ends gone: B D [B..D]\n"
              "all gone: [null..null]\n"
              "target P passed M1: start M1 P T [start..T]\n"
              "target T passed null\n"
              "end null passed null\n"
              "on the axis 0.000000 275.000000 0.000000\n"
              "cleared: [null..null]\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterConstraintsOnAbc, EndConstraintsTakeTheBranchEndsOrTheirWorkPoints) {
    const Outcome outcome = check_on_design(end_constraint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // HDIR (0.8 0.6 0) leaves along X, TDIR (-0.1 0 0.9) arrives along Z;
    // the head's arrive side has no bore. Making a branch names its work
    // points in branch order, its members among them: /AW/B1's tail is
    // reported once there, once for the test's own tail; /AW/B2's tail
    // work point comes before its head's, so it is not routed.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/AF/B1 head 0 2000 0 along 1 0 0, offset 250 250 2000 0 along 1 0 0, offset 1e-7 0 2000 0 along 1 0 0, "
              "arrive bore 0 leave bore 50\n"
              "/AF/B1 free tail none position 0 plane fit 10 after none\n"
              "(61,801) The tail work point of BRAN /AW/B1 is not a component of the branch\n"
              "(61,801) The tail work point of BRAN /AW/B1 is not a component of the branch\n"
              "/AW/B1 head 100 0 0 along 1 0 0 tail 900 0 0 along 0 0 1 bores 50 40 work points 00\n"
              "(61,802) The tail work point of BRAN /AW/B2 lies before its head work point\n"
              "(61,727) The constraints of BRAN /AW/B2 are inconsistent: the branch is not routed\n"
              "/AW/B2 head work point last 1 after it 1, tail work point first 1 after none 1\n"
              "plain tail after last 1\n"
              "/AW/B2 ok 0 work points: Head Constraint, tail work point, =8193/258, =8193/259, head work point, "
              "Tail Constraint\n"
              "/AF/B1 ok 1 work points: Head Constraint, head work point, tail work point, Tail Constraint\n"
              "/AX/BT free head none position 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterConstraintsOnAbc, BranchEndsAreTakenFromWhatTheyHangOn) {
    const Outcome outcome = check_on_design(connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The sample's ends were authored where the nozzle's and the tee's
    // p-points lie, so reading them back changes nothing. /P3/B1's tail is
    // not given (no LTAI): /P3/B2's head cannot be had from it. /P3/B2's
    // tail names /N1, which /P100/B1's head meets: the tail moves there.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P100/B1 head 1: 5000 2000 2200 along 0 0 1 bore 100\n"
              "/P2/B2 head 1: 500 2000 936.5 along 0 0 -1 bore 50\n"
              "/P3/B2 head 0: 1000 4000 0 along 1 0 0 bore 50\n"
              "/P3/B2 tail state 0 1: 5000 2000 2200 along 0 0 1 bore 100\n"
              "(61,754) BRAN /AF/B1 is a free branch without placed components: its tail is put at its head\n"
              "/AF/B1 free tail: 0 2000 0 along -1 0 0 bore 50\n"
              "/AW/B3 shares an owner 010\n"
              "/AR/B1 shares an owner 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
