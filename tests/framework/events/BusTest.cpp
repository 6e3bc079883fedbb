/*
 * Checks the event bus through small clients that write down what they hear, so that one string
 * shows both who was called and in which order. The bus keeps its latest payload in a shared
 * proxy, which listeners read during a dispatch. A DataProxy made on its own works the same way
 * but shares nothing with the bus.
 */
#include <cmath>

#include "framework/events/EventCore.h"
#include "tests/support/RunTest.h"

namespace framework {
namespace {

using BusTest = support::RunTest;

struct Client : EventCore {
    explicit Client(std::function<void()> action, std::string_view type = "news") : action(std::move(action)) {
        addEventListener(type);
    }
    void onEvnet(std::string_view) override { action(); }

    std::function<void()> action;
};

TEST_F(BusTest, KeepsThePayloadUntilAnotherCountsAsTrue) {
    const Payload& kept = EventCore::myDataProxy().data;
    EventCore::sendEvent("news", 5);
    // These payloads count as false, so the stored 5 survives them; kept is a reference and sees
    // each replacement.
    for (const Payload& nothing :
         {Payload(), Payload(0), Payload(""), Payload(false), Payload(std::nan("")), Payload(std::shared_ptr<int>())}) {
        EventCore::sendEvent("other", nothing);
        EXPECT_EQ(kept.number(), 5);
    }
    EventCore::sendEvent("news", "text");
    EXPECT_EQ(kept.text(), "text");
    EventCore::sendEvent("news", std::vector{1, 2});
    EXPECT_EQ(*kept.as<std::vector<int>>(), (std::vector{1, 2}));
}

TEST_F(BusTest, CallsEachClientOnceByPriorityAndThenInOrder) {
    std::string heard;
    Client a([&] { heard += 'a'; });
    Client b([&] { heard += 'b'; });
    Client urgent([&] { heard += '!'; }, "other");
    // The constructor has already subscribed a to "news", and the repeat must not bring a second
    // call.
    a.addEventListener("news");
    urgent.addEventListener("news", 1);
    EventCore::sendEvent("news");
    EXPECT_EQ(heard, "!ab");

    // After cleanup a client can't subscribe again, so the second event adds just b's letter.
    a.cleanup();
    a.addEventListener("news");
    b.removeEventListener("never subscribed");
    urgent.removeEventListener("news");
    EventCore::sendEvent("news");
    EXPECT_EQ(heard, "!abb");
}

TEST_F(BusTest, ListenersMayComeGoAndSendDuringADispatch) {
    std::string heard;
    std::unique_ptr<Client> doomed;
    std::unique_ptr<Client> late;
    // The first listener changes the list while it is being walked: doomed is gone before its
    // turn, late has to wait for a later event, and the nested send replaces "old" before last
    // reads it.
    Client first([&] {
        doomed.reset();
        late = std::make_unique<Client>([&] { heard += "late "; });
        EventCore::sendEvent("inner", "new");
    });
    doomed = std::make_unique<Client>([&] { heard += "doomed "; });
    Client inner([&] { heard += "inner "; }, "inner");
    Client last([&] { heard += EventCore::myDataProxy().data.text(); });

    EventCore::sendEvent("news", "old");
    EXPECT_EQ(heard, "inner new");
}

TEST_F(BusTest, AHubIsApartFromTheBus) {
    DataProxy hub;
    double score = 0;
    Client onBus([] { ADD_FAILURE(); });
    const auto id = hub.addProxyEventListener("news", [&](const ProxyEvent& e) { score += e.proxy()->data.number(); });
    hub.sendEvent("news", 7);
    hub.removeProxyEventListener(id);
    // The listener is gone by now, so the score stays 7 instead of reaching 14.
    hub.sendEvent("news", 7);
    EXPECT_EQ(score, 7);
}

}  // namespace
}  // namespace framework
