// The tool's commands. Each adds its subcommand, with its options, to the
// application and returns the function that runs it once the command line
// has been parsed; that function returns the exit code.
#pragma once

#include <functional>

namespace CLI {
class App;
}

struct Command {
    CLI::App* app;
    std::function<int()> run;
};

Command AddInfoCommand(CLI::App& application);
Command AddConvertCommand(CLI::App& application);
Command AddExportCommand(CLI::App& application);
Command AddPlotCommand(CLI::App& application);
Command AddCheckCommand(CLI::App& application);
