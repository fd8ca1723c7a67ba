// Lifecycle order, activation, run-time components, handles after destroy, and
// exceptions thrown by hooks.
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/log.h"

using namespace core_test;
using engine::Ref;
using engine::SceneObject;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world{settingsWithContent()};
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  SceneObject& o = world.createObject("A");
  Recorder& r = addRecorder(o, journal, "a");
  // Both hooks have already run when addComponent returns; start waits for the first frame.
  EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
  journal.clear();
  world.runFrame(0.01f);  // exactly one physics step
  EXPECT_EQ(journal, (Journal{"a.start", "a.fixed", "a.update", "a.late"}));
  journal.clear();
  r.setEnabled(false);
  world.runFrame(0.01f);
  // A disabled component gets no hooks from the frame.
  EXPECT_EQ(journal, (Journal{"a.disable"}));
  journal.clear();
  world.destroy(o);
  // Outside a frame destruction happens at once. The component was already disabled, so no second
  // disable is sent.
  EXPECT_EQ(journal, (Journal{"a.destroy"}));
}

// Even onCreate is held back while a parent is inactive, and runs together with onEnable on
// activation.
TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
  SceneObject& parent = world.createObject("Parent");
  parent.setActive(false);
  SceneObject& child = world.createObject("Child", &parent);
  addRecorder(child, journal, "c");
  world.runFrame(0.01f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays true; it is inactive only through its parent.
  EXPECT_TRUE(child.activeSelf());
  parent.setActive(true);
  EXPECT_EQ(journal, (Journal{"c.create", "c.enable"}));
  parent.setActive(false);
  EXPECT_EQ(journal.back(), "c.disable");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateEvenAfterReenabling) {
  SceneObject& o = world.createObject("A");
  Recorder& r = addRecorder(o, journal, "a");
  world.runFrame(0.005f);  // no physics step this frame
  r.setEnabled(false);
  r.setEnabled(true);
  world.runFrame(0.005f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 1);
  // Entries 0 and 1 are create and enable; with no physics step in the first frame, update
  // directly follows start.
  EXPECT_EQ(journal[2], "a.start");
  EXPECT_EQ(journal[3], "a.update");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextPhase) {
  struct Spawner : engine::Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void update() override {
      // Without this guard every frame would add another recorder.
      if (spawned) return;
      spawned = true;
      addRecorder(object(), *journal, "late-comer");
    }
  };
  SceneObject& o = world.createObject("A");
  o.addComponent<Spawner>().journal = &journal;
  world.runFrame(0.005f);
  // Created and enabled at once, but its first update waits for the next frame.
  EXPECT_EQ(journal, (Journal{"late-comer.create", "late-comer.enable"}));
  journal.clear();
  // Two frames of 0.005 s add up to one physics step, which is why fixed appears in this frame.
  world.runFrame(0.005f);
  EXPECT_EQ(journal, (Journal{"late-comer.start", "late-comer.fixed", "late-comer.update", "late-comer.late"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceDestroyed) {
  SceneObject& parent = world.createObject("Parent");
  SceneObject& child = world.createObject("Child", &parent);
  Recorder& r = addRecorder(child, journal, "c");
  Ref<SceneObject> parentRef(parent), childRef(child);
  Ref<Recorder> componentRef(r);
  // Kept to show that the life token can still be read after its transform is gone.
  Ref<engine::Transform> transformRef(&child.transform());
  ASSERT_TRUE(childRef && componentRef);

  // Inside a frame destruction waits for the end of the phase.
  struct Killer : engine::Component {
    SceneObject* target = nullptr;
    Ref<SceneObject>* watched = nullptr;
    bool stillThereInUpdate = false;
    void update() override {
      if (!target) return;
      world().destroy(*target);
      // Read right after the destroy call, to record that the handle still holds within the same
      // update.
      stillThereInUpdate = static_cast<bool>(*watched);
      // Cleared so that a later frame would not use the destroyed object.
      target = nullptr;
    }
  };
  SceneObject& killerObject = world.createObject("Killer");
  auto& killer = killerObject.addComponent<Killer>();
  // Destroying the parent takes the child, its recorder and its transform with it, so all four
  // handles are affected.
  killer.target = &parent;
  killer.watched = &childRef;
  world.runFrame(0.005f);
  EXPECT_TRUE(killer.stillThereInUpdate);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.get(), nullptr);
  EXPECT_FALSE(transformRef.lifeToken()->alive);
  EXPECT_EQ(journal.back(), "c.destroy");
}

TEST_F(LifecycleTest, RemovingOneComponentKeepsTheObject) {
  SceneObject& o = world.createObject("A");
  Recorder& a = addRecorder(o, journal, "a");
  addRecorder(o, journal, "b");
  Ref<Recorder> aRef(a);
  world.destroy(a);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(o.getComponents<Recorder>().size(), 1u);
  EXPECT_EQ(o.getComponent<Recorder>()->label, "b");
  journal.clear();
  world.runFrame(0.005f);
  // Nothing from "a" appears, and no fixed update either, because the frame is shorter than a
  // physics step.
  EXPECT_EQ(journal, (Journal{"b.start", "b.update", "b.late"}));
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheLoopCarriesOn) {
  struct Thrower : engine::Component {
    int calls = 0;
    void update() override {
      ++calls;
      throw std::runtime_error("boom");
    }
  };
  engine::ScopedLogCapture log;
  SceneObject& o = world.createObject("Bad");
  auto& bad = o.addComponent<Thrower>();
  addRecorder(world.createObject("Good"), journal, "good");
  world.runFrame(0.005f);
  world.runFrame(0.005f);
  EXPECT_EQ(bad.calls, 2);  // called again next frame
  // The other object's update runs in both frames although one component throws in each.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.update"), 2);
  // An assertion that stops the test, because the next line reads the first log entry and needs
  // one to exist.
  ASSERT_TRUE(log->contains("boom"));
  EXPECT_NE(log->lines()[0].find("Bad"), std::string::npos);
}

TEST_F(LifecycleTest, AComponentThatFailsToStartIsAContentErrorAndAFailingUpdateIsNot) {
  struct BadStart : engine::Component {
    void onStart() override { throw std::runtime_error("no graph 'Graphs/None.json'"); }
    // Still called after onStart has failed: its message is found in the log at the end.
    void update() override { throw std::runtime_error("update fault"); }
  };
  engine::ScopedLogCapture log;
  world.createObject("Door").addComponent<BadStart>();
  world.runFrame(0.01f);
  world.runFrame(0.01f);
  const auto errors = world.takeContentErrors();
  // Two frames give one error: the failed start is reported once and the update faults are left
  // out.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Door"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("onStart: no graph 'Graphs/None.json'"), std::string::npos) << errors[0];
  EXPECT_TRUE(world.takeContentErrors().empty());  // taken once
  EXPECT_TRUE(log->contains("update fault"));       // still logged
}

TEST_F(LifecycleTest, FindQueriesFollowHierarchyOrder) {
  struct Marker : engine::Component {
    int id = 0;
  };
  SceneObject& root = world.createObject("Root");
  SceneObject& a = world.createObject("A", &root);
  SceneObject& a1 = world.createObject("Hand", &a);
  SceneObject& b = world.createObject("B", &root);
  // Shares its name with A's child, so the lookups below show which of the two is found.
  SceneObject& b1 = world.createObject("Hand", &b);
  a1.addComponent<Marker>().id = 1;
  b.addComponent<Marker>().id = 2;
  b1.addComponent<Marker>().id = 3;
  // The search goes depth first, so the Hand under A is met before the one under B.
  EXPECT_EQ(root.findDeep("Hand"), &a1);
  // A path is followed from the children of the object it is called on, so "Root" is not part of
  // it.
  EXPECT_EQ(root.find("B/Hand"), &b1);
  std::vector<int> ids;
  for (Marker* m : root.getComponentsInChildren<Marker>()) ids.push_back(m->id);
  // A parent comes before its children: B has 2 and the Hand below it has 3.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  a.setActive(false);
  // Marker 1 sits below the inactive A and is skipped; passing true, as in the next line, includes
  // it again.
  EXPECT_EQ(root.getComponentInChildren<Marker>()->id, 2);
  EXPECT_EQ(root.getComponentInChildren<Marker>(true)->id, 1);
  // The search starts at the object itself, so it finds 3 and not B's 2.
  EXPECT_EQ(b1.getComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(world.findFirst<Marker>()->id, 2);
  EXPECT_EQ(world.findAll<Marker>(true).size(), 3u);
  // From the world, the path starts with the name of the root object.
  EXPECT_EQ(world.findObject("Root/B/Hand"), &b1);
}

}  // namespace
