// SDK start-up by the bridge, and the names the container and content use.
#include <gtest/gtest.h>

#include "game/services/ad_mediation_bridge.h"
#include "services_fixture.h"

namespace {

// The settings file is written before the world exists, and the test adds no SdkServices of its
// own, so the key can reach the network only through Settings/sdk.json. The handler count goes
// from 1 after addComponent to 0 after destroy: the bridge must drop its subscription, or the
// network would later call into a destroyed component.
TEST(AdMediationBridge, StartsTheSdkWithTheConfiguredKeyAndTheFixedUserId) {
  testing_support::TempDir content;
  const std::string key(86, 'K');
  content.write("Settings/sdk.json", "{\"adSdkKey\": \"" + key + "\"}");
  engine::World world(engine::WorldSettings{content.path(), {}});
  auto& bridge = world.createObject("ProjectContext").addComponent<game::AdMediationBridge>();
  // The pointer form of dynamic_cast gives null on a mismatch, so the assertion below can end the
  // test before the network is used.
  auto* network = dynamic_cast<engine::StandInAdNetwork*>(&engine::SdkServices::of(world).ads());
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->sdkKey(), key);
  EXPECT_EQ(network->userId(), "USER_ID");
  EXPECT_EQ(network->initializationFinished.handlerCount(), 1u);
  world.runFrame(0.02f);
  EXPECT_TRUE(network->isInitialized());
  world.destroy(bridge);
  EXPECT_EQ(network->initializationFinished.handlerCount(), 0u);
}

TEST(ServiceTypes, AreRegisteredByNameWithTheirInjectedContracts) {
  game::registerServiceTypes();
  auto& types = engine::TypeRegistry::global();
  // Both the order of the fields and their contract types are compared, so AnalyticsController
  // must declare its game data as the interface, not as an implementation.
  const std::pair<const char*, std::vector<std::pair<std::string, std::type_index>>> expected[] = {
      {"AdController", {{"_analyticsController", typeid(game::AnalyticsController)}}},
      {"AnalyticsController",
       {{"_gameDataControl", typeid(game::IGameDataControl)},
        {"_reachabilityController", typeid(game::ReachabilityController)}}},
      {"ReachabilityController", {}},
      {"AdMediationBridge", {}},
  };
  for (const auto& [name, injected] : expected) {
    const engine::TypeInfo* info = types.find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(info->isComponent) << name;
    std::vector<std::pair<std::string, std::type_index>> found;
    // Only fields flagged as injected are collected; other registered fields of a component do not
    // affect the comparison.
    for (const engine::FieldInfo* f : info->allFields())
      if (f->is(engine::kFieldInjected)) found.emplace_back(f->name, f->contract);
    EXPECT_EQ(found, injected) << name;
  }
}

}  // namespace
