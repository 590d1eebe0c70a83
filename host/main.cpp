// yrt-host: runs MEL scripts in the stand-in for Maya.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "host/App/Console.h"
#include "host/App/Platform.h"
#include "host/App/Plugins.h"
#include "host/App/Settings.h"
#include "host/Mel/Interpreter.h"

namespace {

constexpr const char* kUsage =
    "Usage: yrt-host [-script FILE | -command TEXT]...\n"
    "Runs MEL, in the order given, in a stand-in for Maya that can load plug-ins.\n"
    "\n"
    "  -script FILE   run the file\n"
    "  -command TEXT  run the text\n"
    "  -help, -h, --help\n"
    "                 show this\n"
    "\n"
    "loadPlugin looks in MAYA_PLUG_IN_PATH, in the modules of MAYA_MODULE_PATH\n"
    "and in ../plug-ins beside this program.\n"
    "The first error that is not caught ends the program with exit code 1.\n";

struct Step {
    bool isFile;
    std::string argument;
};

bool Fail(const std::string& message) {
    host::Show(host::Severity::kError, message);
    return false;
}

bool RunStep(const Step& step) {
    try {
        if (step.isFile) {
            host::mel::RunFile(step.argument);
        } else {
            host::mel::Run(step.argument);
        }
        return true;
    } catch (const host::mel::Error& error) {
        return Fail(error.Describe());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int RefuseUsage(const std::string& message) {
    Fail(message);
    std::cerr << kUsage;
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = host::platform::ProgramArguments(argc, argv);
    std::vector<Step> steps;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "-help" || option == "-h" || option == "--help") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        if (option != "-script" && option != "-command") return RefuseUsage("Unknown option " + option);
        if (++i == arguments.size()) return RefuseUsage(option + " needs a value");
        steps.push_back({option == "-script", arguments[i]});
    }
    if (steps.empty()) return RefuseUsage("There is nothing to run");

    host::StartNewFile();
    bool succeeded = true;
    for (const Step& step : steps) succeeded = succeeded && RunStep(step);
    host::UnloadAllPlugins();
    if (!std::cout.flush()) succeeded = Fail("Cannot write to standard output");
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
