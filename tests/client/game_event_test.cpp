/*
 * Tests how events are matched to handlers, and what happens when handlers change, vanish or fail
 * during a send. Listeners write to Trace when called, and their one-shot action lets a test
 * interfere from inside a send.
 */
#include "client/events/game_event.h"

#include "client/util/format.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

const int kEvent = StringId::StringToHash("Rain");

struct Listener : Object {
  explicit Listener(std::string name) : name(std::move(name)) {}

  void OnNothing() {
    Trace::Add(name);
    // The action is taken out before it runs, so a nested send that reaches this listener again
    // does not repeat it and recurse without end.
    if (then) std::exchange(then, nullptr)();
  }
  void OnInt(int value) const { Trace::Add(Format("int {0}", value)); }
  void OnPair(const std::string& text, int64_t value) const { Trace::Add(Format("{0} {1}", text, value)); }
  EventHandler handler() { return {this, &Listener::OnNothing}; }

  std::string name;
  Action then;
};

class GameEventTest : public WorldTest {
 protected:
  // Taking the trace also empties it, so each call reports one send alone.
  static std::vector<std::string> Heard() {
    GameEvent::Send(kEvent);
    return Trace::Take();
  }

  Listener a{"a"};
  Listener b{"b"};
  Listener c{"c"};
};

TEST_F(GameEventTest, NamesKeepTheirIds) {
  const int fresh = StringId::StringToHash("A name that nothing else uses");
  EXPECT_NE(fresh, kEvent);
  EXPECT_EQ(StringId::StringToHash("Rain"), kEvent);
  EXPECT_EQ(StringId::HashToString(kEvent), "Rain");
  EXPECT_EQ(StringId::HashToString(-1), "");
}

// No conversion takes place: the float does not reach the int handler, and the plain 3 does not
// reach the int64_t one. The handler without parameters hears none of these sends.
TEST_F(GameEventTest, OnlyHandlersOfExactlyTheSentTypesHear) {
  GameEvent::AddEventListener(kEvent, a.handler());
  GameEvent::AddEventListener(kEvent, {&a, &Listener::OnInt});
  GameEvent::AddEventListener(kEvent, {&a, &Listener::OnPair});
  GameEvent::Send(kEvent, 1);
  GameEvent::Send(kEvent, 2.0F);
  GameEvent::Send(kEvent, std::string("narrow"), 3);
  GameEvent::Send(kEvent, std::string("wide"), int64_t{4});
  EXPECT_THAT(Trace::Take(), ElementsAre("int 1", "wide 4"));
}

// The second listener is destroyed by the first in the middle of the send, so its handler must be
// skipped although it was registered when the send began.
TEST_F(GameEventTest, AHandlerListensOnceAndNotAfterItsObjectIsGone) {
  EXPECT_TRUE(GameEvent::AddEventListener(kEvent, a.handler()));
  EXPECT_FALSE(GameEvent::AddEventListener(kEvent, a.handler()));
  auto brief = std::make_unique<Listener>("brief");
  EXPECT_TRUE(GameEvent::AddEventListener(kEvent, brief->handler()));
  a.then = [&] { brief.reset(); };
  EXPECT_THAT(Heard(), ElementsAre("a"));
}

// The first listener removes b, adds c and sends again. Both sends still use the old list, giving
// a, then a and b from the inner send, then b from the outer one. The next send sees a and c.
TEST_F(GameEventTest, ChangesWaitForTheEndOfTheOutermostSend) {
  GameEvent::AddEventListener(kEvent, a.handler());
  GameEvent::AddEventListener(kEvent, b.handler());
  a.then = [&] {
    GameEvent::RemoveEventListener(kEvent, b.handler());
    GameEvent::AddEventListener(kEvent, c.handler());
    GameEvent::Send(kEvent);
  };
  EXPECT_THAT(Heard(), ElementsAre("a", "a", "b", "b"));
  EXPECT_THAT(Heard(), ElementsAre("a", "c"));
}

TEST_F(GameEventTest, AFailureEndsTheSendButNotTheEvent) {
  GameEvent::AddEventListener(kEvent, a.handler());
  GameEvent::AddEventListener(kEvent, b.handler());
  a.then = [] { Fail("broken"); };
  EXPECT_THAT([] { GameEvent::Send(kEvent); }, FailsNaming("broken"));
  EXPECT_THAT(Trace::Take(), ElementsAre("a"));
  // This must take effect at once: had the failed send left the event marked as busy, the removal
  // would still be waiting and a would be heard below.
  GameEvent::RemoveEventListener(kEvent, a.handler());
  EXPECT_THAT(Heard(), ElementsAre("b"));
}

TEST_F(GameEventTest, AnInterfaceIsRegisteredOnce) {
  EXPECT_EQ(GameEvent::Get<Listener>(), nullptr);
  GameEvent::Manager().RegWrapInterface(std::make_shared<Listener>("wrap"));
  EXPECT_EQ(GameEvent::Get<Listener>()->name, "wrap");
  // The type is already taken, so the call fails even though it passes a null pointer.
  EXPECT_THAT([] { GameEvent::Manager().RegWrapInterface<Listener>(nullptr); }, FailsNaming("already"));
}

}  // namespace
