// PLDRAW: the records of a plot file turned into kernel polylines, gathered
// up to 1000 points and put into primitive groups of at most 8000 counted
// words, the groups into drawing segments of at most 8191 groups.
#include <algorithm>
#include <string>
#include <vector>

#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "runtime/console/console.h"
#include "system/files/file_tokens.h"
#include "ui/gadgets/plplot/plot_blocks.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

// Decodes a plot file in one forward pass: the reader skips to the first header, then handles
// record after record until an end code, a bad code or a failed read. The header begins the
// picture; moves and draws update the current position and collect points, which go to the kernel
// as polylines when the line breaks, the pen changes or the list is full. Since the first record
// handled is a header, nothing is drawn before the picture is begun. Later failures pass through
// one cleanup that removes what was built.
constexpr int32_t kLongestPolyline = 1000;
constexpr int32_t kGroupWords = 8000;
constexpr int32_t kLastGroup = 8191;
constexpr int32_t kPackedStep = 9;
constexpr int32_t kFirstPacked = 10201;
constexpr int32_t kLastMove = 20401;
constexpr int32_t kStandStill = 15301;
constexpr int32_t kCarried = 3;  // values carried in front of a block
constexpr float kTenth = 0.1f;

// The operands of each code from 0 to 13 (a packed step has none beyond
// its own value).
constexpr std::array<int32_t, 14> kOperands{0, 0, 1, 2, 2, 1, 1, 3, 2, 0, 2, 3, 3, 32};

// The values of the block being read, with room in front for the operands
// carried over from the block before: value i (1 to 440) at index i + 2.
class PlotValues {
public:
    int32_t operator()(int32_t position) const { return values_[static_cast<std::size_t>(position + kCarried - 1)]; }
    bool first(int32_t file) { return next_block(file); }
    // The values from first to 440 carried in front, then the next block.
    bool carry_and_read(int32_t file, int32_t first) {
        // Positions 438 to 440 become -2 to 0, so a record split by the block end can still be
        // read with consecutive positions.
        for (int32_t p = first; p <= kPlotBlockValues; ++p) {
            values_[static_cast<std::size_t>(p - kPlotBlockValues + kCarried - 1)] =
                values_[static_cast<std::size_t>(p + kCarried - 1)];
        }
        return next_block(file);
    }
    int32_t block() const { return block_; }

private:
    bool next_block(int32_t file) {
        PlotBlock block{};
        if (!read_plot_block(file, block)) return false;
        std::copy(block.begin(), block.end(), values_.begin() + kCarried);
        ++block_;
        return true;
    }
    std::array<int32_t, kPlotBlockValues + kCarried> values_{};
    int32_t block_ = 0;
};

class PlotReader {
public:
    PlotReader(int32_t picture, int32_t file, int32_t pen_offset, std::array<float, 4>& extent)
        : picture_(picture), file_(file), pen_offset_(pen_offset), extent_(extent) {}

    int32_t read();

private:
    bool begin_picture(float width, float height);
    void remove_built();
    void output();
    void move();
    void draw();
    void codeword_error(int32_t position, int32_t next, int32_t value);

    int32_t picture_;
    int32_t file_;
    int32_t pen_offset_;
    std::array<float, 4>& extent_;
    PlotValues values_;
    bool begun_ = false;
    bool defined_here_ = false;
    int32_t outer_ = 0;
    int32_t group_ = 0;
    int32_t group_words_ = 0;
    float x_ = 0.0f;
    float y_ = 0.0f;
    std::vector<float> points_;
};

// A kernel refusal while the picture is begun ends the plot (status -996)
// instead of drawing into a segment that is not there.
bool PlotReader::begin_picture(float width, float height) {
    if (picture_ > 0) {
        // A number already in use is refused before defined_here_ is set, so the cleanup leaves
        // the existing picture alone.
        if (kernel_pictures_used()[static_cast<std::size_t>(picture_)]) return false;
        GDFPIC(picture_, {0.0f, 0.0f, width, height});
        defined_here_ = true;
        GSTPIC(picture_);
    } else {
        int32_t current = 0;
        std::array<int32_t, 3> position{};
        GQUCPS(current, position);
        if (current == 0) return false;
    }
    GDFSEG("DFIRST", outer_);
    if (outer_ == 0) return false;
    int32_t drawing = 0;
    GDFSEG("DFIRST", drawing);
    if (drawing == 0) return false;
    group_ = 1;
    GDFPGP(group_);
    group_words_ = 0;
    return true;
}

// Deletes just what this reader made: the whole picture if it was defined here, otherwise the
// outer segment added to the caller's open picture. Does nothing when neither exists yet.
void PlotReader::remove_built() {
    if (defined_here_) {
        GDLPIC(picture_);
    } else if (outer_ != 0) {
        GDLSTE({outer_, 0, 0});
    }
}

void PlotReader::output() {
    const auto n = static_cast<int32_t>(points_.size() / 2);
    if (n < 2) return;
    // A polyline of n points counts as 2n + 1 words. Three of 1000 points take 6003; a fourth
    // would make 8004, so it starts a new group, and after group 8191 a new segment with group 1.
    if (2 * n + group_words_ + 1 > kGroupWords) {
        if (group_ == kLastGroup) {
            int32_t next = 0;
            GDFSEG("NEXT", next);
            group_ = 1;
        } else {
            ++group_;
        }
        GDFPGP(group_);
        group_words_ = 0;
    }
    GOPPLN(n - 1, points_);
    group_words_ += 2 * n + 1;
}

void PlotReader::move() {
    // A lone point is the start left by an earlier move; with no draw after it, it is simply
    // replaced.
    if (points_.size() > 2) output();
    points_.assign({x_, y_});
}

