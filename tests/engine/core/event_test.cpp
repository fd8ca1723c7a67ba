// Multicast events: order, removal of the last match, and changes while raising.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void on(int v) { log->push_back(name + std::to_string(v)); }
  void other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

TEST(Event, RunsHandlersInSubscriptionOrderAndRemovesTheLastMatch) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::Event<int> e;
  e.raise(1);  // no handlers: nothing happens
  e.subscribe(&a, &Listener::on);
  e.subscribe(&b, &Listener::on);
  e.subscribe(&a, &Listener::other);
  e.subscribe(&a, &Listener::on);
  e.raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1", "a1"}));
  log.clear();
  e.unsubscribe(&a, &Listener::on);  // the last a.on goes
  e.raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "aother2"}));
  log.clear();
  e.unsubscribe(&b, &Listener::other);  // not subscribed: nothing changes
  e.raise(3);
  EXPECT_EQ(log.size(), 3u);
}

TEST(Event, HandlersMaySubscribeAndUnsubscribeWhileRaised) {
  std::vector<std::string> log;
  engine::Event<> e;
  struct Keys {
    int first, second, third, added;
  } keys{};
  int* tag1 = &keys.first;
  int* tag2 = &keys.second;
  int* tag3 = &keys.added;
  int* selfRemoving = &keys.third;
  e.subscribe(tag1, [&] {
    log.push_back("first");
    e.unsubscribe(tag2);                                 // later handler removed: not called
    e.subscribe(tag3, [&] { log.push_back("added"); });  // new handler: runs from the next raise
  });
  e.subscribe(tag2, [&] { log.push_back("second"); });
  e.subscribe(selfRemoving, [&] {
    log.push_back("third");
    e.unsubscribe(selfRemoving);  // removing itself while it runs
  });
  e.raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  log.clear();
  e.raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
  EXPECT_EQ(e.handlerCount(), 3u);  // "first" and two "added": the second raise subscribed it again
}

TEST(Event, ReentrantRaiseSeesTheSameList) {
  engine::Event<int> e;
  std::vector<int> seen;
  int key = 0;
  e.subscribe(&key, [&](int depth) {
    seen.push_back(depth);
    if (depth < 3) e.raise(depth + 1);
  });
  e.raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
