// wellport: inspect, convert, export, plot and check well-log files.
#include "Commands.h"
#include "EndingSignals.h"
#include "HelpFormatter.h"
#include "ParseErrors.h"
#include "TextDecoding.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

// Builds the command line from five subcommands, parses it, runs the chosen one and returns its
// exit code. Parsing comes first, then the text encoding, then the command, so a usage error found
// in the first two steps stops the run before any command starts. Messages go to standard error,
// and standard output is flushed last because a failed write changes the result.
int main(int argc, char** argv) {
    HandleEndingSignals();
    CLI::App application{
        "Inspect, convert, export, plot and check well-log files: LAS (1.x and 2.0, wrapped or "
        "not), LBS and column text.",
        "wellport"};
    application.set_version_flag("--version", std::string("wellport ") + WELLPORT_TOOL_VERSION);
    application.require_subcommand(1, 1);
    // Set before the commands are added, which take the formatter from it.
    application.formatter(std::make_shared<HelpFormatter>(HelpWidth()));
    application.footer(
        "Exit codes: 0 success, 1 a file could not be read, loaded or written, 2 a usage error.\n"
        "Run 'wellport COMMAND --help' for the options of a command.");

    const std::vector<Command> commands = {AddInfoCommand(application), AddConvertCommand(application),
                                           AddExportCommand(application), AddPlotCommand(application),
                                           AddCheckCommand(application)};
    // An option of every command: how the files' text is decoded for output.
    std::string encoding;
    // The commands share one variable, which works because a single subcommand is accepted per
    // run.
    for (const Command& command : commands) {
        command.app
            ->add_option("--encoding", encoding,
                         "The code page of the files' text (cp1251, cp866, koi8-r, latin-1, ...: any name iconv "
                         "knows); by default UTF-8, and text that is not UTF-8 is read as Windows-1252")
            ->option_text("NAME");
    }
    // The help and version requests derive from ParseError in CLI11, so their handlers must come
    // before its own; otherwise --help would be reported as an error with exit code 2.
    try {
        application.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return application.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return application.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return application.exit(version);
    } catch (const CLI::ParseError& error) {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        std::cerr << "wellport: " << ParseErrorMessage(application, error, arguments) << '\n'
                  << HelpHint(application) << '\n';
        return kExitUsageError;
    }

    if (!SetTextEncoding(encoding)) {
        std::cerr << "wellport: --encoding: unknown encoding '" << encoding << "'\n" << HelpHint(application) << '\n';
        return kExitUsageError;
    }

    // With exactly one subcommand required, the loop replaces this starting value.
    int exitCode = kExitUsageError;
    try {
        for (const Command& command : commands) {
            if (command.app->parsed()) exitCode = command.run();
        }
    } catch (const UsageError& error) {
        // Only UsageError is handled here; a command has to turn a ToolError into an exit code
        // itself, as RunReportingFileErrors does.
        std::cerr << "wellport: " << error.what() << '\n' << HelpHint(application) << '\n';
        return kExitUsageError;
    }
    // Buffered output may fail only when flushed, for example on a full disk. An earlier failed
    // write also shows here, as the stream keeps its error state, and either overrides the
    // command's exit code.
    if (!std::cout.flush()) {
        ReportProblem("standard output", "cannot write");
        return kExitFileError;
    }
    return exitCode;
}
