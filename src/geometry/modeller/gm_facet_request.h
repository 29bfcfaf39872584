#pragma once
// What a caller asks of faceting: whether facet surfaces are wanted.
class GM_FacetRequest {
public:
    bool wantsSurfaces() const { return surfaces_; }
    void setWantsSurfaces(bool wanted) { surfaces_ = wanted; }

private:
    bool surfaces_ = false;
};
