// The check of a block of saved records: the sorted arrays and the records'
// places answer as the hash maps of the first version did, for blocks that
// hang together and for each way a block can break; the places the check
// gives find each record by its token.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "language/macro/variable/saved_record.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {

using Names = std::vector<std::pair<std::string, int32_t>>;

// One case for the check: a block of records, what surrounds it, and the answer expected. The
// table below fills the fields by position, so their order here must match the rows, and a new
// field in the middle would shift every row.
struct Block {
    std::string what;
    std::vector<ZEKSavedRecord> records;
    Names names;
    int32_t counter = 100;
    // Tells whether a token is known outside the block. Most rows leave it empty, so the check
    // must cope with a function that can't be called.
    std::function<bool(int32_t)> outside;
    bool hangs_together;
};

// The pairs give the index or name first and the token of the held part second: {{1, 2}, {4, 3}}
// puts token 2 at index 1 and token 3 at index 4.
ZEKSavedRecord record(int32_t token, std::vector<std::pair<int32_t, int32_t>> elements = {},
                      std::vector<std::pair<std::string, int32_t>> members = {}) {
    ZEKSavedRecord saved;
    saved.token = token;
    saved.elements = std::move(elements);
    saved.members = std::move(members);
    return saved;
}

// The target is pointed at, not held. It must exist in the block or outside, but it may have a
// name of its own, which a held part may not.
ZEKSavedRecord reference(int32_t token, int32_t target) {
    ZEKSavedRecord saved = record(token);
    saved.code = zek_type::reference;
    saved.target = target;
    return saved;
}

bool check(const Block& block, ZekRecordCheck way) {
    // The way is a setting that outlasts the call, so by_place is put back right after the check,
    // before any expectation can fail.
    zek_set_record_check(way);
    ZekRecordIndex index;
    const bool answer = zek_records_consistent(block.records, block.counter, block.names, block.outside, &index);
    zek_set_record_check(ZekRecordCheck::by_place);
    if (way == ZekRecordCheck::by_place) {
        EXPECT_EQ(index.filled(), answer) << block.what;
        // Only a block that passes is looked up, since a failed check leaves the index unfilled.
        // Each token must lead to its record's position in the vector, whatever the order of the
        // tokens.
        for (std::size_t i = 0; answer && i < block.records.size(); ++i) {
            EXPECT_EQ(index.find(block.records[i].token), static_cast<int32_t>(i)) << block.what;
        }
        if (answer) {
            // No token in an accepted block lies above the counter, so counter + 1 is sure to have
            // no record and must give -1.
            EXPECT_EQ(index.find(block.counter + 1), -1) << block.what;
        }
    }
    return answer;
}

TEST(RecordCheck, SortedArraysAnswerAsTheMaps) {
    const auto outside_50 = [](int32_t token) { return token == 50; };
    // Each row expected to fail breaks a rule. Tokens are unique, not above the counter and not
    // already known outside. A part exists in the block or outside and is held once, and holders
    // form no ring: 1 holding 2 and 2 holding 1 fails. Member names are unique within one object
    // only. A variable name is valid, unique and leads to a record nobody holds. The far rows set
    // two records against tokens in the millions, where storage sized by token would be far larger
    // than the block.
    std::vector<Block> blocks{
        {"empty", {}, {}, 100, {}, true},
        {"an array and its elements, named", {record(1, {{1, 2}, {4, 3}}), record(2), record(3)}, {{"A", 1}}, 100, {},
         true},
        {"an object's members, a chain of holders",
         {record(1, {}, {{"X", 2}, {"Y", 3}}), record(2, {{1, 4}}), record(3), record(4)}, {{"OBJ", 1}}, 100, {},
         true},
        {"a token above the counter", {record(1), record(101)}, {}, 100, {}, false},
        {"a token twice", {record(1), record(2), record(1)}, {}, 100, {}, false},
        {"a part of no record", {record(1, {{1, 9}})}, {}, 100, {}, false},
        {"a part held twice by one holder", {record(1, {{1, 2}, {2, 2}}), record(2)}, {}, 100, {}, false},
        {"a part held by two", {record(1, {{1, 3}}), record(2, {{1, 3}}), record(3)}, {}, 100, {}, false},
        {"a record holding itself", {record(1, {{1, 1}})}, {}, 100, {}, false},
        {"a ring of two", {record(1, {{1, 2}}), record(2, {{1, 1}})}, {}, 100, {}, false},
        {"a ring of three beside a tree",
         {record(1, {{1, 5}}), record(5), record(2, {{1, 3}}), record(3, {{1, 4}}), record(4, {{1, 2}})}, {}, 100, {},
         false},
        {"a member name twice", {record(1, {}, {{"X", 2}, {"X", 3}}), record(2), record(3)}, {}, 100, {}, false},
        {"one member name on two objects",
         {record(1, {}, {{"X", 2}}), record(4, {}, {{"X", 3}}), record(2), record(3)}, {}, 100, {}, true},
        {"a reference to a record", {reference(1, 2), record(2)}, {{"R", 1}, {"T", 2}}, 100, {}, true},
        {"a reference to nothing", {reference(1, 7)}, {}, 100, {}, false},
        {"a name twice", {record(1), record(2)}, {{"A", 1}, {"A", 2}}, 100, {}, false},
        {"a name of no record", {record(1)}, {{"A", 3}}, 100, {}, false},
        {"a name of a held record", {record(1, {{1, 2}}), record(2)}, {{"A", 2}}, 100, {}, false},
        {"a name the engine refuses", {record(1)}, {{"1A", 1}}, 100, {}, false},
        {"a part known outside", {record(1, {{1, 50}})}, {}, 100, outside_50, true},
        {"a reference known outside", {reference(1, 50)}, {}, 100, outside_50, true},
        {"a record's token known outside", {record(50)}, {}, 100, outside_50, false},
        {"a part outside without the outside", {record(1, {{1, 50}})}, {}, 100, {}, false},
        {"a part outside held twice", {record(1, {{1, 50}}), record(2, {{1, 50}})}, {}, 100, outside_50, false},
        {"a holder held by its part through an outside token",
         {record(1, {{1, 2}}), record(2, {{1, 50}})}, {}, 100, outside_50, true},
        // Tokens far apart, far above the records' count.
        {"a far counter, hanging together", {record(3'000'000, {{1, 7}}), record(7)}, {{"A", 3'000'000}}, 5'000'000,
         {}, true},
        {"a far counter, a token twice", {record(3'000'000), record(3'000'000)}, {}, 5'000'000, {}, false},
        {"a far counter, a ring", {record(4'000'000, {{1, 9}}), record(9, {{1, 4'000'000}})}, {}, 5'000'000, {},
         false},
        {"a negative token", {record(-4), record(2, {{1, -4}})}, {}, 100, {}, true},
    };
    for (const Block& block : blocks) {
        // Every block goes through all three ways, so a new row tests each of them. The number in
        // the message tells which way gave the wrong answer.
        for (const ZekRecordCheck way : {ZekRecordCheck::maps, ZekRecordCheck::sorted, ZekRecordCheck::by_place}) {
            EXPECT_EQ(check(block, way), block.hangs_together) << block.what << " " << static_cast<int>(way);
        }
    }
}

}  // namespace
}  // namespace krv
