// Finding the feature under the cursor: the targets (elements recently
// under it), the candidate features of the nearest target, and the choice
// among them by the markers under the cursor.
#include <algorithm>
#include <cmath>
#include <string>

#include "database/dictionary/element_types.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// A pick of the view's kinds: p-points, p-lines, vertices, edges, faces.
constexpr int32_t kEdgeMask = 8;
constexpr int32_t kLineMask = 2;
// Multiplies the pick tolerance when held targets are tested, so an element stays a target well
// after the cursor has left its lines: a tolerance of 5 holds it out to 20.
constexpr int32_t kTargetReach = 4;
// Multiplies the tolerance when the candidates' markers are picked; the final test on the element
// itself uses the plain tolerance.
constexpr int32_t kMarkerReach = 3;
// A face must lie more than this distance in front of a point to hide it, which keeps the faces
// the point itself belongs to from counting.
constexpr double kHiddenDepth = 5.0;

// The caller owns the wrapper. Null comes back without an interaction manager or a factory, or
// when the factory gives nothing, so each caller has to test it.
std::unique_ptr<MUVO_Element> element_of(const GFX_SegmentName& name) {
    const GFX_InteractionManager* manager = GFX_InteractionManager::instance();
    MUVO_ElementFactory* factory = manager != nullptr ? manager->getElementFactory() : nullptr;
    if (factory == nullptr) return nullptr;
    return std::unique_ptr<MUVO_Element>(factory->asMUVOElement(name.data()));
}

// Where the line through start along direction meets the plane through p
// that holds the line's normal seen along e; start itself where it is
// parallel.
D3_Point nearest_on_line(const D3_Point& start, const D3_Vector& direction, const D3_Point& p, const D3_Vector& e) {
    // The double cross product leaves the part of direction square to e, reversed, so the plane
    // contains the line of sight through p. With direction (1,0,0), e (0,0,1) and p (7,3,0) the
    // normal is (-1,0,0), and a line starting at (0,2,5) is met at (7,2,5).
    const D3_Plane plane(direction.cross(e).cross(e), p);
    D3_Point at = start;
    plane.intersect(start, direction, at);
    return at;
}

// The text before the first " of" of a nozzle's name, else the whole name.
std::string nozzle_label(const std::string& name) {
    // "N1 of E1" gives "N1". The search is case-sensitive, and a name that begins with " of" gives
    // an empty label.
    const std::size_t of = name.find(" of");
    return of == std::string::npos ? name : name.substr(0, of);
}

}  // namespace

bool GFX_FeatureManager::isHandleSegment(const GFX_SegmentName& name) const {
    const GFX_InteractionManager* manager = GFX_InteractionManager::instance();
    GFX_GraphicsManager* current = manager != nullptr ? manager->currentManager() : nullptr;
    return current != nullptr && current->isHandle(name);
}

// Keeps targets_ in order from least to most recently picked, with each name held once. The result
// is true only for a name not held before; a held target keeps the transform it was first given.
bool GFX_FeatureManager::addTarget(const GFX_SegmentName& name, const D3_Transform& transform) {
    const auto held = std::find_if(targets_.begin(), targets_.end(), [&](const auto& t) { return t->hasName(name); });
    if (held != targets_.end()) {
        // Moves the held target to the back without disturbing the others: picking A again turns
        // A, B, C into B, C, A. findFeatures depends on this, since it reads the list from the
        // back.
        std::rotate(held, held + 1, targets_.end());
        return false;
    }
    targets_.push_back(std::make_unique<GFX_Target>(name, transform));
    return true;
}

// Matches by address and destroys the target, so the pointer passed in must not be used
// afterwards.
void GFX_FeatureManager::removeTarget(const GFX_Target* target) {
    std::erase_if(targets_, [&](const auto& t) { return t.get() == target; });
}

