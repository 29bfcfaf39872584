// The element layer's rule operations on a box of the sample project ABC,
// its rules compiled by queries and its values changed by typed commands.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_element.h"
#include "database/objects/db_rule.h"
#include "project_commands_fixture.h"
#include "rule_checks_support.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

// Takes one rule on a new box through storing, reading back, running, switching status, deleting
// and refusal. The checks print a line for each step, and the test compares the whole text at
// once. The steps share the box and build on each other: a length typed in one step enters the
// values expected in the next, so moving or dropping a step changes later lines.
const DB_Attribute& attribute(std::string_view name) {
    const DB_Attribute* found = ATT_UNKNOWN;
    DB_Attribute::findAttribute(std::string(name), found);
    return *found;
}

// The error is fetched from the class, not from the element, so the call reported on is passed
// directly as the argument. A refusal reads as module and message number, such as "no 2,29".
std::string answer(bool done) {
    if (done) return "yes";
    const MR_Message& error = DB_ElementActual::returnError();
    return "no " + std::to_string(error.ModuleNumber()) + "," + std::to_string(error.MessageNumber());
}

int element_rule_checks() {
    print("--- checks");
    type_command_line("/E1");
    type_command_line("NEW BOX /BX1");
    type_command_line("XLEN 300");
    type_command_line("YLEN 200");
    const std::vector<int32_t> stream = compiled("(XLEN + YLEN)");
    const std::array<int32_t, 2> words = named("/BX1");
    DB_Element box(DB_Ref(words[0], words[1]));
    const DB_Attribute& zlen = attribute("ZLEN");
    const DB_Attribute& xlen = attribute("XLEN");
    // Reads ZLEN afresh at each call, so a line shows the value as it stands after the step before
    // it.
    const auto value = [&] { return "ZLEN " + std::to_string(static_cast<int>(box->getDouble(zlen, 0))); };

    DB_Rule rule;
    rule.expression = DB_Expression(std::vector<int>(stream.begin(), stream.end()));
    // With status 1 the rule runs when stored, giving 300 + 200 = 500, and again when XLEN becomes
    // 400, giving 600.
    rule.dynamic = 1;
    rule.type = kReal;
    // Each step is done before its line is made: the parts of one line are
    // evaluated in no fixed order.
    std::string done = answer(box->putRule(zlen, rule));
    print("put " + done + " " + value());
    DB_Rule read;
    const bool got = box->getRule(zlen, read);
    print(std::string("get ") + (got && read == rule && read.type == kReal ? "same" : "differs"));
    std::vector<int> stored;
    box->mrbGetRule(zlen.hashValue(), stored);
    // Two words precede the code: the status, here 1, and the type. The size less 2 must therefore
    // equal the compiled stream's.
    print("stored " + std::to_string(stored.at(0)) + " " + std::to_string(stored.at(1)) + " " +
          (stored.size() - 2 == stream.size() ? "whole" : "cut"));
    // A typed length goes to the current element, so the box is made current first.
    type_command_line("/BX1");
    type_command_line("XLEN 400");
    print("dynamic " + value());

    print("static " + answer(box->changeStatus(zlen, 0)));
    type_command_line("XLEN 500");
    // True means that the value and the rule disagree: ZLEN still holds 600, while 500 + 200 gives
    // 700. Executing the rule brings them together and the same call then answers false.
    const bool differs = box->verifyRule(zlen);
    print("unchanged " + value() + " differs " + (differs ? "yes" : "no"));
    done = answer(box->executeRule(zlen));
    const bool still = box->verifyRule(zlen);
    print("execute " + done + " " + value() + " differs " + (still ? "yes" : "no"));
    // Status 1 is set in its own statement so that it surely comes before the change to 2 in the
    // next line.
    done = answer(box->changeStatus(zlen, 1));
    print("dynamic again " + done + " kept " + answer(box->changeStatus(zlen, 2)));

    // Each list starts with one entry of its own to show that ruleMasters appends and does not
    // clear. The results begin at index 1, and the two lists run in step: entry i of one is the
    // element, entry i of the other the attribute read from it.
    std::vector<DB_Element> masters{DB_Element()};
    std::vector<const DB_Attribute*> read_attributes{ATT_UNKNOWN};
    box->ruleMasters(zlen, masters, read_attributes);
    std::string listed = "masters";
    for (std::size_t i = 1; i < masters.size(); ++i)
        listed += std::string(masters[i] == box ? " box " : " other ") + read_attributes[i]->name();
    print(listed + " kept first " + (masters.front().isNull() ? "yes" : "no"));

    done = answer(box->propagateRules(xlen));
    print("propagate " + done + " all " + answer(box->executeAllRules()));
    const bool onZlen = box->existRule(zlen);
    // A rule belongs to the attribute it computes, so XLEN, which it only reads, has none.
    print(std::string("exists ") + (onZlen ? "yes" : "no") + " on XLEN " + (box->existRule(xlen) ? "yes" : "no"));
    done = answer(box->deleteRule(zlen));
    const bool left = box->existRule(zlen);
    // Four characters keep "no " and the first digit of the module number; the rest of the error
    // is not compared.
    print("delete " + done + " exists " + (left ? "yes" : "no") + " get " +
          answer(box->getRule(zlen, read)).substr(0, 4));
    print("delete again " + answer(box->deleteRule(zlen)));

    // A code stream that leaves no room for the status and type words.
    DB_Rule long_rule = rule;
    // The two leading words would bring these 499 to 501. The rule was deleted above, so finding
    // none afterwards shows that the refused one left nothing.
    std::vector<int> long_stream(499, 0);
    long_stream[0] = 499;
    long_rule.expression = DB_Expression(long_stream);
    done = answer(box->putRule(zlen, long_rule));
    print("too long " + done + " exists " + (box->existRule(zlen) ? "yes" : "no"));
    return 0;
}

class ElementRules : public ProjectCommands {};

TEST_F(ElementRules, RulesAreStoredRunCheckedSwitchedAndDeleted) {
    const Outcome outcome = check_on_design(element_rule_checks);
    // A bad status does not stop the test here, so the comparison below still shows which step
    // went astray.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // A dynamic rule runs as it is stored and as its masters change; a
    // static one only when executed; a refused rule stores nothing.
    EXPECT_EQ(without_echoes(checks_of(outcome.out)),
              "--- checks\n/E1\n/BX1\n"
              "put yes ZLEN 500\n"
              "get same\n"
              "stored 1 2 whole\n"
              "dynamic ZLEN 600\n"
              "static yes\n"
              "unchanged ZLEN 600 differs yes\n"
              "execute yes ZLEN 700 differs no\n"
              "dynamic again yes kept yes\n"
              "masters box XLEN box YLEN kept first yes\n"
              "propagate yes all yes\n"
              "exists yes on XLEN no\n"
              "delete yes exists no get no 6\n"
              "delete again no 2,29\n"
              "too long no 2,28 exists no\n");
}

}  // namespace
}  // namespace krv::testing
