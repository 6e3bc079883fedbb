/*
 * Runs LoadMessage against a small server on the same machine and against files in a test folder.
 * The fixture listens on the bus for completion and error events, and outcome waits until nothing
 * is in flight before it hands them over. The server's list of requests shows which addresses were
 * tried and what was sent. Server settings and the chosen main address are shared by all messages,
 * so tests set the addresses they need first.
 */
#include "framework/net/LoadMessage.h"

#include "framework/events/EventCore.h"
#include "framework/settings/BuildSettings.h"
#include "framework/system/SendURL.h"
#include "tests/framework/net/LoopbackServer.h"
#include "tests/support/FolderTest.h"
#include "tests/support/RealTime.h"

namespace framework {
namespace {

using Lines = std::vector<std::string>;

class LoadMessageTest : public support::FolderTest, public EventCore {
protected:
    LoadMessageTest() {
        addEventListener(LoadMessage::LOAD_MESSAGE_COMPLETE);
        addEventListener(LoadMessage::LOAD_MESSAGE_ERROR);
    }

    void onEvnet(std::string_view type) override {
        // The payload points to the sender, so an event from any other message fails the test.
        EXPECT_EQ(*myDataProxy().data.as<LoadMessage*>(), &message);
        events.emplace_back(type);
    }

    void useServers(const std::string& first, const std::string& second) {
        BuildSettings::set("server.main", server.base + first);
        BuildSettings::set("server.second", server.base + second);
    }

    /// What has been sent on the bus once nothing is in flight any more.
    Lines outcome() {
        EXPECT_TRUE(support::stepUntil([] { return !runtime::Scheduler::instance().idleMilliseconds(); }));
        // Emptying the list here makes each call return just the events since the previous one.
        return std::exchange(events, {});
    }

    // Turns off any proxy set in the environment, so that requests reach the loopback server
    // directly.
    support::ScopedVariable direct{"no_proxy", "*"};
    support::LoopbackServer server;
    LoadMessage message;
    Lines events;
};

TEST_F(LoadMessageTest, RetriesMoveThroughTheServersAndStayAtTheOneThatAnswers) {
    useServers("broken/", "good/");
    message.setConfig("top");
    message.values["name"] = "a b";
    message.sendVariables();
    EXPECT_EQ(outcome(), Lines{"load_message_complete"});
    // The first server gets two tries before the second has its turn. Its answer makes it the
    // shared main address, and error_num keeps the two failures.
    EXPECT_EQ(server.requests(),
              (Lines{"POST /broken/top name=a%20b", "POST /broken/top name=a%20b", "POST /good/top name=a%20b"}));
    EXPECT_EQ(message.myLoader.variables.at("name"), "水");
    EXPECT_EQ(message.error_num, 2);
    EXPECT_EQ(LoadMessage::shared().mainURL, server.base + "good/");
}

TEST_F(LoadMessageTest, TheFourthFailureIsReportedOnce) {
    useServers("broken1/", "broken2/");
    message.setConfig("x");
    message.loadBinary();
    EXPECT_EQ(outcome(), Lines{"load_message_error"});
    // After two tries at the first server the retries alternate: one goes to the second, the last
    // back to the first. With four failures the error event is sent, once.
    EXPECT_EQ(server.requests(), (Lines{"GET /broken1/x ", "GET /broken1/x ", "GET /broken2/x ", "GET /broken1/x "}));
}

TEST_F(LoadMessageTest, AWholeAddressIsRetriedAsItIsAndAPackagedOneNeverGoesToAServer) {
    useServers("good/", "good/");
    message.setURL(server.base + "broken");
    message.getVariables();
    EXPECT_EQ(outcome(), Lines{"load_message_error"});

    const auto& errors = expectErrors();
    // The count of failures outlasts a request, so it is set back by hand before the next one.
    message.error_num = 0;
    message.setURL("./assets/missing.txt");
    message.sendTextString();
    EXPECT_EQ(outcome(), Lines{"load_message_error"});
    EXPECT_EQ(errors.size(), 1U);
    // These four come from the whole address; the packaged path adds none, even though both
    // servers would answer.
    EXPECT_EQ(server.requests(), Lines(4, "GET /broken "));
}

TEST_F(LoadMessageTest, AsShippedNothingIsContacted) {
    // Without a configured server the request must fail and not fall back on a packaged file that
    // happens to have the same name.
    folder.write("x", "a packaged file of the same name");
    message.setConfig("x");
    message.sendTextString();
    EXPECT_EQ(outcome(), Lines{"load_message_error"});
    SendURL::sendData({});
    EXPECT_FALSE(runtime::Scheduler::instance().idleMilliseconds());

    BuildSettings::set("server.score", server.base + "score");
    SendURL::sendData(runtime::Value::Map{{"name", "a&b"}, {"score", 3}});
    outcome();
    EXPECT_EQ(server.requests(), Lines{"GET /score?name=a%26b&score=3 "});
}

TEST_F(LoadMessageTest, ACallbackReplacesTheEventAndMayDropItsHelper) {
    // The text starts with a UTF-8 byte order mark, which has to be skipped before the JSON can be
    // parsed.
    folder.write("help.txt", "\xEF\xBB\xBF[\"帮助\"]");
    runtime::Value shown;
    std::shared_ptr<LoadMessage> helper;
    helper = LoadMessage::loadTxt("./help.txt", [&] {
        EXPECT_TRUE(helper->toJsonData());
        // Gives up the last owner from inside the helper's own callback; dataJson is taken before
        // the temporary is destroyed.
        shown = std::exchange(helper, nullptr)->dataJson;
    });
    message.setURL(server.base);
    message.loadBinary();
    // Cancels the request just started, so neither of the two messages puts an event on the bus.
    message.cleanup();
    EXPECT_EQ(outcome(), Lines());
    EXPECT_EQ(shown.at(0), "帮助");
}

TEST_F(LoadMessageTest, ABinaryPostKeepsTheBodyOfTheOneBefore) {
    message.setURL(server.base + "x");
    message.values["a"] = "1";
    // sendBinary sends whatever body the message already has: nothing at first, then the "a=1"
    // that sendTextString built from the values. Waiting after each call keeps the requests in
    // this order.
    for (const auto send : {&LoadMessage::sendBinary, &LoadMessage::sendTextString, &LoadMessage::sendBinary,
                            &LoadMessage::getVariables}) {
        (message.*send)();
        outcome();
    }
    EXPECT_EQ(server.requests(), (Lines{"POST /x ", "POST /x a=1", "POST /x a=1", "GET /x "}));
}

TEST_F(LoadMessageTest, AHelperThatOneListenerDropsLastsForTheNext) {
    // The fixture's own handler expects message as the sender and would fail on the helper's
    // event.
    removeAllEventListener();
    folder.write("help.txt", "帮助");
    auto helper = LoadMessage::loadTxt("./help.txt", {});
    const std::weak_ptr<LoadMessage> watched = helper;
    // Drops the only strong reference in the middle of a dispatch. The sender has to stay alive
    // until the last listener is done, or the second one would note "gone".
    const auto first = myDataProxy().addEventListener(LoadMessage::LOAD_MESSAGE_COMPLETE, [&](auto&) { helper = {}; });
    const auto second = myDataProxy().addEventListener(LoadMessage::LOAD_MESSAGE_COMPLETE, [&](auto&) {
        events.push_back(watched.expired() ? "gone" : watched.lock()->data);
    });
    EXPECT_EQ(outcome(), Lines{"帮助"});
}

}  // namespace
}  // namespace framework
