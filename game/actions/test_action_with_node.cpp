/*
 * Throws from every leaving hook, so a machine's MakeTransition fails here before its current
 * action has changed.
 */
#include "game/actions/test_action_with_node.h"

#include "game/util/not_implemented_error.h"

namespace game {

TransitionPtr TestActionWithNode::OnEnd() { throw NotImplementedError(); }
TransitionPtr TestActionWithNode::OnSuspend() { throw NotImplementedError(); }
TransitionPtr TestActionWithNode::OnResume() { throw NotImplementedError(); }

}  // namespace game
