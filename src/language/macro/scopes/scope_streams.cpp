// A scope on the module-switch stream: its blocks, then the way to its
// current block, its line, its store and the state of its line processing;
// a file scope adds where its source stands. The reader is a fresh scope of
// the same kind; whatever a stream holds is checked against what the scope
// can take before it is used.
#include <string>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/variable/saved_record.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/store_records.h"

namespace krv {
namespace {

constexpr int32_t kLongestScopeText = 4'096;

bool write_codes(ZEKBinaryStream& out, std::span<const int32_t> codes) {
    bool ok = out.writeInt(static_cast<int32_t>(codes.size()));
    for (const int32_t c : codes) ok = ok && out.writeInt(c);
    return ok;
}

bool read_codes(ZEKBinaryStream& in, std::vector<int32_t>& codes) {
    int32_t n = 0;
    if (!in.readInt(n) || n < 0 || n > ZEKScope::kLineCharacters) return false;
    codes.resize(static_cast<std::size_t>(n));
    for (int32_t& c : codes) {
        if (!in.readInt(c)) return false;
    }
    return true;
}

}  // namespace

bool ZEKScope::saveOn(ZEKBinaryStream& out) const {
    bool ok = ZEKBaseScope::saveOn(out);
    // The way from the scope down to the current block, one child index a level.
    std::vector<int32_t> path;
    for (const ZEKBaseScope* at = current_block_; at != this && at != nullptr && at->owner() != at; at = at->owner()) {
        path.insert(path.begin(), at->owner()->indexOfBlock(at));
    }
    zek_store_log("SAVING: ZEKScope");
    zek_store_log(" Nesting count: " + std::to_string(nesting_count_) + ", Name: " + name_);
    ok = ok && out.writeUInt(static_cast<uint32_t>(path.size()));
    for (const int32_t index : path) ok = ok && out.writeInt(index);
    const ZekRunState& run = zek_run_state();
    ok = ok && out.writeInt(line_number_) && write_codes(out, current_line_.codes()) && zek_store_save(out, *store_) &&
         out.writeString(name_) && out.writeInt(nesting_count_) && out.writeBool(suspend_request_) &&
         out.writeString(label_search_) && out.writeInt(run.function_result) && out.writeBool(run.result_by_value) &&
         out.writeBool(finished_) && out.writeInt(on_error_mode_) && out.writeString(on_error_text_) &&
         out.writeInt(line_number_);
    return ok;
}

bool ZEKScope::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    restore_unknown_type_.clear();
    if (!ZEKBaseScope::restoreFrom(in, depth)) return false;
    int32_t levels = 0;
    if (!in.readInt(levels) || levels < 0 || levels > kMostRestoredDepth) return false;
    ZEKBaseScope* at = this;
    for (int32_t i = 0; i < levels; ++i) {
        int32_t index = 0;
        if (!in.readInt(index) || index < 0 || index >= at->blockCount()) return false;
        at = at->blockAt(index);
    }
    std::vector<int32_t> line;
    int32_t result = 0;
    bool by_value = false;
    int32_t mode = 0;
    if (!in.readInt(line_number_) || !read_codes(in, line)) return false;
    if (const int32_t status = zek_store_restore(in, *store_, &restore_unknown_type_); status != zek_record::done) {
        return false;
    }
    if (!in.readString(name_, kLongestScopeText) || !in.readInt(nesting_count_) || !in.readBool(suspend_request_) ||
        !in.readString(label_search_, kLongestScopeText) || !in.readInt(result) || !in.readBool(by_value) ||
        !in.readBool(finished_) || !in.readInt(mode) || !in.readString(on_error_text_, kLongestScopeText) ||
        !in.readInt(line_number_)) {
        return false;
    }
    if (mode < 0 || mode > 4 || nesting_count_ < 0) return false;
    on_error_mode_ = mode;
    current_block_ = at;
    current_line_ = CommandText(std::span<const int32_t>(line));
    // A result waiting for its caller comes across only when its variable did.
    ZekRunState& run = zek_run_state();
    if (result != 0 && zek_engine_data().global_tokens.find(result) != nullptr) {
        run.function_result = result;
        run.result_by_value = by_value;
    }
    zek_store_log("RESTORING: ZEKScope " + std::to_string(nesting_count_) + ", Name: " + name_);
    return true;
}

bool ZEKFileScope::saveOn(ZEKBinaryStream& out) const {
    return ZEKScope::saveOn(out) && out.writeInt(source_.currentLine()) && out.writeInt(source_.highestLine());
}

bool ZEKFileScope::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    int32_t current = 0;
    int32_t highest = 0;
    if (!ZEKScope::restoreFrom(in, depth) || !in.readInt(current) || !in.readInt(highest)) return false;
    if (current < 1 || highest < current) return false;
    // A restored scope may jump back to lines read before the switch.
    if (blockCount() > 0 || !labels().empty()) source_.keepLines();
    source_.jumpTo(highest);
    source_.jumpTo(current);
    ZEKLocalVariableStore& local = store();
    rebindBlocks([&](int32_t token) { return local.variableOfToken(token); });
    return true;
}

bool ZEKFunctionScope::saveOn(ZEKBinaryStream& out) const {
    return ZEKFileScope::saveOn(out) && out.writeString(declaredType());
}

bool ZEKFunctionScope::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    std::string type;
    if (!ZEKFileScope::restoreFrom(in, depth) || !in.readString(type, kLongestScopeText)) return false;
    setDeclaredType(type);
    return true;
}

}  // namespace krv
