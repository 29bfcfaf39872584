// The tracer's stack of active routines, its lines and its saved-line ring.
#include "runtime/trace/mtr_tracer.h"

#include <algorithm>

#include "support/lasting_record.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr std::string_view kSnapshotEntry = "Snapshot Generated Entry";
// Frames that a snapshot enters or exits end their lines, as the object
// layer's default channel does.
constexpr int32_t kSnapshotHandle = 6;

// Marks the tracer as writing for as long as a line is on its way, so that
// trace lines of whatever the debug stream calls are kept out of it.
class WritingScope {
public:
    // The destructor sets false rather than the earlier value, so scopes on one flag must not
    // nest; end_line opens one only while the flag is clear. Being a destructor, it also resets
    // the flag when writing throws.
    explicit WritingScope(bool& writing) : writing_(writing) { writing_ = true; }
    ~WritingScope() { writing_ = false; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    bool& writing_;
};

}  // namespace

MTR_Tracer::MTR_Tracer() {
    // These are starting capacities that spare early reallocations, not limits.
    name_stack_.reserve(1024);
    frames_.reserve(50);
    last_called_.reserve(32);
}

void MTR_Tracer::enter(int32_t handle, std::string_view name) {
    if (!enabled) return;
    krv::TraceFrame frame;
    frame.name_offset = name_stack_.size();
    // All active names lie end to end in one string, and a frame keeps only its start. At the
    // limit the name is cut: with 3 characters left, "Testing" is stored as "Tes", and later names
    // are empty. The frame is pushed regardless, so exits stay paired with entries.
    if (name_stack_.size() < kNameStackLimit) name_stack_ += name.substr(0, kNameStackLimit - name_stack_.size());
    if (cpu_) {
        // Started after the name is stored, so that work is not charged to the routine. Profiling
        // replaces the trace lines.
        krv::SYTIM0(frame.clock);
    } else if (lines_wanted()) {
        // Padding comes before the push here and after the pop in exit, so a routine's two lines
        // start at the same depth.
        pad_to_depth();
        line_ += name;
        if (handle > 0) end_line(krv::TraceLineKind::entry_exit);
    }
    frames_.push_back(frame);
}

void MTR_Tracer::exit(int32_t handle) {
    if (!enabled || frames_.empty()) return;
    const krv::TraceFrame frame = frames_.back();
    // Must precede profile_exit, which charges the call to the frame then on top, the caller.
    frames_.pop_back();
    const std::size_t offset = std::min(frame.name_offset, name_stack_.size());
    if (cpu_) {
        profile_exit(frame, std::string_view(name_stack_).substr(offset));
    } else if (lines_wanted() && krv::trace_flag<krv::kTraceExitLinesFlag>() > 0) {
        pad_to_depth();
        line_ += "Exit ";
        line_.append(name_stack_, offset);
        if (handle > 0) end_line(krv::TraceLineKind::entry_exit);
    }
    // Copied before the resize below drops the name from the stack.
    last_called_.assign(name_stack_, std::min(offset, name_stack_.size()));
    name_stack_.resize(std::min(offset, name_stack_.size()));
}

void MTR_Tracer::pad_to_depth() { line_ += krv::depth_padding(line_.size(), depth()); }

void MTR_Tracer::tab_to(int32_t column) {
    pad_to_depth();
    // Columns count from 1 after the indentation: at depth 3, column 5 pads the line to 7
    // characters, so the next one lands in that column. A line already longer is left as it is.
    const auto target = static_cast<int64_t>(depth()) + column - 1;
    if (target > static_cast<int64_t>(line_.size())) line_.resize(static_cast<std::size_t>(target), ' ');
}

void MTR_Tracer::end_line(krv::TraceLineKind kind) {
    // Taken out and cleared before writing, because traced routines called by the debug stream
    // build their own lines in line_. Those lines are not written while writing_ is set, but they
    // are still saved when save is on.
    std::string line = std::move(line_);
    line_.clear();
    const bool write = kind == krv::TraceLineKind::value ? value_output : entry_exit_output;
    if (write && !writing_) {
        const WritingScope scope(writing_);
        krv::write_to_debug_stream(line);
    }
    if (save) {
        saved_[saved_next_] = std::move(line);
        saved_next_ = (saved_next_ + 1) % kSavedLines;
        saved_count_ = std::min(saved_count_ + 1, kSavedLines);
    }
}

