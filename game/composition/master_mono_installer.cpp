/*
 * Fills the project container with the run-long services. Flow and time control can be asked for
 * by class or by interface. The data services are bound as pointers taken from the GameData given
 * to the constructor, so that object has to outlive their use.
 */
#include "game/composition/master_mono_installer.h"

#include "game/composition/flow_control.h"
#include "game/composition/time_control.h"
#include "game/data/data_boot.h"
#include "game/services/ad_controller.h"
#include "game/services/ad_mediation_bridge.h"
#include "game/services/analytics_controller.h"
#include "game/services/attribution_sdk.h"
#include "game/services/reachability_controller.h"

namespace game {

void MasterMonoInstaller::InstallBindings(engine::Container& c) const {
  c.bindInterfacesAndSelfTo<FlowControl, IFlowControl>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<TimeControl, ITimeControl>().fromNewComponentOnNewObject();
  c.bind<IGameDataControl>().to<GameDataControl>().fromInstance(data_.gameDataControl.get());
  c.bind<DataManager>().fromInstance(data_.dataManager.get());
  // The ad-mediation start-up component sits on the project's root object.
  if (c.root() && !c.root()->getComponent<AdMediationBridge>()) c.root()->addComponent<AdMediationBridge>();
  // Looks the component up on the root, so the step above must come first; its check keeps an
  // existing component from being doubled.
  c.bind<AdMediationBridge>().fromComponentOnRoot();
  c.bind<AdController>().fromNewComponentOnNewObject();
  c.bind<AnalyticsController>().fromNewComponentOnNewObject();
  c.bind<ReachabilityController>().fromNewComponentOnNewObject();
  c.bind<AttributionSdk>().fromComponentInNewTemplate(attributionSdkTemplate);
}

}  // namespace game
