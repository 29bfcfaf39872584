// Every read, failing ones included, leaves the kernel's current element and
// its list position where the routine layer had them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/objects/db_utils.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "reads_fixture.h"

namespace krv::testing {
namespace {

using KernelPlace = ReadsDatabase;

TEST_F(KernelPlace, ReadsLeaveTheCurrentElementAndListPositionAlone) {
    // These elements are made once and reused for each place, and again after the database has
    // been closed.
    const DB_Element pump = element(e1);
    const DB_Element second = element(e2);
    std::string text;
    int number = 0;
    double real = 0;
    bool flag = false;
    DB_Element link;
    std::vector<int> numbers;
    std::vector<double> reals;
    std::vector<DB_Element> links;
    std::vector<const DB_Noun*> nouns;
    D3_Point point;
    D3_Matrix matrix;
    D3_Transform transform;
    // Room for two integers, whereas NUMS on E1 holds three, which makes the over-long read below.
    std::array<int, 2> small{};
    int room = 2;
    // Each entry pairs a label for the failure message with a read. The lambdas capture the locals
    // above by reference, so those must outlive the table. What the reads return is not checked
    // here; only their effect on the kernel's place is.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"text", [&] { pump->getAtt(att("DESC"), text); }},
        {"word as text", [&] { pump->getAtt(att("PURP"), text); }},
        {"integer", [&] { pump->getAtt(att("NUMB"), number); }},
        {"integers", [&] { pump->getAtt(att("NUMS"), numbers); }},
        {"real", [&] { pump->getAtt(att("LENG"), real); }},
        {"reals", [&] { pump->getAtt(att("TRAN"), reals); }},
        {"logical", [&] { pump->getAtt(att("FLAG"), flag); }},
        {"reference", [&] { pump->getAtt(att("LINK"), link); }},
        {"references", [&] { pump->getAtt(att("LINKS"), links); }},
        {"nouns", [&] { pump->getAtt(att("KINDS"), nouns); }},
        {"position", [&] { pump->getAtt(att("POS"), point); }},
        {"orientation", [&] { pump->getAtt(att("ORI"), matrix); }},
        {"transform", [&] { pump->getAtt(att("TRAN"), transform); }},
        {"sequence", [&] { second->getInt(*ATT_SEQU); }},
        {"full name", [&] { pump->asPrintString(); }},
        {"name table", [&] { pump->mrbGetTableAtt(name_code("NAME"), text); }},
        {"default test", [&] { pump->atdefault(att("NUMB")); }},
        {"null element", [&] { DB_Element()->getAtt(att("NUMB"), number); }},
        {"missing attribute", [&] { element(s1)->getAtt(att("NUMB"), number); }},
        {"over-long count", [&] { pump->getAtt(att("NUMS"), small.data(), room); }},
        {"not a transform", [&] { pump->getAtt(att("NINE"), transform); }},
        {"identified list", [&] {
             // The handle starts at 0 on each run, so the list is built afresh and then read back,
             // covering both directions of the conversion.
             std::vector<DB_Element> kept;
             int handle = 0;
             DB_Utils::vectorToKestro({pump, second}, handle, false);
             DB_Utils::kestroToVector(handle, kept);
         }},
    };
    // On S1 with the list position on its second member, at its end and
    // before its first.
    const auto on_second = [&] {
        // An ASSERT inside a lambda leaves only the lambda, not the test. The check on S1 after
        // place() therefore also catches a place that was not reached.
        ASSERT_EQ(db_go_to_element(s1), 1);
        ASSERT_EQ(db_move_down(kDbDirectionFromStart, 2), 1) << db_last_error();
        // Moving down made the second member current. Returning makes S1 current again while the
        // list position stays on that member.
        ASSERT_EQ(db_return(), 1);
    };
    const auto at_end = [&] {
        ASSERT_EQ(db_go_to_element(s1), 1);
        ASSERT_EQ(db_set_end_of_list(), 1);
    };
    // Going to an element without moving in its list leaves the position before the first member.
    const auto before_first = [&] { ASSERT_EQ(db_go_to_element(s1), 1); };
    // The three lambdas have different types, so each is wrapped in std::function to share one
    // list.
    for (const auto& place : {std::function<void()>(on_second), std::function<void()>(at_end),
                              std::function<void()>(before_first)}) {
        place();
        // The first two words are the current element's reference. All four are compared after
        // each read, against this one snapshot, so a read that moves the place can make later
        // labels fail too; look at the first one reported.
        const std::array<int32_t, 4> before = kernel_place();
        ASSERT_EQ((Ref{before[0], before[1]}), s1);
        for (const auto& [what, operation] : operations) {
            operation();
            EXPECT_EQ(kernel_place(), before) << what;
        }
    }
    // A closed database: the failing reads leave the current element of
    // another open state alone too (nothing current).
    ASSERT_NO_FATAL_FAILURE(close_database());
    // A new snapshot is needed, since S1 is no longer current once its database is closed.
    const std::array<int32_t, 4> nothing = kernel_place();
    for (const auto& [what, operation] : operations) {
        operation();
        EXPECT_EQ(kernel_place(), nothing) << what;
    }
}

}  // namespace
}  // namespace krv::testing
