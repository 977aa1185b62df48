// Entry point of bus-sim: parses the command line and runs the window game or a headless runner.
#pragma once

namespace bus {
int RunApp(int argc, char** argv);
}
