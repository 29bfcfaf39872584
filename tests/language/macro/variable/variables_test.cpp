// Variables of the built-in types: values, texts, references, holds and the
// pooled records behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/tables/token_ptr_hash.h"

namespace krv {
namespace {

class Variables : public testing::EngineTest {};

TEST_F(Variables, RealsCompareWithinAnAbsoluteTolerance) {
    ZEKVariable* one = real(1.0);
    ZEKVariable* near = real(1.0000005);
    ZEKVariable* far = real(1.000002);
    EXPECT_TRUE(one->isEqual(*near));
    EXPECT_FALSE(one->isEqual(*far));

    // Unset values are compared too; a set and an unset one never match.
    ZEKVariable* unset_a = real(5.0);
    ZEKVariable* unset_b = real(6.0);
    unset_a->setSetFlag(false);
    unset_b->setSetFlag(false);
    EXPECT_FALSE(unset_a->isEqual(*unset_b));
    ZEKVariable* unset_one = real(1.0);
    unset_one->setSetFlag(false);
    EXPECT_FALSE(one->isEqual(*unset_one));
    EXPECT_FALSE(text("Abc")->isEqual(*text("abc"))) << "texts compare exactly";
    EXPECT_TRUE(text("abc")->isEqual(*text("abc")));
}

TEST_F(Variables, ScalarReadsTruncateAndAnswerUnsetAsZero) {
    EXPECT_EQ(real(-2.7)->intValue(), -2);
    EXPECT_EQ(temporary("REAL")->intValue(), 0) << "unset";
    EXPECT_EQ(real(1e12)->intValue(), std::numeric_limits<int32_t>::max()) << "beyond 32 bits keeps the end";
    EXPECT_EQ(real(-1e12)->intValue(), std::numeric_limits<int32_t>::min());
    ZEKVariable* flag = temporary("BOOLEAN");
    EXPECT_FALSE(flag->boolValue());
    flag->setBool(true);
    EXPECT_TRUE(flag->boolValue());
    double number = 99.0;
    int32_t status = 0;
    temporary("REAL")->value(number, status);
    EXPECT_EQ(status, kZekNoValue);
    EXPECT_EQ(number, 99.0) << "the output is left alone";
}

TEST_F(Variables, TextBuffersComeInClassesAndLongTextsGetTheirExactLength) {
    ZEKVariable* string = text("abcdef");
    EXPECT_EQ(string->stringCapacity(), 6);
    string->setValue("abcdefg");
    EXPECT_EQ(string->stringCapacity(), 16);
    string->setValue(std::string(57, 'x'));
    EXPECT_EQ(string->stringCapacity(), 57);
    string->setValue("short");
    EXPECT_EQ(string->stringCapacity(), 57) << "a buffer that is large enough is kept";
    EXPECT_EQ(string->stringValue(), "short");

    ZEKVariable* bytes = text("\xe9\xff");
    ASSERT_EQ(bytes->characters().size(), 2u);
    EXPECT_EQ(bytes->characters()[0], 0xe9) << "bytes are taken unsigned";
    EXPECT_EQ(bytes->characters()[1], 0xff);
    EXPECT_EQ(text(std::string(300, 'y'))->stringValue().size(), 257u);
}

TEST_F(Variables, WordReadsAnswerTheirStatus) {
    ZEKVariable* string = text("hello");
    ZEKVariable* reference = store().createReference("R", *string);
    std::array<int32_t, 3> words{};
    int32_t length = 0;
    int32_t status = -1;
    reference->value(words, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 3) << "cut at the room given";
    EXPECT_EQ(words[0], 'h');
    real(1.0)->value(words, length, status);
    EXPECT_EQ(status, kZekNotString);
    temporary("STRING")->value(words, length, status);
    EXPECT_EQ(status, kZekNoValue);
    store().releaseToken(reference->token());
}

// Character codes beyond a byte are kept as they were given, through reads,
// copies, comparisons and a later byte text; a short text and a long one
// compare and copy alike.
TEST_F(Variables, CodesBeyondAByteSurviveEveryReadAndCopy) {
    const std::array<int32_t, 4> codes = {'a', 300, 0x10000, -5};
    ZEKVariable* wide = temporary("STRING");
    wide->setValue(codes.data(), static_cast<int32_t>(codes.size()));
    EXPECT_EQ(wide->stringCapacity(), 6);
    std::array<int32_t, 8> words{};
    int32_t length = 0;
    int32_t status = -1;
    wide->value(words, length, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(length, 4);
    EXPECT_TRUE(std::equal(codes.begin(), codes.end(), words.begin()));
    EXPECT_EQ(wide->stringValue(), std::string("a,\0\xfb", 4)) << "a text takes each code's low byte";
    const std::span<const int32_t> kept = wide->characters();
    EXPECT_TRUE(std::equal(codes.begin(), codes.end(), kept.begin(), kept.end()));

    ZEKVariable* copy = temporary("STRING");
    copy->setValue(*wide);
    EXPECT_TRUE(copy->isEqual(*wide));
    ZEKVariable* clone = temporary("");
    clone->cloneTypeAndValue(*wide, store());
    EXPECT_TRUE(clone->isEqual(*wide));

    // The same characters, one given as bytes and one read as words, are equal.
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyz!?;:";
    ZEKVariable* bytes = text(forty);
    ZEKVariable* asked = text(forty);
    ASSERT_EQ(asked->characters().size(), 40u);
    EXPECT_TRUE(bytes->isEqual(*asked));
    EXPECT_EQ(asked->stringValue(), bytes->stringValue());
    EXPECT_EQ(asked->stringCapacity(), 56);
    wide->setValue("back to bytes");
    EXPECT_EQ(wide->stringValue(), "back to bytes");
    EXPECT_EQ(wide->stringCapacity(), 16);
    EXPECT_FALSE(wide->isEqual(*copy));
}

TEST_F(Variables, TypeNamesFillTheirField) {
    std::array<char, 3> narrow{};
    std::array<char, 10> wide{};
    ZEKVariable* flag = temporary("BOOLEAN");
    EXPECT_EQ(flag->typeAsCharacters(narrow), 3);
    EXPECT_EQ(std::string(narrow.data(), narrow.size()), "BOO");
    EXPECT_EQ(flag->typeAsCharacters(wide), 7);
    EXPECT_EQ(std::string(wide.data(), wide.size()), "BOOLEAN   ");
    EXPECT_EQ(ZEKVariable::typeCodeOf("ANY"), zek_type::any);
    EXPECT_EQ(ZEKVariable::typeCodeOf("real"), -1) << "case matters";
    EXPECT_EQ(ZEKVariable::typeCodeOf("ERROR"), ZEKVariableStore::definitionOfName("ERROR")->typeCode());
}

TEST_F(Variables, AVariableReleasedTwiceIsReportedAndThePoolKeepsOneCopy) {
    ZEKVariable* variable = ZEKVariable::getNewVariable();
    variable->issue(ZEKVariableStore::nextToken());
    variable->setType(zek_type::real);
    variable->reset();
    const int32_t free_records = zek_engine_data().variables.free();
    variable->reset();
    EXPECT_EQ(zek_engine_data().variables.free(), free_records);
    EXPECT_TRUE(raised("ZEK FREEING A VARIABLE ALREADY ON FREE_LIST"));
}

TEST_F(Variables, DeletionHoldsClimbToTheOwners) {
    ZEKVariable* array = store().CreateVariable("", "ARRAY", true);
    ZEKVariable* element = temporary("REAL");
    ASSERT_TRUE(array->append(element));
    element->setDeletable(false);
    element->setDeletable(false);
    element->setDeletable(true);
    EXPECT_EQ(element->undeletableCount(), 1);
    EXPECT_EQ(array->undeletableCount(), 1);
    EXPECT_FALSE(element->isDeletable());
    element->setDeletable(true);
    EXPECT_TRUE(element->isDeletable()) << "an element may go on its own";
    ZEKVariable* error = store().variableOfToken(store().createError(46, 82, "text", true, false));
    EXPECT_FALSE(error->findMember("TEXT")->isDeletable()) << "a member never";
    store().releaseToken(array->token());
}

TEST_F(Variables, AnElementOrMemberIsAssignableWhenItsOutermostHolderIs) {
    ZEKVariable* array = store().CreateVariable("LIST", "ARRAY", false);
    ZEKVariable* error = store().variableOfToken(store().createError(46, 82, "text", true, false));
    ASSERT_TRUE(array->append(error));
    ZEKVariable* member = error->findMember("TEXT");
    EXPECT_FALSE(member->lValue());
    EXPECT_TRUE(member->isLValue());
    array->setlValue(false);
    EXPECT_FALSE(member->isLValue());
    store().releaseToken(array->token());
}

// A reference to a variable that went away reads as unset, names its own type,
// and its end takes no hold off the record's next user.
TEST_F(Variables, AReleasedTargetLeavesItsReferencesStale) {
    ZEKVariable* target = real(4.0);
    const int32_t token = target->token();
    ZEKVariable* reference = store().createReference("STALE", *target);
    EXPECT_EQ(reference->realValue(), 4.0);
    EXPECT_EQ(target->undeletableCount(), 1);
    target->setDeletable(true);
    store().releaseToken(token);

    EXPECT_FALSE(reference->isValidReference());
    EXPECT_EQ(reference->resolvedType(), zek_type::reference);
    EXPECT_EQ(reference->typeName(), "REFERENCE");
    EXPECT_EQ(reference->realValue(), 0.0);
    double number = 0.0;
    int32_t status = 0;
    reference->value(number, status);
    EXPECT_EQ(status, kZekNoValue);
    EXPECT_FALSE(reference->isEqual(*reference));

    // The record goes to the next variable; its holds stay its own.
    ZEKVariable* stranger = real(9.0);
    EXPECT_EQ(stranger, target) << "the pool gives the record back first";
    EXPECT_NE(stranger->token(), token);
    stranger->setDeletable(false);
    EXPECT_FALSE(reference->isValidReference());
    store().releaseToken(reference->token());
    EXPECT_EQ(stranger->undeletableCount(), 1);
    stranger->setDeletable(true);

    EXPECT_EQ(store().variableOfToken(token), nullptr);
    double value = 0.0;
    EXPECT_FALSE(store().getRealValue(token, value));
    EXPECT_TRUE(raised("INVALID TOKEN: Get Real Value"));
}

// Past the last token the counter starts again at 1 and passes over the
// tokens still held; a reused token never revives a stale reference.
TEST_F(Variables, TokensStartAgainPastTheLastAndSkipThoseHeld) {
    ZEKVariableStore::setTokenCounterForTest(std::numeric_limits<int32_t>::max() - 1);
    ZEKVariable* last = temporary("REAL");
    EXPECT_EQ(last->token(), std::numeric_limits<int32_t>::max());
    ZEKVariable* wrapped = temporary("REAL");
    EXPECT_GE(wrapped->token(), 1);
    EXPECT_LT(wrapped->token(), last->token());
    EXPECT_EQ(store().variableOfToken(wrapped->token()), wrapped) << "no other variable holds it";

    ZEKVariable* held = temporary("REAL");
    ZEKVariable* gone = temporary("REAL");
    const int32_t gone_token = gone->token();
    ZEKVariable* reference = store().createReference("OLD", *gone);
    gone->setDeletable(true);
    store().releaseToken(gone_token);
    ZEKVariableStore::setTokenCounterForTest(held->token() - 1);
    ZEKVariable* next = temporary("REAL");
    EXPECT_EQ(next->token(), gone_token) << "the held token is passed over, the released one given again";
    EXPECT_EQ(next, gone) << "to the same record";
    EXPECT_FALSE(reference->isValidReference()) << "the creation number tells the two apart";
    EXPECT_EQ(reference->realValue(), 0.0);
    store().releaseToken(reference->token());
    // Above every token this process has used, so that later tests see rising tokens.
    ZEKVariableStore::setTokenCounterForTest(std::numeric_limits<int32_t>::max() / 2);
}

TEST_F(Variables, TokenTablesRefuseFreeVariablesAndRepeats) {
    TokenPtrHash table(64);
    ZEKVariable* fresh = ZEKVariable::getNewVariable();
    fresh->issue(0);
    EXPECT_FALSE(table.insert(fresh));
    EXPECT_TRUE(raised("ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE"));
    fresh->issue(ZEKVariableStore::nextToken());
    fresh->setType(zek_type::real);
    EXPECT_TRUE(table.insert(fresh));
    EXPECT_FALSE(table.insert(fresh));
    EXPECT_EQ(table.count(), 1);
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_LT(fresh->token(), 0) << "cleared into the pool";
}

// Every find answers as a model of the entries does through random entries,
// entries made again, removes by token and erases, in short chains and in
// the large form: the variable entered last, found without a look while
// nothing else changed, among them.
TEST_F(Variables, ATokenTableFindsWhatItsModelHoldsThroughRandomChanges) {
    for (const std::size_t held : {std::size_t{12}, std::size_t{2500}}) {
        SCOPED_TRACE(held);
        TokenPtrHash table(64);
        std::map<int32_t, ZEKVariable*> model;
        std::vector<ZEKVariable*> taken_out;
        std::vector<int32_t> seen;
        std::mt19937 random(static_cast<uint32_t>(held));
        const auto pick = [&](std::size_t size) { return static_cast<std::size_t>(random() % size); };
        const auto expect_find = [&](int32_t token) {
            const auto found = model.find(token);
            ASSERT_EQ(table.find(token), found == model.end() ? nullptr : found->second) << token;
        };
        ZEKVariable* newest = nullptr;
        for (int step = 0; step < 20000; ++step) {
            const uint32_t choice = random() % 6;
            if (model.size() < held || choice == 0) {
                ZEKVariable* variable = ZEKVariable::getNewVariable();
                variable->issue(ZEKVariableStore::nextToken());
                variable->setType(zek_type::real);
                ASSERT_TRUE(table.insert(variable));
                model[variable->token()] = variable;
                seen.push_back(variable->token());
                newest = variable;
            } else if (choice == 1 && !taken_out.empty()) {
                const std::size_t at = pick(taken_out.size());
                ZEKVariable* again = taken_out[at];
                taken_out.erase(taken_out.begin() + static_cast<std::ptrdiff_t>(at));
                ASSERT_TRUE(table.insert(again));
                model[again->token()] = again;
                newest = again;
            } else if (choice == 2 || choice == 3) {
                auto at = model.begin();
                std::advance(at, static_cast<std::ptrdiff_t>(pick(model.size())));
                ZEKVariable* variable = at->second;
                model.erase(at);
                if (choice == 2) {
                    ASSERT_EQ(table.remove(variable->token()), variable);
                } else {
                    table.erase(variable);
                }
                taken_out.push_back(variable);
            } else if (choice == 4 && newest != nullptr && model.contains(newest->token())) {
                // A repeat of the newest is refused and changes nothing.
                EXPECT_EQ(table.insert(newest), false);
            }
            if (newest != nullptr) expect_find(newest->token());
            expect_find(seen[pick(seen.size())]);
            ASSERT_EQ(table.count(), static_cast<int32_t>(model.size()));
        }
        for (ZEKVariable* gone : taken_out) gone->reset();
        table.clear();
        EXPECT_EQ(table.count(), 0);
        EXPECT_EQ(table.find(seen.back()), nullptr);
    }
}

// A table of many more variables than buckets keeps the chains' order: by
// bucket, each one's newest first, through removals and returns, in a walk
// that takes out the variable it was given and in clear.
TEST_F(Variables, ALargeTokenTableKeepsTheOrderOfItsChains) {
    constexpr int32_t kBuckets = 64;
    TokenPtrHash table(kBuckets);
    std::vector<ZEKVariable*> entered;  // oldest first
    const auto enter = [&](ZEKVariable* variable) {
        ASSERT_TRUE(table.insert(variable));
        entered.push_back(variable);
    };
    std::vector<ZEKVariable*> made;
    for (int i = 0; i < 1000; ++i) {
        ZEKVariable* variable = ZEKVariable::getNewVariable();
        variable->issue(ZEKVariableStore::nextToken());
        variable->setType(zek_type::real);
        made.push_back(variable);
        enter(variable);
    }
    const auto take_out = [&](ZEKVariable* variable) {
        ASSERT_EQ(table.remove(variable->token()), variable);
        entered.erase(std::find(entered.begin(), entered.end(), variable));
    };
    for (int i = 0; i < 1000; i += 3) take_out(made[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 1000; i += 9) enter(made[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(table.insert(made[0])) << "held already";
    EXPECT_EQ(table.find(made[1]->token()), made[1]);
    EXPECT_EQ(table.count(), static_cast<int32_t>(entered.size()));

    const auto chains_order = [&] {
        std::vector<ZEKVariable*> order;
        for (int32_t bucket = 0; bucket < kBuckets; ++bucket) {
            for (auto at = entered.rbegin(); at != entered.rend(); ++at) {
                if (((*at)->token() & (kBuckets - 1)) == bucket) order.push_back(*at);
            }
        }
        return order;
    };
    const std::vector<ZEKVariable*> expected = chains_order();
    std::vector<ZEKVariable*> walked;
    TokenPtrHashIterator walk(table);
    int32_t token = 0;
    ZEKVariable* variable = nullptr;
    while (walk.next(token, variable)) {
        ASSERT_EQ(token, variable->token());
        walked.push_back(variable);
        // Every other one leaves the table as it is given.
        if (walked.size() % 2 == 0) take_out(variable);
    }
    EXPECT_EQ(walked, expected);
    for (ZEKVariable* gone : made) {
        if (std::find(entered.begin(), entered.end(), gone) == entered.end()) gone->reset();
    }
    table.clear();
    EXPECT_EQ(table.count(), 0);
    for (ZEKVariable* cleared : entered) EXPECT_LT(cleared->token(), 0) << "cleared into the pool";
}

// A run of removes leaves a large table as the same removes one by one do:
// the same count, finds and walk, then and after later entries. The run is
// taken in no order, across holes and entries made again; some of its
// variables are back in the pool first, and one names a token whose entry
// is another variable, which goes as a remove by token takes it.
TEST_F(Variables, ARunOfRemovesLeavesALargeTokenTableAsRemovesOneByOne) {
    constexpr int32_t kBuckets = 64;
    constexpr std::size_t kTokens = 2000;
    TokenPtrHash by_run(kBuckets);
    TokenPtrHash one_by_one(kBuckets);
    std::vector<int32_t> tokens;
    std::vector<ZEKVariable*> runs_own;
    std::vector<ZEKVariable*> ones_own;
    const auto make = [](int32_t token) {
        ZEKVariable* variable = ZEKVariable::getNewVariable();
        variable->issue(token);
        variable->setType(zek_type::real);
        return variable;
    };
    for (std::size_t i = 0; i < kTokens; ++i) {
        tokens.push_back(ZEKVariableStore::nextToken());
        runs_own.push_back(make(tokens.back()));
        ones_own.push_back(make(tokens.back()));
    }
    const auto both = [&](auto change) {
        change(by_run, runs_own);
        change(one_by_one, ones_own);
    };
    both([](TokenPtrHash& table, std::vector<ZEKVariable*>& own) {
        for (ZEKVariable* variable : own) ASSERT_TRUE(table.insert(variable));
        // Holes, and entries made again out of order.
        for (std::size_t i = 0; i < kTokens; i += 5) table.remove(own[i]->token());
        for (std::size_t i = kTokens; i > 0; i -= 10) table.insert(own[i - 10]);
    });
    ASSERT_TRUE(by_run.takesRuns());

    std::vector<std::size_t> taken;
    for (std::size_t i = 0; i < kTokens; ++i) {
        if (i % 3 == 0 || (i >= 500 && i < 900)) taken.push_back(i);
    }
    std::shuffle(taken.begin(), taken.end(), std::mt19937(7));
    // A variable under a token of the run that is not the one the table holds.
    ZEKVariable* stranger = make(tokens[1]);
    std::vector<LargeIndex::Sorted> run;
    for (const std::size_t i : taken) {
        if (by_run.find(tokens[i]) == runs_own[i]) run.push_back({tokens[i], runs_own[i]});
        if (one_by_one.find(tokens[i]) == ones_own[i]) one_by_one.remove(tokens[i]);
    }
    run.push_back({tokens[1], stranger});
    one_by_one.remove(tokens[1]);
    // Half of the run emptied back into the pool before it leaves the table.
    for (std::size_t i = 0; i < run.size(); i += 2) {
        if (run[i].value != stranger) run[i].value->reset();
    }
    by_run.eraseRun(run);
    EXPECT_TRUE(run.empty());

    const auto walk_of = [](const TokenPtrHash& table) {
        std::vector<int32_t> walked;
        TokenPtrHashIterator walk(table);
        int32_t token = 0;
        ZEKVariable* variable = nullptr;
        while (walk.next(token, variable)) walked.push_back(token);
        return walked;
    };
    const auto expect_same = [&] {
        EXPECT_EQ(by_run.count(), one_by_one.count());
        EXPECT_EQ(walk_of(by_run), walk_of(one_by_one));
        for (std::size_t i = 0; i < kTokens; ++i) {
            EXPECT_EQ(by_run.find(tokens[i]) == runs_own[i], one_by_one.find(tokens[i]) == ones_own[i]) << i;
        }
    };
    expect_same();
    EXPECT_EQ(by_run.find(tokens[1]), nullptr);
    // Later entries: some taken by the run made again, in another order.
    both([&taken, &tokens, &make](TokenPtrHash& table, std::vector<ZEKVariable*>& own) {
        for (std::size_t i = 0; i < 60; ++i) {
            const std::size_t at = taken[i];
            // One emptied into the pool comes back as a new record.
            if (own[at]->token() < 0) own[at] = make(tokens[at]);
            table.insert(own[at]);
        }
    });
    expect_same();
    // Whatever no table holds goes back to the pool; the tables clear the rest.
    for (auto* own : {&runs_own, &ones_own}) {
        const TokenPtrHash& table = own == &runs_own ? by_run : one_by_one;
        for (std::size_t i = 0; i < kTokens; ++i) {
            ZEKVariable* variable = (*own)[i];
            if (variable->token() > 0 && table.find(variable->token()) != variable) variable->reset();
        }
    }
    stranger->reset();
    by_run.clear();
    one_by_one.clear();
    EXPECT_EQ(by_run.count(), 0);
}

TEST_F(Variables, DumpLinesShowTypeFlagsOwnerTokenAndText) {
    ZEKVariable* string = text("a text of more than twenty characters");
    std::string line;
    string->printLine(line);
    const std::string token = std::to_string(string->token());
    const std::string padded = std::string(token.size() < 8 ? 8 - token.size() : 0, ' ') + token;
    EXPECT_EQ(line, "      STRING 1 0 0         0  " + padded + "  'a text of more than ' ");
}

using VariablesDeathTest = Variables;

TEST_F(VariablesDeathTest, AViolatedPreconditionEndsTheProcessWithTheFatalReport) {
    ZEKVariable* string = text("not a number");
    EXPECT_EXIT(string->setReal(1.0), ::testing::ExitedWithCode(3),
                "ZEK Detected FATAL ERROR\n-{35}\nPRECONDITION Failed at line 11 of file variable");
}

}  // namespace
}  // namespace krv