void PlotReader::draw() {
    points_.push_back(x_);
    points_.push_back(y_);
    if (points_.size() == 2 * static_cast<std::size_t>(kLongestPolyline)) {
        output();
        // The last point stays as the start of the next polyline, so a long line continues without
        // a gap: points 1 to 1000, then 1000 to 1999.
        points_.erase(points_.begin(), points_.end() - 2);
    }
}

void PlotReader::codeword_error(int32_t position, int32_t next, int32_t value) {
    CONOUT("PLDRAW codeword error");
    CONOUT(" BUFRED " + std::to_string(kPlotBlockValues));
    CONOUT(" BUFFNO " + std::to_string(values_.block()));
    CONOUT(" BUFPTR " + std::to_string(position));
    CONOUT(" NCDPTR " + std::to_string(next));
    CONOUT(" CODE " + std::to_string(value));
    std::string line;
    for (int32_t p = position; p <= std::min(position + 9, kPlotBlockValues); ++p) line += " " + std::to_string(values_(p));
    CONOUT(line);
}

int32_t PlotReader::read() {
    FHSWIT(file_, "READ");
    if (!values_.first(file_)) return FHSTNO();
    int32_t next = 0;
    // Whatever stands before the first 8 or 11 is skipped, and a header is looked for in the first
    // block only.
    for (int32_t p = 1; p <= kPlotBlockValues && next == 0; ++p) {
        if (values_(p) == 8 || values_(p) == 11) next = p;
    }
    if (next == 0) return plot_status::kNoHeader;
    auto failed = [this](int32_t status) {
        remove_built();
        return status;
    };
    for (;;) {
        int32_t position = next;
        const int32_t value = values_(position);
        const int32_t code = value >= kFirstPacked ? kPackedStep : value;
        if (code < 0 || code > 13) {
            codeword_error(position, next, value);
            return failed(plot_status::kCodeword);
        }
        // A packed step is its own operand, so its record is one value long; for the other codes
        // the operands start one place further on.
        const int32_t first = code == kPackedStep ? position : position + 1;
        next = first + (code == kPackedStep ? 1 : kOperands[static_cast<std::size_t>(code)]);
        if (next > kPlotBlockValues) {
            // The end of a plot needs nothing more of the file.
            if (code > 1) {
                // A draw (code 4) at 439 has its operands at 440 and 441. Value 440 is carried to
                // position 0, position becomes -1 and next becomes 2, so operands 1 and 2 are read
                // at 0 and 1. At most three values are carried; the 32 operands of code 13 are
                // skipped unread.
                if (!values_.carry_and_read(file_, std::max(first, kPlotBlockValues - kCarried + 1)))
                    return failed(FHSTNO());
                position -= kPlotBlockValues;
                next -= kPlotBlockValues;
            }
        }
        auto operand = [&](int32_t k) { return values_(position + k); };
        switch (code) {
            case 0:
            case 1:
                output();
                return 0;
            case 3:
            case 4:
                x_ = static_cast<float>(operand(1)) * kTenth;
                y_ = static_cast<float>(operand(2)) * kTenth;
                code == 3 ? move() : draw();
                break;
            case 5:
                x_ = static_cast<float>(operand(1)) * kTenth;
                draw();
                break;
            case 6:
                y_ = static_cast<float>(operand(1)) * kTenth;
                draw();
                break;
            case 7:
                // Points gathered so far must go out before the pen changes, or they would be
                // drawn with the new one. The last point is kept so that the line goes on from
                // there.
                if (points_.size() >= 4) {
                    output();
                    points_.erase(points_.begin(), points_.end() - 2);
                }
                GSTPRN("LIN", static_cast<int32_t>(std::clamp<int64_t>(int64_t{operand(3)} + pen_offset_ - 1,
                                                                       INT32_MIN, INT32_MAX)));
                break;
            case 8:
            case 11: {
                // Later headers are passed over; the first one fixes the extent and the picture.
                if (begun_) break;
                const float height = static_cast<float>(operand(1)) * kTenth;
                const float width = static_cast<float>(operand(2)) * kTenth;
                // Nothing has been built at this point, so this return needs no cleanup.
                if (!(height > 0.0f) || !(width > 0.0f)) return plot_status::kEmptyExtent;
                extent_ = {0.0f, 0.0f, width, height};
                begun_ = true;
                if (!begin_picture(width, height)) return failed(plot_status::kKernelRefused);
                x_ = 0.0f;
                y_ = 0.0f;
                points_.clear();
                break;
            }
            case kPackedStep: {
                // This value is a move by zero; carrying it out would break the current polyline
                // for nothing.
                if (value == kStandStill) break;
                // A step packs two offsets of -50 to 50 tenths in base 101, and 101 * 101 is
                // 10201. For 25604 the remainder is 5202, giving 51 and 51, so x and y each grow
                // by 0.1; being above 20401 it draws.
                const int32_t r = value % kFirstPacked;
                x_ += static_cast<float>(r / 101 - 50) * kTenth;
                y_ += static_cast<float>(r % 101 - 50) * kTenth;
                value <= kLastMove ? move() : draw();
                break;
            }
            // Codes 2, 10, 12 and 13 have no effect on the drawing; next already points past their
            // operands.
            default:
                break;
        }
    }
}

}  // namespace

void PLDRAW(int32_t picture, int32_t file, int32_t pen_offset, std::array<float, 4>& extent, int32_t& status) {
    PlotReader reader(picture, file, pen_offset, extent);
    status = reader.read();
}

}  // namespace krv
