/*
 * Entry point of qalcli: finds the verb named on the command line, runs it and turns its result or
 * exception into an exit code. The verb table is filled before main starts, by the static
 * TVerbRegistrar objects. main first settles the program folder and removes --home, then looks up
 * the first remaining argument and hands the rest to the verb in TCliContext. Verbs pull their
 * options out with TakeOption and TakeFlag, which shorten the list until only positional arguments
 * are left.
 */
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>

#include "cli.h"
#include "heap_policy.h"

namespace {
struct TVerb {
    std::string Usage;
    TVerbFn Fn;
};

std::map<std::string, TVerb>& Verbs() {
    // Built on first use, so a registrar in another source file can run before this file's own
    // statics are initialised.
    static std::map<std::string, TVerb> verbs;
    return verbs;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

int Usage() {
    std::cerr << "usage: qalcli [--home DIR] VERB ARGS...\n";
    for (const auto& [name, verb] : Verbs()) std::cerr << "  qalcli " << verb.Usage << "\n";
    return ExitUsage;
}
}  // namespace

TVerbRegistrar::TVerbRegistrar(const char* name, const char* usage, TVerbFn fn) {
    // A second registration under the same name replaces the first.
    Verbs()[name] = TVerb{usage, fn};
}

bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        // The next argument is the value whatever it looks like, even another option name. From
        // {"a", "--floor", "2", "b"} this gives "2" and leaves {"a", "b"}. Only the first
        // occurrence is removed; a repeated one stays in args.
        value = args[i + 1];
        args.erase(args.begin() + i, args.begin() + i + 2);
        return true;
    }
    return false;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + i);
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv) {
    KeepFreedMemory();
    std::vector<std::string> args(argv + 1, argv + argc);
    TCliContext context;
    try {
        std::string home;
        // --home is found anywhere on the line, also after the verb. It wins over QAL_HOME, and an
        // empty QAL_HOME counts as unset.
        if (TakeOption(args, "--home", home)) {
            context.ProgramFolder = home;
        } else if (const char* env = std::getenv("QAL_HOME"); env && *env) {
            context.ProgramFolder = env;
        } else {
            context.ProgramFolder = ExecutableFolder();
        }
    } catch (const std::invalid_argument&) {
        return Usage();
    }
    if (args.empty()) return Usage();
    auto it = Verbs().find(args[0]);
    if (it == Verbs().end()) return Usage();
    context.Args.assign(args.begin() + 1, args.end());
    try {
        const int rc = it->second.Fn(context);
        // A verb may return ExitUsage without printing anything; the usage line comes from here.
        if (rc == ExitUsage) {
            std::cerr << "usage: qalcli [--home DIR] " << it->second.Usage << "\n";
        }
        return rc;
    } catch (const std::invalid_argument& e) {
        std::cerr << "usage: qalcli [--home DIR] " << it->second.Usage << "\n";
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        std::cerr << "qalcli: nedostatek paměti, příkaz nebyl dokončen\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "qalcli: " << e.what() << "\n";
        return 1;
    }
}