// Picks each matching target at the pixel, then follows the view direction from the point to the
// plane of each face found. One face far enough on the viewer's side settles it; a target whose
// pick fails is passed over.
bool GFX_FeatureManager::isHiddenByFace(int32_t x, int32_t y, const GFX_SegmentName& name, const D3_Point& point,
                                        V3_View& view) const {
    const D3_Vector e = view.viewDirection();
    const auto matches = [&](const GFX_SegmentName& target) {
        // A zero in either part of the name matches any target, so {0, 0} tests them all.
        return (name[0] == 0 || name[0] == target[0]) && (name[1] == 0 || name[1] == target[1]);
    };
    for (const auto& target : targets_) {
        if (!matches(target->name())) continue;
        int32_t points = 0, edges = 0, faces = 0;
        D3_Point vertex;
        std::vector<D3_Point> edge_points, corners;
        GFX_SegmentName segment{};
        if (!view.pickFeature(x, y, target->name(), D3_Transform(), points, vertex, edges, edge_points, faces,
                              corners, segment)) {
            continue;
        }
        // Corners come in fours, one group to a face. The bound drops an incomplete last group: 8
        // corners give two faces, 6 give one.
        for (std::size_t f = 0; f + 3 < corners.size(); f += 4) {
            const D3_Point& c0 = corners[f];
            // Crossing the two diagonals still gives a usable normal when two neighbouring corners
            // coincide and the face is really a triangle.
            const D3_Vector normal = (corners[f + 2] - c0).cross(corners[f + 3] - corners[f + 1]);
            D3_Point hit;
            if (!D3_Plane(normal, c0).intersect(point, e, hit)) continue;
            const D3_Vector v = hit - point;
            // The negative dot product means the face lies against the view direction. With e
            // (0,0,-1) and a point at z 0, a face at z 20 gives v (0,0,20) and a dot product of
            // -20, so it hides the point; a face at z 3 is too close to count.
            if (v.length() > kHiddenDepth && v.dot(e) < 0.0) return true;
        }
    }
    return false;
}

// ---- The pick -------------------------------------------------------------------------------

GFX_Feature* GFX_FeatureManager::pickFeature(int32_t x, int32_t y, V3_View* view) {
    // Works in stages, each tried only when the one before gave nothing: the markers already
    // shown, the targets already held, then a fresh pick of the view. The outcome becomes the
    // current feature.
    if (view == nullptr) return nullptr;
    const bool had_feature = hasFeature();
    // Later calls may replace or destroy the current feature, so this pointer is only compared,
    // never read through.
    const GFX_Feature* was = current_;
    const D3_Point p = view->cursorToModel(x, y);
    GFX_Feature* result = nullptr;
    // A null feature made by the choice, until it becomes current.
    std::unique_ptr<GFX_Feature> made;
    bool changed = false;
    if (mode_ != 0) {
        if (!possibles_.empty()) {
            result = choosePossible(*view, p, x, y, gfx_pick_tolerance(), made);
            // A failed choice has already dropped the current feature, so the caller must hear of
            // a change even if nothing else is found.
            changed = result == nullptr;
        }
        // The cursor is on a marker the mode does not allow. The null feature becomes current and
        // no new search starts.
        if (result != nullptr && result->kind() == feature_kind::FAIL) {
            makeCurrent(result, std::move(made));
        } else {
            if (result == nullptr && !targets_.empty()) result = findFeatures(x, y, p, *view, false, made);
            if (result == nullptr) {
                const int32_t counted = recollectTargets(x, y, *view);
                const int32_t remaining = static_cast<int32_t>(targets_.size());
                // The fresh pick is skipped only when every held target is still near the cursor
                // and they already fill the limit.
                if (counted < remaining || counted < kTargetLimit || counted == 0) {
                    // addTarget leaves the picked element at the back of the list, so a search of
                    // the newest target alone looks at exactly that one.
                    if (addPickedTarget(x, y, *view)) result = findFeatures(x, y, p, *view, true, made);
                }
            }
            changed = !possibles_.empty();
        }
    } else {
        makeCurrent(nullptr, nullptr);
    }
    // A reversal belongs to one feature and ends as soon as the pick gives another.
    if (result != was) reverse_ = false;
    if (result != nullptr) {
        const int32_t kind = result->kind();
        if (reverse_ && (kind == feature_kind::PPOINT_DIRECTION || kind == feature_kind::PLINE_DIRECTION ||
                         kind == feature_kind::PLINE || kind == feature_kind::EDGE)) {
            // choosePossible unwraps its winner, so a reversal still in force has to be applied
            // again on each pick.
            result->convertInnermost(kind);
        }
        // Ownership passes on only for the feature held in made. A candidate stays owned by
        // possibles_, and the null says so.
        makeCurrent(result, result == made.get() ? std::move(made) : nullptr);
    } else {
        setNullFeature(p);
    }
    // Null tells the caller that nothing changed: the same feature as before, or none before and
    // none now, with no candidates gained or dropped on the way.
    if (!changed && (current_ == was || (!had_feature && !hasFeature()))) return nullptr;
    return current_;
}

