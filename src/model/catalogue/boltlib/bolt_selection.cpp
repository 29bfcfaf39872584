// The selection of a bolt, or of an extra bolting item, from a bolting
// specification by the joint's answers, and the texts of what was selected.
#include <algorithm>
#include <bit>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/reference_names.h"
#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_layout.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/specification_search.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

constexpr std::array<int32_t, 6> kTextAttributes{name_code("RTEX"), name_code("STEX"), name_code("TTEX"),
                                                 name_code("XTEX"), name_code("YTEX"), name_code("ZTEX")};
constexpr int32_t kTextRoom = 1000;
constexpr int32_t kLongestType = 4;

std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

void text_answer(int32_t key, std::span<const int32_t> words, int32_t& status) {
    if (status == 0) SPATX(key, words, static_cast<int32_t>(words.size()), 0, status);
}

void real_answer(int32_t key, float value, int32_t& status) {
    if (status == 0) SPATT(key, value, 0, status);
}

// The type's name (at most four letters) under the bolt-type key.
void type_answer(int32_t type, int32_t& status) {
    std::array<int32_t, 6> text{};
    int32_t length = 0;
    HSHTXT(type, text, static_cast<int32_t>(text.size()), length);
    const int32_t n = std::clamp(length, 0, kLongestType);
    if (status == 0) SPATX(names::kBoltType, text, n, 0, status);
}

// The answers every bolt selection gives first: the type word, the joint's
// selection text and the bolt diameter.
void common_answers(int32_t& status) {
    const BoltingRecord& record = BLTCOM();
    text_answer(names::kElementType, words_of("BOLT"), status);
    if (record.selection_length > 0) {
        text_answer(names::kSelectionText,
                    std::span<const int32_t>(record.selection.data(), static_cast<std::size_t>(record.selection_length)),
                    status);
    }
    real_answer(names::kDiameter, record.diameter, status);
}

void design_answers(int32_t& status) {
    const BoltingRecord& record = BLTCOM();
    if (record.design1 > -999.0F) real_answer(names::kTemperature, record.design1, status);
    if (record.design2 > 0.0F) real_answer(names::kPressure, record.design2, status);
}

void found(std::span<const int32_t, 2> component) {
    debug_reference("SPCO =", component);
}

void search_failed(int32_t quiet, int32_t search_status) {
    if (quiet == 0 || bolt_debug()) ERROR(kSearchModule, search_status, true);
}

// The six texts and the bolt catalogue reference, read from the catalogue.
void read_component_texts(std::span<const int32_t, 2> component, BoltTexts& texts, std::span<int32_t, 2> catref) {
    catref[0] = catref[1] = 0;
    for (std::string& text : texts) text.clear();
    const CatalogueStack stack;
    if (!go_to(component)) return;
    std::vector<int32_t> words(kTextRoom);
    for (std::size_t i = 0; i < kTextAttributes.size(); ++i) {
        int32_t length = 0;
        int32_t status = 0;
        GATTXT(component, names::kSpecComponent, kTextAttributes[i], 0, words, length, status);
        if (status != 0) continue;
        const auto n = static_cast<std::size_t>(std::clamp(length, 0, kTextRoom));
        texts[i].assign(n, ' ');
        for (std::size_t c = 0; c < n; ++c) texts[i][c] = static_cast<char>(words[c]);
        while (!texts[i].empty() && texts[i].back() == ' ') texts[i].pop_back();
    }
    BoltReference reference{};
    read_reference(names::kBoltCatalogue, reference);
    catref[0] = reference[0];
    catref[1] = reference[1];
}

// A component's texts as they were read, kept while nothing they came from
// has changed: the component's own database (its text references, its bolt
// catalogue reference), the databases of the detail and material text
// elements it names, and the set of open databases. A joint's bolt and extra
// items are the same few components joint after joint, and each of their
// texts is a walk through the catalogue and text references.
struct KeptComponentTexts {
    BoltReference component{};
    std::array<int32_t, 3> databases{};
    std::array<uint64_t, 3> changes{};
    BoltTexts texts;
    BoltReference catref{};
};

