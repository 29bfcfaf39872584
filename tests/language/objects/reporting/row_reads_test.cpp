// A table's sort and a report's entries read a row of stored attributes with
// one move to the element: the same keys, orders, lines, reference texts,
// element error and current element as when each value is read on its own,
// over every value kind, texts held as names, attributes an element lacks
// and an element met twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "language/objects/reporting/report.h"
#include "language/objects/reporting/table.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/tracer.h"
#include "system/text/name_codes.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv::testing {
namespace {

// What a run leaves: the table's keys in order, each entry's lines and
// reference texts, the element error and the current element.
struct Outcome {
    std::vector<std::string> keys;
    std::vector<std::string> lines;
    std::vector<std::string> references;
    std::vector<int32_t> heights;
    int error_module = 0;
    int error_number = 0;
    ElementWords current{};
    std::string trace;

    bool operator==(const Outcome&) const = default;
};

class RowReads : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        put_real("/E1X", name_code("XLEN"), 250.5F);
        put_real("/E1X", name_code("YLEN"), 10.0F);
        put_text("/E1", name_code("DESC"), "pump base");
        put_text("/E2", name_code("DESC"), "Alpha");
        put_text("/P1", name_code("DESC"), "alpha");
        put_text("/E1X", name_code("DESC"), "beta");
        ASSERT_NE(db_go_to_element(words("/E2")), 0);
        DPUTL(name_code("LOCK"), 1);
    }
    void TearDown() override {
        zek_set_row_reads(true);
        DesignDatabase::TearDown();
    }

    void put_real(std::string_view element, int32_t attribute, float value) {
        ASSERT_NE(db_go_to_element(words(element)), 0);
        DPUTR(attribute, value);
    }
    void put_text(std::string_view element, int32_t attribute, std::string_view text) {
        ASSERT_NE(db_go_to_element(words(element)), 0);
        int32_t stored = 0;
        DPUTS(attribute, text, stored);
    }

    // Columns of every kind, the set given repeats times: a real the
    // equipment lacks, a logical, a text, a name and a reference; sorting by
    // the first three.
    ZEKTable table_over(const std::vector<std::string_view>& names, int repeats) {
        ZEKTable table;
        struct Spec {
            const char* text;
            bool sort;
            bool ascending;
            const char* key;
        };
        const Spec specs[] = {{"ATTR XLEN", true, true, "X"},  {"ATTR LOCK", true, false, "L"},
                              {"ATTR DESC", true, true, "D"},  {"ATTR NAME", false, true, "N"},
                              {"ATTR OWNER", false, true, "O"}};
        for (int repeat = 0; repeat < repeats; ++repeat) {
            for (const Spec& spec : specs) {
                const ZEKExpression expression(spec.text);
                const std::string key = spec.key + std::to_string(repeat);
                table.appendColumn(ZEKColumn(&expression, spec.sort, spec.ascending, key));
            }
        }
        for (const std::string_view name : names) table.keyList.push_back(element(name));
        return table;
    }

    Outcome run(bool rows, const std::vector<std::string_view>& names, int repeats = 1, bool traced = false) {
        zek_set_row_reads(rows);
        Outcome outcome;
        if (traced) {
            reset_tracer();
            MTRSEN(true);
            MTRSCP(false);
            MTRSTB(false);
            MTRSOU(false);
            MTRSSV(true);
            MTRSFL(kActionsFlag, 1);
            MTRSFL(kDatabaseAccessFlag, 1);
        }
        ZEKTable table = table_over(names, repeats);
        EXPECT_NE(db_go_to_element(words("/B1")), 0);
        table.evaluate();
        for (const DB_Element& key : table.keyList) outcome.keys.push_back(named(key));
        ZEKReport report(table);
        for (const auto& column : table.columns) {
            ZEKColumnFormat format;
            format.setWidth(12);
            report.addColumn(column->key, format, column->key);
        }
        report.preScan();
        for (const DB_Element& key : table.keyList) outcome.heights.push_back(report.buildEntry(key));
        for (const auto& [number, entry] : report.columnEntries) {
            outcome.lines.insert(outcome.lines.end(), entry->lines.begin(), entry->lines.end());
        }
        outcome.references.assign(report.referenceTexts.begin(), report.referenceTexts.end());
        outcome.error_module = DB_ElementActual::returnError().ModuleNumber();
        outcome.error_number = DB_ElementActual::returnError().MessageNumber();
        outcome.current = kernel_current();
        if (traced) {
            reset_trace_flags();
            outcome.trace = MTR_Entry::GetSavedTrace();
            reset_tracer();
        }
        zek_set_row_reads(true);
        return outcome;
    }
};