// Counts the targets still near the cursor and drops others until the limit is met. The result is
// that count, not the number held, since targets out of reach may stay while there is room.
int32_t GFX_FeatureManager::recollectTargets(int32_t x, int32_t y, V3_View& view) {
    int32_t counted = 0;
    int32_t remaining = static_cast<int32_t>(targets_.size());
    // Targets to drop are collected first because erasing inside the loop would invalidate its
    // iterators.
    std::vector<const GFX_Target*> leaving;
    for (const auto& target : targets_) {
        if (view.pick(x, y, kTargetReach * gfx_pick_tolerance(), target->name()) > 0) {
            // The walk starts at the oldest, so those go first. With two targets over the limit
            // and three out of reach, the two oldest leave and the third stays.
            ++counted;
        } else if (remaining > kTargetLimit) {
            leaving.push_back(target.get());
            --remaining;
        }
    }
    // With nothing near the cursor the whole list goes, whatever its length, and the highlight
    // with it. The pointers in leaving are dead from here on, so only the other branch may use
    // them.
    if (counted == 0 && !targets_.empty()) {
        targets_.clear();
        highlightFeature(false);
    } else {
        for (const GFX_Target* target : leaving) removeTarget(target);
    }
    return counted;
}

// True when an element was found, even one already held, because the caller then searches it
// again. addTarget's own result is therefore ignored.
bool GFX_FeatureManager::addPickedTarget(int32_t x, int32_t y, V3_View& view) {
    const int32_t hits = view.pick(x, y, gfx_pick_tolerance(), pelvane::kNullName);
    GFX_SegmentName picked{};
    for (int32_t i = 0; i < hits && pelvane::VRG_pick_next_segment(picked) != 0; ++i) {
        // The markers and highlight drawn here are aids, never a target.
        if (isHandleSegment(picked) || gfx_segment_is_aid(picked)) continue;
        // The element's world transform: its own matrix after its owners'.
        gfx_goto_segment(picked);
        D3_Transform world;
        gfx_get_matrix(world);
        GFX_SegmentName owner = picked;
        // Climbs from owner to owner, reading each one's matrix as it becomes the open segment.
        // Each matrix goes on the left so that it acts after those below it: a shift of 1 in an
        // owner shifted by 10 ends at 11.
        while (pelvane::VRG_goto_segment(segment_navigation::OWNER, owner) != 0 && owner[0] != 0 && owner[1] > 0) {
            // A hit on the handle itself is skipped in favour of the next one, but a segment owned
            // by the handle ends the pick.
            if (isHandleSegment(owner)) return false;
            D3_Transform matrix;
            gfx_get_matrix(matrix);
            world = matrix * world;
        }
        addTarget(picked, world);
        return true;
    }
    return false;
}

// ---- Candidates ---------------------------------------------------------------------------

void GFX_FeatureManager::addPossible(std::unique_ptr<GFX_Feature> feature) {
    // Every candidate enters the list here, so all of them, including those derived in
    // reducePossibles, take the feature size in force at that moment.
    feature->setSize(feature_size_);
    possibles_.push_back(std::move(feature));
}

