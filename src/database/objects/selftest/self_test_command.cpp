// The series run on the self-test project alone: they expect its elements
// and names, and some of them change or save the database.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/selftest/self_test_command.h"
#include "database/objects/selftest/self_tests.h"
#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kSelfTestModule = 43;
constexpr int32_t kNotSelfTestProject = 650;

}  // namespace

void DBLYTS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbtestact/DBLYTS");
    if (!in_self_test_project()) {
        MRSNCH(1, kSelfTestProject, -1);
        refuse_command(kSelfTestModule, kNotSelfTestProject);
        return;
    }
    switch (step) {
        case 2: ATATST(); break;
        case 3: dbNounTests(); break;
        case 4: runDBMDBTests(); break;
        case 5: runDBTableTests(); break;
        case 6: runDBClientElementTests(); break;
        default: runDBElementTests(); break;
    }
}

}  // namespace krv
