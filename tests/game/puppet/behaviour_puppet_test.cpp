// The player puppet behaviours and the idle and move states, run as the player graph
// runs them: a root machine over Moving (Idle, Move) and Falling, with the real ground
// sensing of the actor's locomotion and the real input hub.
#include <gtest/gtest.h>

#include <functional>

#include "behaviour_rig.h"
#include "game/puppet/character_movement_state.h"
#include "game/util/not_implemented_error.h"
#include "game/util/null_reference_error.h"

namespace game::test {
namespace {

// The children are linked by raw pointer and owned by the unique_ptr members here. Those members
// are destroyed before the rig's container and world, so an action can still reach its injected
// objects while it dies. Each of `fall`, `idleState` and `walk` is a separate object, which lets a
// test tell from the pointer in `hub->states` which action set the state last.
class PlayerGraphTest : public BehaviourRig {
 protected:
  PlayerGraphTest() {
    machine = Make<ActionsStateMachine>();
    moving = Make<PlayerPuppetMovingBehaviour>();
    falling = Make<PlayerPuppetFallingBehaviour>();
    idle = Make<DevezOrizIdleAction>();
    move = Make<DevezOrizMoveAction>();
    falling->physicalState = fall;
    idle->_physicalState = idleState;
    move->_physicalState = walk;
    // Moving goes in before Falling and Idle before Move. The tests expect the first frame to end
    // in Moving and Idle.
    Add(*machine, *moving);
    Add(*machine, *falling);
    Add(*moving, *idle);
    Add(*moving, *move);
    // From here on `Frame()` ticks this machine; with `root` null it would only advance the world.
    root = machine.get();
  }
  // Gives an empty string while Moving has no running child, so a comparison fails with a readable
  // message instead of dereferencing null.
  std::string MovingChild() const {
    return moving->CurrentAction() ? TypeKey::OfInstance(*moving->CurrentAction()).Name() : "";
  }