// Goes through the targets from the most recent back and stops at the first that yields
// candidates, so they all come from one element. These are reduced, shown, and chosen among only
// if more than one is left.
GFX_Feature* GFX_FeatureManager::findFeatures(int32_t x, int32_t y, const D3_Point& p, V3_View& view,
                                              bool newest_only, std::unique_ptr<GFX_Feature>& made) {
    const GFX_Target* last = nullptr;
    for (auto it = targets_.rbegin(); it != targets_.rend() && possibles_.empty(); ++it) {
        last = it->get();
        findTargetFeatures(x, y, p, view, **it);
        if (newest_only) break;
    }
    // The reduction needs the target that gave the candidates, for its justification. last stays
    // null only when there are no targets.
    if (last != nullptr) reducePossibles(*last);
    displayPossibles();
    // The choice picks the markers: they must be in the picture first.
    if (possibles_.size() > 1) pelvane::VRG_update(0);
    if (possibles_.empty()) return nullptr;
    // A lone candidate wins without its marker being picked.
    if (possibles_.size() == 1) return possibles_.front().get();
    return choosePossible(view, p, x, y, gfx_pick_tolerance(), made);
}

// Each pass of the loop takes one primitive from the view, and the flag that is set tells its
// kind. P-points and p-lines are collected until the pick runs out; a vertex, edge or face ends
// the search once there is a candidate.
void GFX_FeatureManager::findTargetFeatures(int32_t x, int32_t y, const D3_Point& p, V3_View& view,
                                            const GFX_Target& target) {
    const D3_Vector e = view.viewDirection();
    const GFX_SegmentName& name = target.name();
    // Each kind is one bit: mode 5 asks for p-lines alone, mode 6 for p-points alone, and 31 (1 +
    // 2 + 4 + 8 + 16) for all five.
    int32_t mask = mode_ == 5 ? kLineMask : mode_ == 6 ? 1 : 31;
    int32_t depth = 2;
    // True begins a new pick with the current mask, false continues the one under way. Changing
    // the mask below therefore goes together with setting this again.
    bool restart = true;
    bool f1 = false, f2 = false, f4 = false, f8 = false, f16 = false;
    std::vector<D3_Point> ppoints, plines, edges, faces;
    D3_Point vertex;
    GFX_SegmentName id{};
    // The segment library gives the primitives' world matrices: the
    // target's own transform is not applied a second time.
    const D3_Transform through;
    // Allows one restart per target; without it a vertex met again could restart the loop
    // endlessly.
    bool repeated = false;
    while (view.pickFeatures(x, y, mask, depth, restart, name, through, f1, ppoints, f2, plines, f4, vertex, f8,
                             edges, f16, faces, id)) {
        restart = false;
        if (f1) {
            // The pick returns the position first and the direction second, the latter packed as a
            // point.
            const D3_Point position = ppoints[0];
            const D3_Vector direction = ppoints[1].asVector();
            if (isPipeConnectionMode()) {
                const std::unique_ptr<MUVO_Element> element = element_of(name);
                if (element == nullptr) continue;
                // Primitives are numbered from 1 and p-points from 0, so id 1 is P0 and id 3 is
                // P2.
                const int32_t index = id[0] - 1;
                const MUVO_QPR_Operations& operations = MUVO_QPR_Operations::instance();
                const int32_t state = operations.isElementPipeEndConnection(element.get(), index);
                const bool nozzle = element->getDBType() == NOUN_NOZZ;
                // State 0 offers the end with a label and bore, state 1 offers it unlabelled and
                // marked as connected, and an end in any other state is not offered.
                if (state == 0) {
                    double bore = 0.0;
                    const std::string label = nozzle ? nozzle_label(element->getDBName()) : "P" + std::to_string(index);
                    if (nozzle) {
                        operations.getNozzleBore(element.get(), bore);
                    } else {
                        operations.getPPointBore(element.get(), index, bore);
                    }
                    auto feature = std::make_unique<GFX_PipeConnectionFeature>(position, direction, label, ppoints,
                                                                               id, name);
                    feature->setState(nozzle ? 1 : 4);
                    feature->setBore(bore);
                    addPossible(std::move(feature));
                } else if (state == 1) {
                    auto feature =
                        std::make_unique<GFX_PipeConnectionFeature>(position, direction, "", ppoints, id, name);
                    feature->setConnected(true);
                    feature->setState(!nozzle ? 6 : connected_nozzle_switch_ ? 2 : 3);
                    addPossible(std::move(feature));
                }
            } else {
                addPossible(std::make_unique<GFX_PpointFeature>(position, direction, ppoints, id, name));
            }
            continue;
        }
        if (f2) {
            // While pipes are being connected only p-points become candidates, so p-lines are
            // passed over here and edges further down.
            if (isPipeConnectionMode()) continue;
            const D3_Point& start = plines[0];
            const D3_Vector direction = (plines[1] - start).unit();
            const D3_Point position = nearest_on_line(start, direction, p, e);
            // The label comes from the element of the picked primitive, id, not from the target;
            // without an element it is empty.
            const std::unique_ptr<MUVO_Element> element = element_of(id);
            const std::string label = element != nullptr ? element->getAttribAsString("PKEY") : std::string();
            addPossible(std::make_unique<GFX_PlineFeature>(position, direction, plines[2].asVector().unit(), label,
                                                           plines, id, name));
            continue;
        }
        if (f4) {
            if (allowsVertices()) {
                // A vertex behind a face asks once for the edges instead; a
                // second hidden vertex is taken as it comes.
                if (!repeated && possibles_.empty() && isHiddenByFace(x, y, {0, 0}, vertex, view)) {
                    // The new mask asks for edges alone, so the hidden vertex cannot come back and
                    // block an edge that can be seen.
                    mask = kEdgeMask;
                    depth = 1;
                    restart = true;
                    repeated = true;
                    continue;
                }
                addPossible(std::make_unique<GFX_VertexFeature>(vertex, id, name));
            } else if (allowsLines() && !repeated) {
                // Vertices are not wanted here but lines are, so the pick is repeated for the one
                // kind of line the mode prefers.
                mask = prefersMask2() ? kLineMask : kEdgeMask;
                depth = 2;
                restart = true;
                repeated = true;
                continue;
            }
            if (!possibles_.empty()) return;
            continue;
        }
        if (f8) {
            if (!isPipeConnectionMode()) {
                const std::unique_ptr<MUVO_Element> element = element_of(name);
                const auto* tube = dynamic_cast<const MUVO_TubiElement*>(element.get());
                // A tube's edges count only when it is orthogonal. Any other element, or none at
                // all, passes because the cast gives null.
                if (tube == nullptr || tube->isOrthogonal()) {
                    const D3_Vector direction = (edges[1] - edges[0]).unit();
                    const D3_Point position = nearest_on_line(edges[0], direction, p, e);
                    // The test is made at the spot on the edge nearest the cursor, so an edge
                    // partly behind a face can still be taken where it shows.
                    if (!isHiddenByFace(x, y, {0, 0}, position, view)) {
                        addPossible(std::make_unique<GFX_EdgeFeature>(position, direction, edges[0], edges[1], id,
                                                                      name));
                    }
                }
            }
            if (!possibles_.empty()) return;
            continue;
        }
        if (f16 && allowsFaces()) {
            const D3_Point& c0 = faces[0];
            const D3_Vector normal = (faces[1] - c0).cross(faces[3] - c0).unit();
            // The cursor's point stands in when the line of sight does not meet the plane of the
            // face.
            D3_Point position = p;
            D3_Plane(normal, c0).intersect(p, e, position);
            addPossible(std::make_unique<GFX_FaceFeature>(position, normal, faces, id, name));
            if (!possibles_.empty()) return;
        }
    }
}