std::string_view MTR_Tracer::frame_name(std::size_t index) const {
    const std::size_t begin = std::min(frames_[index].name_offset, name_stack_.size());
    // A name ends where the next frame's begins, and the last runs to the end of the stack.
    // Clamping yields an empty name for frames entered once the stack was full.
    const std::size_t end =
        index + 1 < frames_.size() ? std::min(frames_[index + 1].name_offset, name_stack_.size()) : name_stack_.size();
    return std::string_view(name_stack_).substr(begin, end > begin ? end - begin : 0);
}

std::vector<krv::TracebackPiece> MTR_Tracer::traceback() const {
    if (!enabled) return {{std::string(krv::kNoTraceback), krv::kNoTraceback.size()}};
    std::vector<std::string_view> active;
    active.reserve(frames_.size());
    for (std::size_t i = 0; i < frames_.size(); ++i) active.push_back(frame_name(i));
    return krv::traceback_pieces(active, last_called_);
}

std::vector<std::string> MTR_Tracer::saved_lines() const {
    std::vector<std::string> lines;
    lines.reserve(saved_count_);
    const std::size_t first = saved_count_ < kSavedLines ? 0 : saved_next_;
    for (std::size_t i = 0; i < saved_count_; ++i) lines.push_back(saved_[(first + i) % kSavedLines]);
    return lines;
}

int32_t MTR_Tracer::take_snapshot() {
    // Stored as depth plus 1 so that 0 can mark a free slot, even for a snapshot taken at depth 0.
    // Handles are the slot index plus 1, and freed slots are reused first.
    const std::size_t held = depth() + 1;
    const auto free = std::find(snapshots_.begin(), snapshots_.end(), std::size_t{0});
    if (free != snapshots_.end()) {
        *free = held;
        return static_cast<int32_t>(free - snapshots_.begin()) + 1;
    }
    snapshots_.push_back(held);
    return static_cast<int32_t>(snapshots_.size());
}

// The pointer leads into the vector, so it must not be held across take_snapshot, which may
// reallocate.
const std::size_t* MTR_Tracer::snapshot_depth(int32_t snapshot) const {
    if (snapshot < 1 || static_cast<std::size_t>(snapshot) > snapshots_.size()) return nullptr;
    const std::size_t& held = snapshots_[static_cast<std::size_t>(snapshot) - 1];
    return held == 0 ? nullptr : &held;
}

void MTR_Tracer::restore_snapshot(int32_t snapshot) {
    const std::size_t* held = snapshot_depth(snapshot);
    if (held == nullptr) return;
    // Only the depth is restored: surplus routines are exited, and missing ones are replaced by
    // placeholder entries, not by their former names.
    const std::size_t wanted = *held - 1;
    // A disabled tracer neither enters nor exits: the depth could not move.
    while (enabled && depth() > wanted) exit(kSnapshotHandle);
    while (enabled && depth() < wanted) enter(kSnapshotHandle, kSnapshotEntry);
}

bool MTR_Tracer::at_snapshot(int32_t snapshot) const {
    const std::size_t* held = snapshot_depth(snapshot);
    return held != nullptr && *held - 1 == depth();
}

// The caller's handle becomes 0 even when it was invalid, so deleting through it again does
// nothing.
void MTR_Tracer::delete_snapshot(int32_t& snapshot) {
    if (snapshot_depth(snapshot) != nullptr) snapshots_[static_cast<std::size_t>(snapshot) - 1] = 0;
    snapshot = 0;
}

namespace krv {

// Never destroyed: routines traced from static destructors may still report
// their exits at process end.
MTR_Tracer& tracer() {
    static LastingRecord<MTR_Tracer> record;
    return record.get();
}

}  // namespace krv
