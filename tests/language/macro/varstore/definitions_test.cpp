// Object types in the store: definitions, redefinitions, nesting, the name
// tests and the types the engine defines itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/variable/object_definition.h"

namespace krv {
namespace {

// Drives type definitions through their whole course: beginDefinition opens a type, defineMember
// fills it and endDefinition closes it, after which the type is looked up by name and variables
// are made from it. Definitions may nest, so a member goes to the innermost one still open.
// Lookups by name are static calls on the store class, while defining and creating go through the
// test's own store. Failures are checked by return value or by the text of the raised error.
class Definitions : public testing::EngineTest {};

// Walks the definition itself as a table from names to types and drops the type pointers. Names
// come in table order, not in the order of definition, so a caller comparing them with a fixed
// list has to sort first.
std::vector<std::string> member_names(const ZEKObjectDefinition& definition) {
    std::vector<std::string> names;
    StringToPtrHashIterator walk(definition);
    std::string_view name;
    void* type = nullptr;
    while (walk.next(name, type)) names.emplace_back(name);
    return names;
}

TEST_F(Definitions, EachDefinitionTakesTheNextCode) {
    ZEKLocalVariableStore& s = store();
    ASSERT_EQ(s.beginDefinition("CODED_ONE", kZekLibraryKind), 0);
    s.endDefinition();
    ASSERT_EQ(s.beginDefinition("CODED_TWO", kZekLibraryKind), 0);
    s.endDefinition();
    output();
    // The difference is exactly one, so nothing else may be defined between the two types, not
    // even by a helper.
    EXPECT_EQ(ZEKVariableStore::typeCodeOfName("CODED_TWO"), ZEKVariableStore::typeCodeOfName("CODED_ONE") + 1);
    EXPECT_EQ(ZEKVariableStore::definitionOfName("CODED_ONE")->kind, kZekLibraryKind);
}

TEST_F(Definitions, ARedefinitionRenamesTheOldTypeWhoseVariablesKeepIt) {
    ZEKLocalVariableStore& s = store();
    s.beginDefinition("PIPEDATA", kZekProgramKind);
    s.defineMember("BORE", "REAL");
    s.endDefinition();
    output();
    // Fetched before the redefinition, because afterwards the plain name leads to the new
    // definition.
    ZEKObjectDefinition* older = ZEKVariableStore::definitionOfName("PIPEDATA");
    ZEKVariable* old_variable = s.CreateVariable("", "PIPEDATA", false);
    ::testing::internal::CaptureStderr();
    // Taking the name of a finished type succeeds with 0 and only warns. The capture spans just
    // this call, so the warning has to come from the begin and not from a later member or end.
    ASSERT_EQ(s.beginDefinition("PIPEDATA", kZekProgramKind), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("ZEK WARNING: Redefinition of object <PIPEDATA>"),
              std::string::npos);
    s.defineMember("LENGTH", "REAL");
    s.endDefinition();
    // The old name gets _OLD and the type's own code: a type with code 57 would become
    // PIPEDATA_OLD57. The code keeps names apart when one type is redefined repeatedly.
    const std::string renamed = "PIPEDATA_OLD" + std::to_string(older->typeCode());
    EXPECT_EQ(ZEKVariableStore::definitionOfName(renamed), older);
    EXPECT_TRUE(older->obsolete);
    EXPECT_EQ(old_variable->definition(), older);
    EXPECT_EQ(old_variable->typeName(), renamed);
    ZEKVariable* new_variable = s.CreateVariable("", "PIPEDATA", false);
    // The new type starts empty: LENGTH is there and BORE is not, so members of the old definition
    // are not merged in.
    EXPECT_NE(new_variable->findMember("LENGTH"), nullptr);
    EXPECT_EQ(new_variable->findMember("BORE"), nullptr);
    EXPECT_GT(new_variable->typeCode(), older->typeCode());
}

TEST_F(Definitions, NestedDefinitionsGoBackToTheOuterOne) {
    ZEKLocalVariableStore& s = store();
    ASSERT_EQ(s.beginDefinition("NEST_OUTER", kZekProgramKind), 0);
    // A name whose definition is still open is refused, unlike that of a finished type. The
    // refused call opens no level, so the two endDefinition calls below close the inner and then
    // the outer type.
    EXPECT_EQ(s.beginDefinition("NEST_OUTER", kZekProgramKind), kZekAlreadyDefining);
    ASSERT_EQ(s.beginDefinition("NEST_INNER", kZekProgramKind), 0);
    s.defineMember("X", "REAL");
    s.endDefinition();
    // Y lands in NEST_OUTER because ending the inner definition made the outer one current again.
    // By then NEST_INNER is complete and can serve as a member type.
    s.defineMember("Y", "NEST_INNER");
    s.endDefinition();
    output();
    EXPECT_TRUE(ZEKVariableStore::hasMember("NEST_INNER", "X"));
    EXPECT_TRUE(ZEKVariableStore::hasMember("NEST_OUTER", "Y"));
    EXPECT_FALSE(ZEKVariableStore::hasMember("NEST_OUTER", "X"));
    // With no definition open both forms raise an error, each with its own text, and the checked
    // form also answers false.
    EXPECT_FALSE(s.defineMemberChecked("Z", "REAL"));
    EXPECT_TRUE(raised("(46,93)"));
    s.defineMember("Z", "REAL");
    EXPECT_TRUE(raised("Member Definition must follow Define Object"));
    s.beginDefinition("NEST_DOUBLE", kZekProgramKind);
    s.defineMember("A", "REAL");
    // A repeated member name is an error even when its type differs.
    s.defineMember("A", "STRING");
    s.endDefinition();
    EXPECT_TRUE(raised("STRUCTURE DEFINITION ERROR"));
}

TEST_F(Definitions, TypeNameTests) {
    // Lower case is accepted here, whereas ZEKVariable::typeCodeOf answers -1 for the same text.
    EXPECT_TRUE(ZEKVariableStore::isBuiltInTypeName("real"));
    EXPECT_FALSE(ZEKVariableStore::isBuiltInTypeName("REFERENCE"));
    EXPECT_FALSE(ZEKVariableStore::isBuiltInTypeName(""));
    EXPECT_TRUE(ZEKVariableStore::isKnownTypeName("ERROR"));
    EXPECT_FALSE(ZEKVariableStore::isKnownTypeName("NOT_A_TYPE"));
    EXPECT_FALSE(store().typeExists("NOT_A_TYPE"));
    EXPECT_FALSE(ZEKVariableStore::isUserDefinableType("ERROR")) << "defined by the program";
    EXPECT_TRUE(ZEKVariableStore::isUserDefinableType("NOT_A_TYPE"));
    EXPECT_FALSE(ZEKVariableStore::isUserDefinableType("STRING"));
    EXPECT_EQ(ZEKVariableStore::typeCodeOfName(""), zek_type::untyped);
    EXPECT_EQ(ZEKVariableStore::typeCodeOfName("UNTYPED"), zek_type::untyped);
    // An unknown name gives -1, which is distinct from the untyped code that the empty name gives.
    EXPECT_EQ(ZEKVariableStore::typeCodeOfName("ARRAX"), -1) << "looked up as an object type";
    // Declaring gives a type its code before it has members. Declaring it again returns the same
    // code, so a code already handed out stays valid.
    const int32_t declared = store().declareType("DECLARED_FIRST");
    EXPECT_EQ(ZEKVariableStore::typeCodeOfName("DECLARED_FIRST"), declared);
    EXPECT_EQ(store().declareType("DECLARED_FIRST"), declared);
}

TEST_F(Definitions, TheEngineDefinesErrorPublicErrorAndZek) {
    const ZEKObjectDefinition* error = ZEKVariableStore::definitionOfName("ERROR");
    ASSERT_NE(error, nullptr);
    std::vector<std::string> names = member_names(*error);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CALL_STACK", "MESSAGE_KEY", "MODULE_NAME", "NOALERT", "TEXT"}));
    EXPECT_EQ(zek_engine_data().error_code, error->typeCode());
    EXPECT_TRUE(ZEKVariableStore::hasMember("PUBLIC_ERROR", "ERRORTOKEN"));
    const ZEKVariable* zek = store().variableOfName("ZEK", true);
    ASSERT_NE(zek, nullptr);
    EXPECT_EQ(zek->typeName(), "ZEK");
    // A second run must leave the existing ZEK variable in place, as the same record and not
    // merely an equal one.
    store().defineBuiltInTypes(nullptr);
    EXPECT_EQ(store().variableOfName("ZEK", true), zek) << "defined once";

    // GETPATHNAME finds nothing while no macro library is searched.
    ZEKVariable* name = text("anything.zekmac");
    // The receiver's token comes first, then the method's arguments.
    const std::array<int32_t, 2> arguments = {zek->token(), name->token()};
    int32_t result = 0;
    EXPECT_FALSE(store().invokeMethod("GETPATHNAME", arguments, result));
    // The failed call still fills result with the token of a variable whose TEXT member holds the
    // message.
    ZEKVariable* answer = store().variableOfToken(result);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->findMember("TEXT")->stringValue(), "(44,33)   FNF:File not found");
}

TEST_F(Definitions, AttributesListMembersInTableOrder) {
    ZEKLocalVariableStore& s = store();
    s.beginDefinition("ABC_TYPE", kZekProgramKind);
    for (const char* member : {"A", "B", "C"}) s.defineMember(member, "REAL");
    s.endDefinition();
    s.addAttributeMethods("ABC_TYPE");
    output();
    ZEKVariable* names = temporary("ARRAY");
    s.GetStructureMemberNames("ABC_TYPE", names->token());
    std::vector<std::string> listed;
    for (int32_t i = 1; i <= names->highestIndex(); ++i) listed.push_back(names->element(i)->stringValue());
    // Defined as A, B, C but listed as A, C, B: the listing follows the table's walk, and the
    // check of element 2 below relies on it.
    EXPECT_EQ(listed, (std::vector<std::string>{"A", "C", "B"}));

    ZEKVariable* object = s.CreateVariable("", "ABC_TYPE", false);
    ZEKVariable* list = temporary("ARRAY");
    const int32_t members = s.GetStructureMembers(*object, *list);
    ZEKVariable* tokens = s.variableOfToken(members);
    ASSERT_NE(tokens, nullptr);
    // The list holds the members' tokens as numbers, not their values. Element 2 is C, since
    // indices start at 1 and C comes second in table order.
    EXPECT_EQ(tokens->element(2)->intValue(), object->findMember("C")->token());
    // A target that is not an array gives 0 in place of a token, and an error is raised.
    EXPECT_EQ(s.GetStructureMembers(*object, *real(1.0)), 0);
    EXPECT_TRUE(raised("INVALID TYPE: Array Expected for Get Structure Members"));
    const std::array<int32_t, 1> receiver = {object->token()};
    int32_t result = -1;
    EXPECT_TRUE(s.invokeMethod("ATTRIBUTES", receiver, result)) << "filed for the type";
}

}  // namespace
}  // namespace krv