// Cuts the candidates down to those that share the first one's place, unless P0 or the target's
// justification line is preferred, then adds the points and directions derived from what is left.
// The first candidate sets the rule, so the order of the list matters.
void GFX_FeatureManager::reducePossibles(const GFX_Target& target) {
    if (possibles_.empty()) return;
    const GFX_Feature& f = *possibles_.front();
    // Erases everything from the first differing candidate on, including later ones that would
    // match: places A, A, B, A leave A, A.
    const auto cut_from = [&](auto differs) {
        const auto later = std::find_if(possibles_.begin() + 1, possibles_.end(), differs);
        possibles_.erase(later, possibles_.end());
    };
    const auto keep_only = [&](std::vector<std::unique_ptr<GFX_Feature>>::iterator it) {
        // Taken out before the clear, which would destroy it with the rest. The clear also
        // destroys the feature f refers to, so f must not be read after this call.
        std::unique_ptr<GFX_Feature> kept = std::move(*it);
        possibles_.clear();
        possibles_.push_back(std::move(kept));
    };
    const int32_t kind = f.kind();
    if (kind == feature_kind::PPOINT || kind == feature_kind::PIPE_CONNECTION) {
        const D3_Point position = f.basePosition();
        const auto p0 = std::find_if(possibles_.begin(), possibles_.end(),
                                     [&](const auto& q) { return q->kind() == kind && q->label() == "P0"; });
        // P0 wins alone when it lies elsewhere than the first candidate. When it shares that
        // place, the coincident points are kept together instead.
        if (p0 != possibles_.end() && (*p0)->basePosition() != position) {
            keep_only(p0);
        } else {
            cut_from([&](const auto& q) { return q->kind() == kind && q->basePosition() != position; });
        }
    } else if (kind == feature_kind::PLINE) {
        const D3_Point start = f.startPoint(), end = f.endPoint();
        const auto differs = [&](const GFX_Feature& q) { return q.startPoint() != start || q.endPoint() != end; };
        const auto justified = std::find_if(possibles_.begin(), possibles_.end(), [&](const auto& q) {
            return q->kind() == feature_kind::PLINE && q->label() == target.justification();
        });
        const auto both_differ = [&](const GFX_Feature& q) {
            return q.startPoint() != start && q.endPoint() != end;
        };
        // The justification line replaces the first only if both of its ends differ. With the
        // first from (0,0,0) to (0,0,10), one from (5,0,0) to (5,0,10) is kept alone, while one
        // that shares the start is not preferred.
        if (justified != possibles_.end() && both_differ(**justified)) {
            keep_only(justified);
        } else {
            cut_from([&](const auto& q) { return q->kind() == feature_kind::PLINE && differs(*q); });
        }
    }
    // Each line adds the points and directions along it.
    const std::size_t n = possibles_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GFX_Feature& q = *possibles_[i];
        // Derived features carry the number and element of their source, so choosePossible can
        // test the same element for them.
        const GFX_SegmentName number = q.number();
        GFX_SegmentName reference{};
        q.getElementRef(reference);
        if (q.kind() == feature_kind::EDGE && allowsVertices()) {
            const D3_Point points[] = {q.startPoint(), q.middlePoint(), q.endPoint()};
            for (const D3_Point& at : points) addPossible(std::make_unique<GFX_VertexFeature>(at, number, reference));
        } else if (q.kind() == feature_kind::PPOINT && !isPipeConnectionMode()) {
            addPossible(std::make_unique<GFX_PpointDirectionFeature>(q.basePosition(), q.direction(), number,
                                                                     reference));
        } else if (q.kind() == feature_kind::PLINE) {
            const D3_Point start = q.startPoint();
            const D3_Vector along = q.endPoint() - start;
            const double length = along.length();
            const D3_Vector direction = q.direction();
            // The sections are never longer than 1.5 feature sizes. Length 100 with size 10 gives
            // 100 / 15 = 6, plus 1 is 7 sections and 8 markers about 14.3 apart. The added 1 also
            // prevents a division by zero for a very short line. Without lines allowed, two
            // sections mark start, middle and end.
            const int32_t sections = allowsLines() ? static_cast<int32_t>(length / (1.5 * feature_size_)) + 1 : 2;
            const std::string label = q.label();
            const D3_Vector second = q.secondDirection();
            const D3_Point middle = q.middlePoint(), end = q.endPoint(), first = q.startPoint();
            for (int32_t k = 0; k <= sections; ++k) {
                auto feature = std::make_unique<GFX_PlineDirectionFeature>(
                    start + direction * (k * length / sections), second, label, number, reference);
                feature->setSolid(false);
                addPossible(std::move(feature));
            }
            if (allowsVertices()) {
                for (const D3_Point& at : {first, middle, end}) {
                    auto vertex = std::make_unique<GFX_VertexFeature>(at, number, reference);
                    vertex->setLabel(label);
                    addPossible(std::move(vertex));
                }
            }
        }
    }
}