TEST_F(RowReads, ATablesOrderAndAReportsEntriesAreThoseOfEachValueReadAlone) {
    const std::vector<std::vector<std::string_view>> key_lists{
        {"/E1X", "/E1", "/E2", "/P1", "/B1C1", "/E1X"},
        {"/E2", "/E1X"},
        {"/P1"},
    };
    for (const auto& names : key_lists) {
        const Outcome alone = run(false, names);
        const Outcome rows = run(true, names);
        EXPECT_EQ(rows, alone) << names.front() << " first, " << names.size() << " keys";
        ASSERT_EQ(alone.keys.size(), names.size());
        EXPECT_EQ(alone.current, words("/B1")) << "the current element is kept";
    }
    // A row of more columns than the row read gathers at once.
    EXPECT_EQ(run(true, key_lists[0], 4), run(false, key_lists[0], 4));
    // With the trace on every read is made, and shown, on its own.
    const Outcome traced = run(true, key_lists[0], 1, true);
    EXPECT_EQ(traced, run(false, key_lists[0], 1, true));
    EXPECT_NE(traced.trace.find("ZEKAttEvaluator::formatReal"), std::string::npos);
    // The fixture shows what it should: the box's length heads the order,
    // the equipment without a length reads as 0 and is refused.
    const Outcome outcome = run(true, key_lists[0]);
    EXPECT_EQ(outcome.keys.back(), "/E1X");
    EXPECT_NE(outcome.error_number, 0);
    EXPECT_TRUE(std::any_of(outcome.lines.begin(), outcome.lines.end(),
                            [](const std::string& line) { return line.find("250.5") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(outcome.lines.begin(), outcome.lines.end(),
                            [](const std::string& line) { return line.find("pump base") != std::string::npos; }));
}

// Every reading of a report whose columns are all stored attributes, run
// with one guard of the kernel's stack for its entries and with a guard an
// entry: the same lines, reference texts, answers, element error and
// current element, over an element that cannot be reached and one met
// twice, and a column read otherwise beside them.
TEST_F(RowReads, AReadingsEntriesUnderOneGuardAreThoseUnderAGuardEach) {
    struct Read {
        std::vector<std::string> lines;
        bool answered = false;
        int error_number = 0;
        ElementWords current{};
        bool operator==(const Read&) const = default;
    };
    const auto texts = [](const ZEKVariable& array, std::vector<std::string>& into) {
        for (int32_t at = 1; at <= array.numberOfElements(); ++at) {
            if (const ZEKVariable* entry = array.element(at)) into.push_back(entry->resolve()->stringValue());
        }
        into.emplace_back("|");
    };
    const auto read = [&](bool rows, bool compiled, int reading) {
        zek_set_row_reads(rows);
        ZEKTable table;
        const std::vector<std::pair<const char*, const char*>> columns{
            {"ATTR XLEN", "X"}, {"ATTR DESC", "D"}, {"ATTR LOCK", "L"}, {compiled ? "XLEN * 2" : "ATTR YLEN", "Y"}};
        for (const auto& [text, key] : columns) {
            const ZEKExpression expression(text);
            table.appendColumn(ZEKColumn(&expression, false, true, key));
        }
        for (const std::string_view name : {"/E1X", "/E1", "/E2", "/P1", "/B1C1", "/E1X"}) {
            table.keyList.push_back(element(name));
        }
        table.keyList.insert(table.keyList.begin() + 2, DB_Element(DB_Ref(991234, 77)));
        ZEKReport report(table);
        for (const auto& [text, key] : columns) {
            ZEKColumnFormat format;
            format.setWidth(9);
            report.addColumn(key, format, key);
        }
        EXPECT_NE(db_go_to_element(words("/B1")), 0);
        DB_ElementActual::returnError() = MR_Message();
        ZEKVariable* dtext = zek_new_variable("ARRAY");
        ZEKVariable* rtext = zek_new_variable("ARRAY");
        Read made;
        switch (reading) {
            case 0: made.answered = report.getResults(*dtext, rtext); break;
            case 1: made.answered = report.getResultsMatch("a", *dtext, rtext); break;
            case 2:
                report.initialise();
                while (report.getNextEntries(3, *dtext, rtext)) texts(*dtext, made.lines), texts(*rtext, made.lines);
                break;
            case 3:
                report.initialise();
                while (report.getNextEntriesMatch(1, "e", *dtext, rtext)) {
                    texts(*dtext, made.lines);
                    texts(*rtext, made.lines);
                }
                break;
            case 4:
                report.initialise();
                while (report.getNextLines(2, *dtext, rtext)) texts(*dtext, made.lines), texts(*rtext, made.lines);
                break;
            case 5:
                report.initialise();
                report.setEntryIndex(4);
                made.answered = report.getNextEntries(2, *dtext, rtext);
                break;
            default:
                report.initialise();
                report.setEntryMatchIndex(2, "a");
                made.answered = report.getNextEntriesMatch(2, "a", *dtext, rtext);
                break;
        }
        texts(*dtext, made.lines);
        texts(*rtext, made.lines);
        made.error_number = DB_ElementActual::returnError().MessageNumber();
        made.current = kernel_current();
        zek_set_row_reads(true);
        return made;
    };
    for (const bool compiled : {false, true}) {
        for (int reading = 0; reading < 7; ++reading) {
            const Read each = read(false, compiled, reading);
            EXPECT_EQ(read(true, compiled, reading), each) << "reading " << reading << (compiled ? ", compiled" : "");
            EXPECT_EQ(each.current, words("/B1")) << "reading " << reading;
            EXPECT_GT(each.lines.size(), 2U) << "reading " << reading;
        }
    }
}

// Boxes under /E1 whose lengths, widths and descriptions repeat in short
// cycles, so that keys tie on one sorting column or on all of them: a sort
// of more keys than an insertion sort handles, whose unstable pass leaves
// its ties in an order of its own.
class ManyKeyOrders : public RowReads {
protected:
    struct Column {
        const char* text;
        bool sort;
        bool ascending;
    };

    void make_boxes(int count, int lengths, int widths, bool not_a_number) {
        ASSERT_NE(db_go_to_element(words("/E1")), 0);
        for (int box = 0; box < count; ++box) {
            DCREAT(kDbDirectionFromEnd, name_code("BOX"));
            const bool odd = not_a_number && box == count / 2;
            DPUTR(name_code("XLEN"), odd ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(box % lengths));
            DPUTR(name_code("YLEN"), static_cast<float>((box * 7) % widths));
            int32_t stored = 0;
            DPUTS(name_code("DESC"), "d" + std::to_string(box % 5), stored);
            ElementWords here{};
            DGETF(name_code("REF"), here);
            boxes_.push_back(here);
            DRETUR();
        }
    }

    std::vector<ElementWords> order(bool rows, const std::vector<Column>& columns) {
        zek_set_row_reads(rows);
        ZEKTable table;
        int number = 0;
        for (const Column& column : columns) {
            const ZEKExpression expression(column.text);
            table.appendColumn(ZEKColumn(&expression, column.sort, column.ascending, "C" + std::to_string(++number)));
        }
        for (const ElementWords& box : boxes_) table.keyList.emplace_back(DB_Ref(box[0], box[1]));
        table.evaluate();
        std::vector<ElementWords> keys;
        for (const DB_Element& key : table.keyList) keys.push_back({key->ref()[0], key->ref()[1]});
        zek_set_row_reads(true);
        return keys;
    }

    std::vector<ElementWords> boxes_;
};

TEST_F(ManyKeyOrders, OneSortOfEveryColumnOrdersAsThePassesDo) {
    const Column length{"ATTR XLEN", true, true};
    const Column width{"ATTR YLEN", true, true};
    const Column narrowest{"ATTR YLEN", true, false};
    const Column text{"ATTR DESC", true, true};
    const Column unsorted{"ATTR DESC", false, true};
    const std::vector<std::vector<Column>> tables{
        {length, width},             {length, narrowest},      {narrowest},
        {length, width, unsorted},   {length},                 {text, length, width},
        {length, text},              {width, length, narrowest}, {unsorted, length, width},
    };
    struct Model {
        int lengths;
        int widths;
        bool not_a_number;
    };
    // Every (length, width) pair apart; ties in both; a length that is not a
    // number.
    for (const Model model : {Model{10, 23, false}, Model{4, 3, false}, Model{10, 23, true}}) {
        boxes_.clear();
        make_boxes(200, model.lengths, model.widths, model.not_a_number);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const std::vector<ElementWords> passes = order(false, tables[t]);
            ASSERT_EQ(passes.size(), boxes_.size());
            EXPECT_EQ(order(true, tables[t]), passes)
                << "table " << t << ", cycles " << model.lengths << " and " << model.widths;
        }
    }
}

}  // namespace
}  // namespace krv::testing