struct ComponentTextMemo {
    bool on = true;
    uint64_t openings = 0;
    uint64_t every_raises = 0;
    std::vector<KeptComponentTexts> kept;
};

// Past this many components the memo starts again, so that it stays small.
constexpr std::size_t kMostKeptComponents = 64;

ComponentTextMemo& component_text_memo() {
    static ComponentTextMemo memo;
    return memo;
}

bool still_current(const KeptComponentTexts& kept) {
    for (std::size_t i = 0; i < kept.databases.size(); ++i) {
        if (db_change_count(kept.databases[i]) != kept.changes[i]) return false;
    }
    return true;
}

// The database of the element whose texts of the kind the getter reads, or
// the component's own when there is none.
int32_t text_database(std::span<const int32_t, 2> component, int32_t kind) {
    BoltReference text{};
    int32_t status = 0;
    GATCAT(component, names::kSpecComponent, kind, text, status);
    db_clear_error();
    return db_ref_database(status == 0 && !null_reference(text) ? text[0] : component[0]);
}

void keep_component_texts(ComponentTextMemo& memo, std::span<const int32_t, 2> component, const BoltTexts& texts,
                          std::span<const int32_t, 2> catref) {
    KeptComponentTexts kept;
    kept.component = {component[0], component[1]};
    kept.databases = {db_ref_database(component[0]), text_database(component, reference_names::kFirstKind),
                      text_database(component, reference_names::kSecondKind)};
    if (db_last_error() != 0) return;
    for (std::size_t i = 0; i < kept.databases.size(); ++i) kept.changes[i] = db_change_count(kept.databases[i]);
    kept.texts = texts;
    kept.catref = {catref[0], catref[1]};
    if (memo.kept.size() >= kMostKeptComponents) memo.kept.clear();
    memo.kept.push_back(std::move(kept));
}

// The searches a run keeps: a joint's bolt and its extra items are searched
// for in the same few specifications with the same answers, joint after
// joint. A search is kept with the answers it was given and the answers it
// left, while the specification's database, the dictionary and the set of
// open databases stay as they were; only a search that found a component
// is kept, and the bolting's searches raise no message when they find one
// (none of their answers is required), so a kept search gives what the
// search would, message for message.
struct KeptAnswer {
    int32_t attribute = 0;
    float value = 0.0F;
    int32_t qualifier = 0;
    std::vector<int32_t> text;  // the count, then the characters
};

struct KeptTable {
    int32_t count = 0;
    int32_t mark = 0;
    std::vector<KeptAnswer> answers;
};

struct KeptSearch {
    BoltReference root{};
    bool report = false;
    KeptTable given;
    KeptTable left;
    BoltReference result{};
    int32_t database = 0;
    uint64_t changes = 0;
};

struct SearchMemo {
    int32_t holders = 0;
    uint64_t run = 0;  // moves whenever what was kept must go
    uint64_t runs = 0;
    uint64_t openings = 0;
    uint64_t every_raises = 0;
    uint32_t generation = 0;
    std::vector<KeptSearch> kept;
};

// Past this many searches the memo starts again, so that it stays small.
constexpr std::size_t kMostKeptSearches = 64;

SearchMemo& search_memo() {
    static SearchMemo memo;
    return memo;
}

std::span<const int32_t> counted_words(const AnswerText& text) {
    return std::span<const int32_t>(text).first(static_cast<std::size_t>(std::clamp(text[0], 0, kAnswerTextLength)) + 1);
}

KeptTable kept_table() {
    const AnswerTableRecord& table = answer_table();
    KeptTable kept{table.count, table.mark, {}};
    const int32_t count = std::clamp(table.count, 0, kMaximumAnswers);
    kept.answers.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const Answer& answer = table.answers[static_cast<std::size_t>(i)];
        const std::span<const int32_t> text = counted_words(answer.text);
        kept.answers.push_back({answer.attribute, answer.value, answer.qualifier, {text.begin(), text.end()}});
    }
    return kept;
}