// Turns the markers under the cursor into one candidate. The result is a winner owned by
// possibles_, a null feature owned through made when only disallowed markers were hit, or null
// when none was, in which case the current feature is dropped too.
GFX_Feature* GFX_FeatureManager::choosePossible(V3_View& view, const D3_Point& p, int32_t x, int32_t y,
                                                int32_t tolerance, std::unique_ptr<GFX_Feature>& made) {
    if (possibles_.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(possibles_.size());
    GFX_Feature* point = nullptr;
    GFX_Feature* other = nullptr;
    bool hit_any = false;
    if (openPossiblesSegment()) {
        const int32_t hits = view.pick(x, y, kMarkerReach * tolerance, possiblesSegmentName());
        GFX_SegmentName hit{};
        // Hits are taken in pick order, and the first of each class is kept: one point or pipe
        // end, and one line, direction or face. The loop ends early once both are found.
        for (int32_t i = 0; i < hits && !(point != nullptr && other != nullptr); ++i) {
            if (pelvane::VRG_pick_next_segment(hit) == 0) break;
            if (hit[0] != root_name_[0]) continue;
            // A marker may draw in a child of its part: the part is the
            // possibles segment's child above the hit.
            GFX_SegmentName part = hit, owner{};
            gfx_goto_segment(part);
            while (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) != 0 && owner != possiblesSegmentName()) {
                // Each step opens the owner just found, so the next query asks for that one's
                // owner. part trails one level behind and ends as the marker's top segment.
                part = owner;
                gfx_goto_segment(part);
            }
            const int32_t k = part[1] - kPossiblesPart;
            if (k < 1 || k > n) continue;
            hit_any = true;
            // Part numbers run against the order of the list: with three candidates, part 1 is
            // index 2 and part 3 is index 0. The range check above keeps the index valid.
            GFX_Feature* f = possibles_[static_cast<std::size_t>(n - k)].get();
            if (point == nullptr && ((allowsVertices() && f->isPointKind()) ||
                                     (isPipeConnectionMode() && f->isPipeConnectionKind()))) {
                point = f;
            } else if (other == nullptr &&
                       ((allowsLines() && f->isLineOrDirectedKind()) || (allowsFaces() && f->isFaceKind()))) {
                other = f;
            }
        }
    }
    GFX_Feature* winner = other;
    if (point != nullptr) {
        GFX_SegmentName reference{};
        point->getElementRef(reference);
        // A point beats a line or face only if its element is itself within the plain tolerance of
        // the cursor. The markers' wider reach would otherwise let a point win from too far off.
        if (other == nullptr || view.pick(x, y, tolerance, reference) > 0) winner = point;
    }
    if (winner != nullptr) {
        winner->unwrap();
        return winner;
    }
    if (hit_any) {
        // made must outlive the pointer returned, until pickFeature hands it over to makeCurrent.
        made = std::make_unique<GFX_NullFeature>(p);
        return made.get();
    }
    makeCurrent(nullptr, nullptr);
    return nullptr;
}

}  // namespace krv
