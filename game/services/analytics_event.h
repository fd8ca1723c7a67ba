#pragma once
// Base of the analytics event records. JSON() is the record as one compact JSON object:
// no white space, keys in declaration order with a base record's fields first,
// integers in decimal, booleans as true/false, texts as JSON strings (an absent text
// is the empty string "").
#include <string>

#include "engine/core/json.h"

namespace game {

class AnalyticsEvent {
 public:
  virtual ~AnalyticsEvent() = default;
  std::string JSON() const;

 protected:
  // Appends this record's fields; a derived record calls its base's first.
  virtual void WriteFields(engine::Json& /*out*/) const {}
};

}  // namespace game