bool same_value(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool table_is(const KeptTable& kept) {
    const AnswerTableRecord& table = answer_table();
    if (table.count != kept.count || table.mark != kept.mark) return false;
    for (std::size_t i = 0; i < kept.answers.size(); ++i) {
        const Answer& answer = table.answers[i];
        const KeptAnswer& own = kept.answers[i];
        if (answer.attribute != own.attribute || !same_value(answer.value, own.value) ||
            answer.qualifier != own.qualifier || !std::ranges::equal(counted_words(answer.text), own.text)) {
            return false;
        }
    }
    return true;
}

void restore_table(const KeptTable& kept) {
    AnswerTableRecord& table = answer_table();
    table.count = kept.count;
    table.mark = kept.mark;
    for (std::size_t i = 0; i < kept.answers.size(); ++i) {
        Answer& answer = table.answers[i];
        const KeptAnswer& own = kept.answers[i];
        answer.attribute = own.attribute;
        answer.value = own.value;
        answer.qualifier = own.qualifier;
        std::ranges::copy(own.text, answer.text.begin());
    }
}

// Whether searches may be kept now: a run holds them and no trace is on.
bool searches_usable(SearchMemo& memo) {
    if (memo.holders <= 0 || !bolt_searches_keepable() || db_memos_hidden_by_trace() || db_last_error() != 0) {
        return false;
    }
    const uint32_t generation = attlib_memo_view().generation;
    if (memo.openings != db_openings() || memo.every_raises != db_every_change_raises() ||
        memo.generation != generation) {
        memo.kept.clear();
        memo.run = ++memo.runs;
        memo.openings = db_openings();
        memo.every_raises = db_every_change_raises();
        memo.generation = generation;
    }
    return true;
}

// The bolting's search from the root: the specification search, or what a
// search with the same answers from the same root found before. The caller
// keeps its current element (CatalogueStack).
void bolt_search(std::span<const int32_t, 2> root, bool report, BoltReference& result, int32_t& status) {
    SearchMemo& memo = search_memo();
    if (!searches_usable(memo)) {
        SPSEAR(root, report, names::kDeferring, result, status);
        return;
    }
    const int32_t database = db_ref_database(root[0]);
    for (const KeptSearch& kept : memo.kept) {
        if (kept.root[0] != root[0] || kept.root[1] != root[1] || kept.report != report ||
            kept.database != database || db_change_count(database) != kept.changes || !table_is(kept.given)) {
            continue;
        }
        // The search would leave the component current: both callers put
        // their own element back after it.
        restore_table(kept.left);
        result = kept.result;
        status = 0;
        return;
    }
    KeptSearch search;
    search.root = {root[0], root[1]};
    search.report = report;
    search.given = kept_table();
    search.database = database;
    search.changes = db_change_count(database);
    SPSEAR(root, report, names::kDeferring, result, status);
    if (status != 0 || db_last_error() != 0 || db_change_count(database) != search.changes ||
        db_openings() != memo.openings || db_every_change_raises() != memo.every_raises) {
        return;
    }
    search.left = kept_table();
    search.result = result;
    if (memo.kept.size() >= kMostKeptSearches) memo.kept.clear();
    memo.kept.push_back(std::move(search));
}

}  // namespace

BoltSearchesKept::BoltSearchesKept() {
    SearchMemo& memo = search_memo();
    if (memo.holders++ == 0) memo.run = ++memo.runs;
}

BoltSearchesKept::~BoltSearchesKept() {
    SearchMemo& memo = search_memo();
    if (--memo.holders == 0) memo.kept.clear();
}

uint64_t bolt_keeping_run() {
    SearchMemo& memo = search_memo();
    return searches_usable(memo) ? memo.run : 0;
}

bool& bolt_searches_keepable() {
    static bool keepable = true;
    return keepable;
}