  std::shared_ptr<CharacterMovementState> fall = std::make_shared<CharacterMovementState>();
  std::shared_ptr<CharacterMovementState> idleState = std::make_shared<CharacterMovementState>();
  std::shared_ptr<CharacterMovementState> walk = std::make_shared<CharacterMovementState>();
  std::unique_ptr<ActionsStateMachine> machine;
  std::unique_ptr<PlayerPuppetMovingBehaviour> moving;
  std::unique_ptr<PlayerPuppetFallingBehaviour> falling;
  std::unique_ptr<DevezOrizIdleAction> idle;
  std::unique_ptr<DevezOrizMoveAction> move;
};

TEST_F(PlayerGraphTest, SteeringWalksAndZeroStandsStill) {
  hub->moveVector = {0.7f, 0.7f};  // left over from before: the moving behaviour clears it
  Frame();
  EXPECT_EQ(Current(), "PlayerPuppetMovingBehaviour");
  EXPECT_EQ(MovingChild(), "DevezOrizIdleAction");
  // The leftover vector was written straight to the field and so was not recorded. The first entry
  // in `moveVectors` is therefore what the behaviour itself sent when it started.
  EXPECT_EQ(hub->moveVectors.front(), engine::Vector2::zero());
  EXPECT_EQ(hub->states.back(), idleState);

  input->EmitVectorFunc({0.001f, 0});  // the smallest vector is enough
  // No frame runs between the emit and this check: the vector reaches the hub in the event
  // handler. The change from Idle to Move does wait for the next tick.
  EXPECT_EQ(hub->moveVector, engine::Vector2(0.001f, 0));
  Frame();
  EXPECT_EQ(MovingChild(), "DevezOrizMoveAction");
  EXPECT_EQ(hub->states.back(), walk);

  input->EmitVectorFunc({0.25f, 0});
  Frame();
  EXPECT_FLOAT_EQ(hub->floats["Walk"].back(), 0.25f);
  input->EmitVectorFunc({0, 0});
  Frame();
  // The move state writes "Walk" in the tick that changes back to idle, too.
  EXPECT_EQ(MovingChild(), "DevezOrizIdleAction");
  EXPECT_FLOAT_EQ(hub->floats["Walk"].back(), 0);
  EXPECT_TRUE(log->contains("0 move direction"));
}

TEST_F(PlayerGraphTest, FallsOnlyAfterMoreThanTwoHundredthsOffTheGround) {
  struct Case {
    int framesOff;  // 5 ms each
    bool falls;
  };
  for (const Case c : {Case{3, false}, Case{6, true}}) {
    SCOPED_TRACE(c.framesOff);
    // Both cases share one hub, so the knock-outs recorded by the first must not count for the
    // second.
    hub->knockOuts.clear();
    Lift(kStand);
    // On the first pass no action runs yet and the first tick picks the start. On the second pass
    // the machine is sent to Moving explicitly, so both cases begin in the same behaviour.
    if (!Current().empty()) root->MakeTransition(TypeKey::Of<PlayerPuppetMovingBehaviour>());
    Frame(2);
    Lift(3);  // both feet 3 units above the floor: off the ground
    Frame(c.framesOff);
    EXPECT_EQ(Current(), c.falls ? "PlayerPuppetFallingBehaviour" : "PlayerPuppetMovingBehaviour");
    EXPECT_EQ(hub->knockOuts.empty(), !c.falls);
  }
  // The last case in the loop is the falling one, so the newest records read here are those of the
  // fall.
  EXPECT_TRUE(log->contains("StartsFalling"));
  EXPECT_EQ(hub->knockOuts.back(), 100);
  EXPECT_EQ(hub->states.back(), fall);
}

TEST_F(PlayerGraphTest, LandingReturnsToMovingWhileStillKnockedOut) {
  Frame();
  Lift(3);
  // Eight frames are 0.04 s, well past the 0.02 s that start a fall.
  Frame(8);
  ASSERT_EQ(Current(), "PlayerPuppetFallingBehaviour");
  // Falling for three seconds: the steering still reaches the hub.
  for (int n = 0; n < 600; ++n) Frame();
  input->EmitVectorFunc({0, 0.5f});
  EXPECT_EQ(hub->moveVector, engine::Vector2(0, 0.5f));
  // The feet need not touch the floor: half a unit above it still counts as grounded, while the 3
  // units used for the lift do not.
  Lift(0.5f);
  Frame();  // 0.005 s on the ground is not yet a landing
  EXPECT_EQ(Current(), "PlayerPuppetFallingBehaviour");
  // Together with the frame before, this makes 0.015 s on the ground, which is enough to land.
  Frame(2);
  EXPECT_EQ(Current(), "PlayerPuppetMovingBehaviour");
  EXPECT_TRUE(log->contains("AnimationTrigger"));
  EXPECT_TRUE(hub->KnockedOut());
  // The fall began with a knock-out of 100 s. About 606 frames of 5 ms, or 3.03 s, have passed
  // since, which leaves some 96.97 s. Landing has neither ended nor renewed the knock-out.
  EXPECT_NEAR(hub->knockedOutUntil - world.time().time(), 97, 0.1);
  // Moving took the hub over: the move vector starts at zero and follows the steering,
  // once (the falling behaviour let go of the event).
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  // With both behaviours still subscribed, a single emit would add two entries, so the count shows
  // a double subscription that the final value would hide.
  const size_t before = hub->moveVectors.size();
  input->EmitVectorFunc({1, 0});
  EXPECT_EQ(hub->moveVectors.size(), before + 1);
}

TEST_F(PlayerGraphTest, MovingLetsGoOfTheSteeringWhenItEnds) {
  Frame();
  // OnEnd is called directly, without a transition, so no other behaviour takes over the steering
  // and an entry recorded afterwards could only come from Moving. The list is cleared after the
  // call so that anything OnEnd itself writes is not counted.
  moving->OnEnd();
  hub->moveVectors.clear();
  input->EmitVectorFunc({1, 0});
  EXPECT_TRUE(hub->moveVectors.empty());
}

TEST_F(BehaviourRig, DragBehaviourRunsItsChildrenUntilTheDragEnds) {
  auto dragBehaviour = Make<PlayerPuppetDragBehaviour>();
  auto relaxed = Make<PuppetDragRelaxed>();
  Add(*dragBehaviour, *relaxed);
  drag->dragMode = DragMode::User;
  // The behaviour is ticked by hand with no machine above it, so the transition it returns can be
  // inspected instead of being carried out. A null result means it wants to stay.
  EXPECT_EQ(dragBehaviour->Tick(), nullptr);
  EXPECT_EQ(dragBehaviour->CurrentAction(), relaxed.get());
  drag->dragMode = DragMode::None;
  TransitionPtr back = dragBehaviour->Tick();
  ASSERT_NE(back, nullptr);
  // typeid compares the exact class, so a class derived from ChangeTo would not pass.
  EXPECT_EQ(typeid(*back), typeid(ChangeTo));
  EXPECT_EQ(back->reason, "");
  // Back to the level's intention state, whichever class that name registers.
  EXPECT_EQ(back->type, TypeKey::Named("AchievemanIntention"));
  // These two checks rule out a name that resolves to the behaviour itself or to its own child.
  EXPECT_NE(back->type, TypeKey::Of<PuppetDragRelaxed>());
  EXPECT_NE(back->type, TypeKey::Of<PlayerPuppetDragBehaviour>());
}

TEST_F(BehaviourRig, AUserDragSwitchesTheTopIntentionToTheDragBehaviourAndItsEndSwitchesBack) {
  auto machine = Make<ActionsStateMachine>();
  auto intention = Make<AchievemanIntention>();
  auto moving = Make<PlayerPuppetMovingBehaviour>();
  auto dragBehaviour = Make<PlayerPuppetDragBehaviour>();
  auto relaxed = Make<PuppetDragRelaxed>();
  Add(*machine, *intention);
  Add(*machine, *dragBehaviour);
  Add(*intention, *moving);
  Add(*dragBehaviour, *relaxed);
  root = machine.get();
  Frame();
  EXPECT_EQ(Current(), "AchievemanIntention");
  EXPECT_EQ(intention->CurrentAction(), moving.get()) << "it runs its children";
  drag->dragMode = DragMode::User;
  Frame();
  EXPECT_EQ(Current(), "PlayerPuppetDragBehaviour");
  // The switch gets one frame, and the child is checked only after another.
  Frame();
  EXPECT_EQ(dragBehaviour->CurrentAction(), relaxed.get());
  drag->dragMode = DragMode::None;
  Frame(3);
  EXPECT_EQ(Current(), "AchievemanIntention");
  EXPECT_FALSE(log->contains("try get")) << "the way back names a registered class";
  EXPECT_THROW(intention->OnSuspend(), NotImplementedError);
  EXPECT_THROW(intention->OnResume(), NotImplementedError);
  // The machine is a local that dies with this test body, while `root` belongs to the fixture and
  // would be left dangling.
  root = nullptr;
}

TEST_F(BehaviourRig, RelaxedAndFallingStatesReadTheirStateFromTheGraphNode) {
  auto onNode = std::make_shared<CharacterMovementState>();
  auto relaxedNode = std::make_unique<PuppetDragRelaxed>();
  // The state is set only on the node object and not on the running action. Finding it in the hub
  // shows that OnStart read it through `NodeInstance`. The node is held by a raw pointer, so it is
  // declared before the action and outlives it.
  relaxedNode->_physicalState = onNode;
  auto relaxed = Make<PuppetDragRelaxed>();
  relaxed->NodeInstance = relaxedNode.get();
  relaxed->OnStart();
  EXPECT_EQ(hub->states.back(), onNode);
  EXPECT_EQ(hub->knockOuts.back(), 1.5f);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(relaxed->Tick(), nullptr);  // never leaves by itself

  auto fallingNode = std::make_unique<PuppetFallingAction>();
  fallingNode->_physicalState = onNode;
  auto fallingAction = Make<PuppetFallingAction>();
  fallingAction->NodeInstance = fallingNode.get();
  fallingAction->OnStart();
  EXPECT_EQ(hub->states.back(), onNode);
  EXPECT_EQ(fallingAction->Tick(), nullptr);  // no steering: stays
  input->EmitVectorFunc({0.2f, -0.1f});
  // The handler stores the vector as x, y, 0, unlike the hub's GetMoveVector, which answers x, 0,
  // y. No tick is needed for it; the next Tick turns the non-zero direction into a transition.
  EXPECT_EQ(fallingAction->direction, engine::Vector3(0.2f, -0.1f, 0));
  TransitionPtr change = fallingAction->Tick();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->type, TypeKey::Of<DevezOrizMoveAction>());
  EXPECT_EQ(change->reason, "Change Direction changed");
  fallingAction->OnEnd();
  // A zero vector differs from the stored direction, so a handler that was still subscribed would
  // show up in the next check.
  input->EmitVectorFunc({0, 0});
  EXPECT_EQ(fallingAction->direction, engine::Vector3(0.2f, -0.1f, 0));  // no longer listening
}

TEST_F(BehaviourRig, PlayAnimationEndsOnTheFirstTickPastTwoSeconds) {
  auto play = Make<PlayAnimationBehaviour>();
  play->stateName = "Dance Animation part1";
  play->OnStart();
  EXPECT_EQ(hub->played.back(), "Dance Animation part1");
  EXPECT_EQ(hub->ragdollActive.back(), false);
  EXPECT_EQ(hub->ragdollAnimator.back(), true);
  int ticks = 0;
  TransitionPtr end;
  // A step of 0.25 is exact in binary, so eight ticks add up to exactly 2.0 and the ninth reaches
  // 2.25. The cap of 1000 keeps a behaviour that never ends from hanging the test.
  while (!end && ticks < 1000) {
    world.runFrame(0.25f);  // 2.0 after eight ticks is not yet past 2
    end = play->Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 9);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->type, TypeKey::Of<PlayerPuppetMovingBehaviour>());
  EXPECT_EQ(end->reason, "AnimationEnds");
  // No machine runs here, so OnEnd is called by hand. It has to swap back both switches that
  // OnStart set.
  play->OnEnd();
  EXPECT_EQ(hub->ragdollActive.back(), true);
  EXPECT_EQ(hub->ragdollAnimator.back(), false);
}

