// Hidden-line output of a composite: every step part by part and, where it
// has lines to draw, by the structure of lines where the parts meet.
#include "geometry/modeller/gm_comp_facets.h"

namespace {

constexpr int32_t kHidesNothing2 = 2;
constexpr int32_t kHidesNothing3 = 3;
constexpr int32_t kHidesInSolidsOnly = 1;

}  // namespace

void GM_CompFacets::applyPerspective(double factor) {
    // A factor of zero means no perspective: coordinates and cached limits stay as they are.
    if (factor == 0.0) return;
    clearLimits();
    for (auto& part : parts_) part->applyPerspective(factor);
    lines_.applyPerspective(factor);
}

void GM_CompFacets::findLines(const D2_Limits& window, double min_length, int32_t mode, bool include_invisible) {
    for (auto& part : parts_) part->findLines(window, min_length, mode, include_invisible);
    lines_.findLines(window, min_length, mode, include_invisible);
}

// Only the parts are searched for faces; lines_ is left out here and in findFrontFacets.
void GM_CompFacets::findFaces(const D2_Limits& window, const std::vector<int32_t>& labels) {
    for (auto& part : parts_) part->findFaces(window, labels);
}

void GM_CompFacets::findFrontFacets(const D2_Limits& window, int32_t mode, bool curve_gaps) {
    for (auto& part : parts_) part->findFrontFacets(window, mode, curve_gaps);
}

void GM_CompFacets::clearLines() {
    for (auto& part : parts_) part->clearLines();
    lines_.clearLines();
}

// Each part in turn acts as hider: first on itself, then on every other part that it may obscure,
// then on the lines. Three parts give three passes on themselves and up to six ordered pairs,
// since i hiding j and j hiding i are separate cases. The lines are hidden but never act as hider.
void GM_CompFacets::selfHide(int32_t mode, double gap_factor, double tolerance, bool own_picture, bool solids_only) {
    // The return comes before the parts' own selfHide, so with these values a part does not even
    // hide its own lines.
    if (transparency_ == kHidesNothing2 || transparency_ == kHidesNothing3) return;
    const bool solids = solids_only || transparency_ == kHidesInSolidsOnly;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        GM_FacetStructure& hider = *parts_[i];
        hider.selfHide(mode, gap_factor, tolerance, own_picture, solids);
        for (std::size_t j = 0; j < parts_.size(); ++j) {
            if (j == i || !parts_[j]->mayBeObscuredBy(hider)) continue;
            parts_[j]->obscure(hider, mode, gap_factor, tolerance, own_picture, true, solids);
        }
        // The last argument is false whatever solids says, so a restriction to solids does not
        // reach the lines.
        if (lines_.mayBeObscuredBy(hider)) lines_.obscure(hider, mode, gap_factor, tolerance, own_picture, true, false);
    }
}

void GM_CompFacets::outputLines(const GM_LineCallback& line_callback, const GM_FaceCallback& face_callback) {
    for (auto& part : parts_) part->outputLines(line_callback, face_callback);
    lines_.outputLines(line_callback, face_callback);
}

// Unlike selfHide, this does not look at transparency_, and the caller chooses the hidden status.
// The parts do not hide each other here; other is the sole hider.
void GM_CompFacets::obscurePartsBy(GM_FacetStructure& other, int32_t mode, double gap_factor, double tolerance,
                                   bool own_picture, bool hidden_status, bool solids_only) {
    for (auto& part : parts_) {
        if (part->mayBeObscuredBy(other)) {
            part->obscure(other, mode, gap_factor, tolerance, own_picture, hidden_status, solids_only);
        }
    }
    if (lines_.mayBeObscuredBy(other)) lines_.obscure(other, mode, gap_factor, tolerance, own_picture, hidden_status, false);
}
