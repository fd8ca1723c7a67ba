#include "game/services/analytics_event.h"

namespace game {

std::string AnalyticsEvent::JSON() const {
  engine::Json out = engine::Json::object();
  WriteFields(out);
  // Level names come from asset names: bytes that are not UTF-8 are replaced rather
  // than failing the report.
  return out.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace game
