// marionette: the game. Exit codes: 0 finished, 1 failed, 2 bad usage.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "game/composition/content_check.h"
#include "game/composition/game_application.h"
#include "game/composition/usage_error.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedCommandLine cl = app::parseCommandLine(args);
  // Errors come before the request flags: "--help --bogus" prints the error to stderr and exits
  // with 2.
  if (!cl.error.empty()) {
    std::fprintf(stderr, "marionette: %s\n%s", cl.error.c_str(), app::usage().c_str());
    return 2;
  }
  if (cl.showHelp) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  if (cl.showVersion) {
    std::puts(app::version().c_str());
    return 0;
  }
  // Checking needs just the content folder, so no GameApplication is built. Errors go to stderr
  // and the total to stdout.
  if (cl.check) {
    const auto errors = game::ContentCheck::Run(cl.options.contentDir);
    for (const auto& error : errors) std::fprintf(stderr, "marionette: %s\n", error.c_str());
    std::printf("marionette --check: %s: %zu error%s\n", cl.options.contentDir.string().c_str(), errors.size(),
                errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
  }
  try {
    // Construction sits inside the try so that its exceptions also become exit codes. The signal
    // handlers are installed after it; they capture nothing, as a plain function pointer requires,
    // and so go through a static method.
    game::GameApplication application(cl.options);
    // Ctrl+C ends the run as quitting would: the screenshot and the summary still come.
    std::signal(SIGINT, [](int) { game::GameApplication::requestStop(); });
    std::signal(SIGTERM, [](int) { game::GameApplication::requestStop(); });
    const int code = application.run();
    if (!application.windowed()) std::puts(application.summary().c_str());
    return code;
  } catch (const game::UsageError& ex) {
    // Options that parse but are rejected by the game end like a parse error, with the usage text
    // and code 2.
    std::fprintf(stderr, "marionette: %s\n%s", ex.what(), app::usage().c_str());
    return 2;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "marionette: %s\n", ex.what());
    return 1;
  }
}
