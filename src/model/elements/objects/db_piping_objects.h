/*
 * Layers kind tests and element reads over the object base, then closes the hierarchy with one
 * small final class for each buildable type. The tests answer false at the top and are overridden
 * where a kind begins, so a caller can ask through a base pointer without a cast. Connection
 * questions all run through connectedBranches, which reads the database, while the connection
 * counter is plain state of the object. The classes between base and leaf mostly serve to group
 * the leaves.
 */
#pragma once
// The objects of the piping components of a branch, and the base of every
// component-like object (the branch, nozzle and routing-plane objects too):
// kind tests, two flags and a point read from the element, and for piping
// components the branches whose ends meet them. A component never loads
// members.
// Implemented in db_piping_objects.cpp.
#include <cstdint>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "model/elements/objects/db_object.h"

// Stays abstract, because concrete() is not defined here. A derived class overrides only the tests
// that are true for it and inherits false for the rest.
class DB_Component : public DB_Object {
public:
    // The element attributes behind the component's reads: its connection
    // reference and their array, its two flags and its point.
    static constexpr int32_t kConnectionReference = 653673;  // CREF
    static constexpr int32_t kConnectionReferences = 555987; // CRFA

    explicit DB_Component(const DB_Ref& element) : DB_Object(element) {}

    // True for everything derived from here, piping component or not; isPipingComponent is the
    // narrower test and turns true one level down.
    bool isComponent() const override { return true; }
    virtual bool isBranch() const { return false; }
    virtual bool isBranchBranchConnection() const { return false; }
    virtual bool isBendOrElbow() const { return false; }
    virtual bool isNozzle() const { return false; }
    virtual bool isRoutingPlane() const { return false; }
    virtual bool isRoutingPlaneGroup() const { return false; }
    // SHOP, POS and LOCK of the element; false and the zero point when they
    // cannot be read.
    virtual bool firstFlag() const;
    // The zero point is also a possible real position, so the result alone does not tell a failed
    // read from a component at the origin.
    virtual D3_Point pointValue() const;
    virtual bool secondFlag() const;
};

// Adds the connection side. The three connection questions are virtual and build on each other, so
// overriding connectedBranches alone changes the count and the yes-or-no answer with it.
class DB_PipingComponent : public DB_Component {
public:
    explicit DB_PipingComponent(const DB_Ref& element) : DB_Component(element) {}

    bool isPipingComponent() const override { return true; }
    // Costs as much as fetching the branches: the count builds the whole list and nothing is kept
    // between calls. A caller that needs the list as well should fetch it once and test that.
    virtual bool hasConnectedBranches() const { return connectedBranchCount() > 0; }
    virtual int connectedBranchCount() const { return static_cast<int>(connectedBranches().size()); }
    // The branches whose head or tail is connected here: the connection
    // reference alone when it is set, else the array's branches in order.
    virtual std::vector<DB_Ref> connectedBranches() const;
    // Both answer false here, and no class in this header overrides them.
    virtual bool kindTestA() const { return false; }
    virtual bool kindTestB() const { return false; }

    // How many branch objects took this component as an end; it only grows.
    int32_t connectionCount() const { return connections_; }
    // Counts calls, not distinct branches: the same branch reported twice adds two. It is
    // independent of connectedBranchCount, which asks the database.
    void addConnection() { ++connections_; }

private:
    // Belongs to this object, not to the element, so a newly built object of the same element
    // starts again at 0.
    int32_t connections_ = 0;
};

// A grouping layer with no behaviour of its own; it passes the constructor on, and code can tell
// its leaves apart by type alone.
class DB_PrincipalPipingComponent : public DB_PipingComponent {
public:
    using DB_PipingComponent::DB_PipingComponent;
};

// Groups the crosses, tees, olets, three-way and four-way valves and special components below. It
// has no kind test, so membership shows only in the type.
class DB_MultiPort : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
};

// Lets bends and elbows share one answer, so callers need not test for both classes.
class DB_BendOrElbow : public DB_PipingComponent {
public:
    using DB_PipingComponent::DB_PipingComponent;
    bool isBendOrElbow() const override { return true; }
};

// Groups flanges, gaskets and lap joint stub ends. Unlike the multi-port classes, it derives from
// the piping component directly and not from the principal one.
class DB_ConnectionComponent : public DB_PipingComponent {
public:
    using DB_PipingComponent::DB_PipingComponent;
};

// The pattern of all leaves that follow: inherit the constructor from a reference and give
// concrete() an empty body. That body is what makes the class instantiable, which the factory's
// build template needs; it does no work.
class DB_AttachmentPoint final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_BlindFlange final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_CLOSU final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Cap final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Coupling final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Ducting final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Filter final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_FixedLengthTube final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Instrument final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_SHU final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Trap final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Union final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
// Covers the plain valve; the three-way and four-way valves are multi-port classes and do not
// derive from this one.
class DB_Valve final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Vent final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Weld final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
};
class DB_Reducer final : public DB_PrincipalPipingComponent {
public:
    using DB_PrincipalPipingComponent::DB_PrincipalPipingComponent;
    void concrete() override {}
    // Declared in this class and not in a base, so it can be called only through a DB_Reducer,
    // unlike the kind tests of DB_Component.
    virtual bool isReducer() const { return true; }
};
class DB_Cross final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
class DB_FourWayValve final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
class DB_Olet final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
// Sits among the multi-port classes, so code that tests for DB_MultiPort by type includes it.
class DB_SpecialPipingComponent final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
class DB_Tee final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
class DB_ThreeWayValve final : public DB_MultiPort {
public:
    using DB_MultiPort::DB_MultiPort;
    void concrete() override {}
};
// isBendOrElbow answers true for this class and the elbow alike; only the type separates the two.
class DB_Bend final : public DB_BendOrElbow {
public:
    using DB_BendOrElbow::DB_BendOrElbow;
    void concrete() override {}
};
class DB_Elbow final : public DB_BendOrElbow {
public:
    using DB_BendOrElbow::DB_BendOrElbow;
    void concrete() override {}
};
// The connection classes override no kind test beyond those inherited from the piping component.
class DB_Flange final : public DB_ConnectionComponent {
public:
    using DB_ConnectionComponent::DB_ConnectionComponent;
    void concrete() override {}
};
class DB_Gasket final : public DB_ConnectionComponent {
public:
    using DB_ConnectionComponent::DB_ConnectionComponent;
    void concrete() override {}
};
class DB_LapJointStubEnd final : public DB_ConnectionComponent {
public:
    using DB_ConnectionComponent::DB_ConnectionComponent;
    void concrete() override {}
};