TEST_F(BehaviourRig, BotParentZeroesTheMoveVectorAtBothEnds) {
  auto bot = Make<BotPuppetMovingBehaviour>();
  hub->moveVector = {1, 1};
  bot->OnStart();
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  // The vector is made non-zero again, otherwise the zero left by OnStart would satisfy the check
  // after OnEnd.
  hub->moveVector = {1, 1};
  EXPECT_EQ(bot->Tick(), nullptr);
  bot->OnEnd();
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
}

TEST_F(BehaviourRig, SuspendAndResumeAreNotProvided) {
  // Held as base pointers, so the calls below go through the virtual methods. None of the actions
  // has been started.
  std::vector<std::unique_ptr<ActorAction>> actions;
  actions.push_back(Make<PlayerPuppetMovingBehaviour>());
  actions.push_back(Make<PlayerPuppetFallingBehaviour>());
  actions.push_back(Make<PlayerPuppetDragBehaviour>());
  actions.push_back(Make<PuppetDragRelaxed>());
  actions.push_back(Make<PuppetFallingAction>());
  actions.push_back(Make<DevezOrizIdleAction>());
  actions.push_back(Make<DevezOrizMoveAction>());
  actions.push_back(Make<BotPuppetMovingBehaviour>());
  actions.push_back(Make<PlayAnimationBehaviour>());
  for (auto& action : actions) {
    SCOPED_TRACE(action->name());
    EXPECT_THROW(action->OnSuspend(), NotImplementedError);
    EXPECT_THROW(action->OnResume(), NotImplementedError);
  }
}

TEST_F(BehaviourRig, ABehaviourWithoutACharacterSaysSo) {
  actor.hub = nullptr;
  // Making the behaviour has to succeed without a character, since it happens outside the
  // expectation; the error belongs to OnStart.
  auto moving = Make<PlayerPuppetMovingBehaviour>();
  EXPECT_THROW(moving->OnStart(), NullReferenceError);
}

}  // namespace
}  // namespace game::test
