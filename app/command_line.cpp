/*
 * Walks the arguments once from left to right and fills in game options and request flags. Values
 * are fetched by one local helper, numbers then pass a strict parser, and the first problem stops
 * the walk with a message in `error`. Settings read before the problem stay filled in, so a caller
 * has to look at `error` before using the rest. When an option with a value is repeated, the later
 * value wins.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// std::stod stops at the first character it cannot use, so comparing `used` with the length
// refuses "1.5s". It also accepts "inf" and "nan", which isfinite turns away. Text without a
// number, or one out of range, throws and becomes false. `out` may have been written even when the
// result is false.
bool parseDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// The longest run --seconds may ask for (about 115 days) and the shortest frame: their
// quotient, the number of frames, stays far inside a 64-bit count.
constexpr double kMaxSeconds = 1e7;
constexpr double kMinFrameTime = 1e-4;

// from_chars takes no sign for an unsigned target, so "-1" is refused instead of wrapping to a
// huge number. Overflow and empty text come back in `ec`; "12x" fails because `end` stops before
// the x.
bool parseUnsigned(const std::string& text, uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string usage() {
  return "usage: marionette [--headless] [--data-dir DIR] [--content DIR] [--level ID] [--script FILE]\n"
         "                  [--frames N | --seconds S] [--frame-time S] [--seed N]\n"
         "                  [--ads watched|not_available|canceled] [--log FILE] [--trace FILE]\n"
         "                  [--screenshot FILE] [--check] [--help] [--version]\n";
}

std::string version() { return std::string("marionette ") + MARIONETTE_VERSION; }

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  game::GameOptions& o = out.options;
  o.contentDir = MARIONETTE_DEFAULT_CONTENT;
  auto bad = [&](const std::string& why) {
    out.error = why;
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An empty value ("--data-dir ''") is refused like a missing one: it would
    // silently stand for the default.
    auto value = [&](std::string& into) {
      // "--log --check" counts as a missing value, not as a file called "--check". A single dash
      // gets through: in "--seed -1" the number parser does the refusing.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1].empty()) return false;
      // Advancing `i` here keeps the loop from reading the value as an option; `a` still refers to
      // the option itself.
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.showHelp = true;
    } else if (a == "--version") {
      out.showVersion = true;
    } else if (a == "--check") {
      out.check = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return bad("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--content") {
      if (!value(v)) return bad("--content needs a folder");
      o.contentDir = v;
    } else if (a == "--level") {
      if (!value(v) || v.empty()) return bad("--level needs a level id");
      o.levelId = v;
    } else if (a == "--script") {
      if (!value(v)) return bad("--script needs a file");
      o.scriptFile = v;
    } else if (a == "--log") {
      if (!value(v)) return bad("--log needs a file");
      o.logFile = v;
    } else if (a == "--trace") {
      if (!value(v)) return bad("--trace needs a file");
      o.traceFile = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return bad("--screenshot needs a file");
      o.screenshotFile = v;
    } else if (a == "--frames") {
      uint64_t n = 0;
      if (!value(v) || !parseUnsigned(v, n) || n == 0) return bad("--frames needs a positive whole number");
      // Both branches make this test, so the pair is refused in either order, by whichever option
      // comes second.
      if (o.seconds) return bad("--frames and --seconds cannot be combined");
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !parseDouble(v, s) || s <= 0 || s > kMaxSeconds)
        return bad("--seconds needs a positive number of seconds up to " + std::to_string(static_cast<long>(kMaxSeconds)));
      if (o.frames) return bad("--frames and --seconds cannot be combined");
      o.seconds = s;
    } else if (a == "--frame-time") {
      double s = 0;
      // The range is checked before narrowing: 0.0001 as a float is slightly below the double
      // 0.0001 and would fail the lower bound.
      if (!value(v) || !parseDouble(v, s) || s < kMinFrameTime || s > 1)
        return bad("--frame-time needs a number of seconds from 0.0001 to 1");
      o.frameTime = static_cast<float>(s);
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (!value(v) || !parseUnsigned(v, n)) return bad("--seed needs a whole number");
      o.seed = n;
    } else if (a == "--ads") {
      if (!value(v) || (v != "watched" && v != "not_available" && v != "canceled"))
        return bad("--ads takes watched, not_available or canceled");
      o.ads = v;
    } else {
      // Stray words without dashes end here too, as does the "--seed=5" form, since names are
      // compared whole.
      return bad("unknown option '" + a + "'");
    }
  }
  return out;
}

}  // namespace app
