// The module observable: attachment order, the source told last, no
// re-entry through nested notifications, the changed elements and the
// proxy's draw-list change reaching the client's refresh object.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_refresh.h"
#include "graphics/drawlist/krv_observable.h"
#include "model/elements/wrappers/muvo_element_list.h"

namespace krv::testing {
namespace {

// Observers that write their name, and the source's, into one log when told;
// each may run a step of its own while it updates.
class NamedObserver : public KRV_Observer {
public:
    NamedObserver(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~NamedObserver() override { KRV_Observable::instance()->detach(this); }

    void Update(KRV_Observable* /*observable*/, KRV_Observer* source) override {
        const auto* named = dynamic_cast<const NamedObserver*>(source);
        log_.push_back(name_ + (named == nullptr ? "" : "<" + named->name_));
        if (during_update) {
            const std::function<void()> step = std::exchange(during_update, nullptr);
            step();
        }
    }

    std::function<void()> during_update;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

KRV_KorvalObservable& module_observable() { return *KRV_Observable::instance()->asKorvalObservable(); }

using Log = std::vector<std::string>;

// Three observers attached in order a, b, c; the routine layer's proxy,
// which would run the forms update, is left out while they are told.
class ModuleObservers : public ::testing::Test {
protected:
    ModuleObservers() {
        observable.detach(KRV_KorvalProxy::instance());
        for (NamedObserver* observer : {&a, &b, &c}) observable.attach(observer);
    }
    ~ModuleObservers() override { observable.attach(KRV_KorvalProxy::instance()); }

    Log log;
    NamedObserver a{"a", log};
    NamedObserver b{"b", log};
    NamedObserver c{"c", log};
    KRV_Observable& observable = *KRV_Observable::instance();
};

TEST_F(ModuleObservers, AttachingAgainMovesToTheEndAndTheSourceIsToldLast) {
    observable.attach(&a);
    observable.Notify(&b);
    EXPECT_EQ(log, (Log{"c<b", "a<b", "b<b"}));

    log.clear();
    observable.detach(&c);
    observable.Notify(nullptr);
    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(ModuleObservers, ANestedNotifySkipsEveryObserverStillUpdating) {
    // a's update notifies with b as source: a is busy, c is reached, b last.
    // b's nested update notifies again: a and b are busy, only c is told.
    a.during_update = [&] { observable.Notify(&b); };
    b.during_update = [&] {
        EXPECT_TRUE(module_observable().isOnUpdatingStack(&a));
        observable.Notify(nullptr);
    };
    observable.Notify(nullptr);
    EXPECT_EQ(log, (Log{"a", "c<b", "b<b", "c", "b", "c"}));
    EXPECT_FALSE(module_observable().isOnUpdatingStack(&a));
    EXPECT_TRUE(module_observable().isOnUpdatingStack(nullptr));
}

TEST(ModuleObservable, ChangesOfNullElementsAreNotStoredAndTakingEmptiesTheList) {
    KRV_KorvalObservable& observable = module_observable();
    observable.StoreChangeRef(nullptr, 0, std::array<int32_t, 2>{0, 0});
    MUVO_ElementList taken;
    observable.takeChanges(taken);
    EXPECT_TRUE(taken.empty());

    EXPECT_FALSE(observable.takeDrawListChanged());
    observable.setDrawListChanged(nullptr);
    EXPECT_TRUE(observable.takeDrawListChanged());
    EXPECT_FALSE(observable.takeDrawListChanged());
}

class ProxyNoticeRecorder : public KRV_DrawListRefresh {
public:
    std::vector<KRV_DrawListChange> kinds;
    void refresh(KRV_DrawListChange change) override { kinds.push_back(change); }
};

TEST(ModuleProxy, ADrawListChangeReachesTheRefreshObjectBeforeTheSelection) {
    ProxyNoticeRecorder client;
    KRV_DrawListRefresh::setCallBack(&client);
    KRV_KorvalProxy::change(2);
    KRV_DrawList::instance()->setSelectionChanged(true);
    KRV_DrawListRefresh::update();
    KRV_DrawListRefresh::setCallBack(nullptr);
    EXPECT_EQ(client.kinds, (std::vector{KRV_DrawListRefresh::KRV_MembersChanged,
                                         KRV_DrawListRefresh::KRV_SelectionChanged}));
    EXPECT_TRUE(KRV_KorvalProxy::instance()->drawListChanged());
}

}  // namespace
}  // namespace krv::testing