void BPPSEL(std::span<const int32_t, 2> spec, int32_t quiet, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPSEL");
    BoltingRecord& record = BLTCOM();
    status = 0;
    record.selected = {};
    record.search_root = {};
    const CatalogueStack stack;
    SPINI();
    if (go_to(spec)) {
        BoltReference root{};
        read_reference(names::kSelectionRoot, root);
        record.search_root = root;
    }
    if (null_reference(record.search_root)) record.search_root = {spec[0], spec[1]};
    int32_t answer_status = 0;
    common_answers(answer_status);
    design_answers(answer_status);
    const int32_t start = record.start_type;
    const int32_t end = record.end_type;
    if (start == 0 || start == names::kNoType || end == 0 || end == names::kNoType) {
        MRSHSH(1, start == 0 ? names::kNoType : start);
        MRSHSH(2, end == 0 ? names::kNoType : end);
        bolt_message(kBoltModule, 649);
        status = 1;
        return;
    }
    if (!(start == names::kDeferring && end == names::kDeferring)) {
        const int32_t type = start == end ? start : start == names::kDeferring ? end : start;
        type_answer(type, answer_status);
    }
    SPUSER();
    BoltReference result{};
    int32_t search_status = 0;
    bolt_search(record.search_root, true, result, search_status);
    db_clear_error();
    if (search_status == 0) {
        record.selected = result;
        found(result);
        return;
    }
    search_failed(quiet, search_status);
    status = 1;
}

void BPPSLX(int32_t item, int32_t quiet, std::span<int32_t, 2> component, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPSLX");
    component[0] = component[1] = 0;
    status = 0;
    const CatalogueStack stack;
    SPINI();
    int32_t answer_status = 0;
    common_answers(answer_status);
    type_answer(item, answer_status);
    design_answers(answer_status);
    SPUSER();
    BoltReference result{};
    int32_t search_status = 0;
    bolt_search(BLTCOM().search_root, false, result, search_status);
    db_clear_error();
    if (search_status != 0) {
        if (quiet == 0) ERROR(kSearchModule, search_status, true);
        status = 1;
        return;
    }
    component[0] = result[0];
    component[1] = result[1];
    found(result);
}

void BGKSEL(bool forward, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BGKSEL");
    const BoltingRecord& record = BLTCOM();
    status = 1;
    const int32_t count = std::clamp(record.gasket_count, 0, kMostGaskets);
    for (int32_t i = 0; i < count && status != 0; ++i) {
        const int32_t at = forward ? i : count - 1 - i;
        const BoltReference spec = record.gasket_specs[static_cast<std::size_t>(at)];
        BPPSEL(spec, 1, status);
    }
}

void keep_bolt_component_texts(bool keep) {
    component_text_memo().on = keep;
    component_text_memo().kept.clear();
}

void BPPATT(std::span<const int32_t, 2> component, BoltTexts& texts, std::span<int32_t, 2> catref) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPATT");
    ComponentTextMemo& memo = component_text_memo();
    // A kernel error already raised, or a trace on, takes the reads as they
    // stand: the reads clear errors and the trace shows each of them.
    if (!memo.on || db_memos_hidden_by_trace() || db_last_error() != 0) {
        read_component_texts(component, texts, catref);
        return;
    }
    if (memo.openings != db_openings() || memo.every_raises != db_every_change_raises()) {
        memo.kept.clear();
        memo.openings = db_openings();
        memo.every_raises = db_every_change_raises();
    }
    for (const KeptComponentTexts& kept : memo.kept) {
        if (kept.component[0] != component[0] || kept.component[1] != component[1] || !still_current(kept)) continue;
        texts = kept.texts;
        catref[0] = kept.catref[0];
        catref[1] = kept.catref[1];
        return;
    }
    std::erase_if(memo.kept, [&](const KeptComponentTexts& kept) {
        return kept.component[0] == component[0] && kept.component[1] == component[1];
    });
    const uint64_t evaluations = catalogue_text_evaluations();
    read_component_texts(component, texts, catref);
    if (null_reference(component) || db_last_error() != 0 || catalogue_text_evaluations() != evaluations) return;
    keep_component_texts(memo, component, texts, catref);
}

void BPPMES(int32_t module, int32_t number) { bolt_message(module, number); }

}  // namespace krv
