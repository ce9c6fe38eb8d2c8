/*
 * Holds what both setup stages do before asking anything. LoadSetup reads the payload and the
 * program of the setup file, turning a payload failure into a SetupError. It then plans the
 * installation and picks the saver host. The missing-library check feeds the package advice with
 * this machine's os-release. The silent install runs Install, reports the saver host, and then
 * starts the planned programs.
 */
#include "SetupLoad.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Installer.h"
#include "PackageAdvice.h"
#include "RuntimeCheck.h"
#include "SetupError.h"
#include "platform/CommandRunner.h"

namespace vexil {

std::unique_ptr<LoadedSetup> LoadSetup(const std::filesystem::path& setupFile,
                                       const std::optional<std::string>& folder,
                                       const SessionFacts& session) {
    // Kept on the heap so that the source stays at one address while the plan refers to it.
    auto setup = std::make_unique<LoadedSetup>();
    try {
        setup->source = ReadSetupSource(ReadSetupPayload(setupFile));
        setup->program = ReadSetupProgram(setupFile);
    } catch (const PayloadError& error) {
        UiText sentence;
        // The error's own translatable sentence when it has one; otherwise its English,
        // capitalised and ended with a full stop ("bad size" becomes "Bad size.").
        if (error.sentence()) {
            sentence = *error.sentence();
        } else {
            std::string message = error.what();
            if (!message.empty())
                message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
            sentence = UiText::Literal(message + ".");
        }
        // Passing the request as the cause makes the error's texts the sentence followed by
        // "Please get a new copy…".
        throw SetupError(sentence, SetupError(UiText(QT_TRANSLATE_NOOP(
                                       "vexil", "Please get a new copy of this setup file."))));
    }
    // Only payload errors are caught above; whatever planning throws reaches the caller unchanged.
    setup->plan = MakeSetupPlan(
        setup->source, folder ? std::filesystem::path(*folder) : DefaultAppFolder(setup->source));
    setup->plan.saverHost = ChooseSaverHost(session);
    return setup;
}

OsRelease SetupOsRelease() {
    // An empty VEXIL_OS_RELEASE counts as unset. A file that cannot be read is parsed as empty
    // text.
    if (const char* file = std::getenv("VEXIL_OS_RELEASE"); file && *file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return ParseOsRelease(text.str());
    }
    return ReadOsRelease();
}

std::string MissingLibrariesMessage(const SetupPlan& plan) {
    const auto missing = MissingRuntimeLibraries(plan);
    // Returning early when nothing is missing means os-release is read only when there is advice
    // to give.
    return missing.empty() ? std::string() : MissingLibrariesAdvice(missing, SetupOsRelease());
}

void InstallSilently(const LoadedSetup& setup, const SessionFacts& session, std::ostream& out) {
    // The saver host is started only after Install has returned, and its message is printed only
    // when it is not empty.
    Install(setup.plan, setup.program);
    SystemCommandRunner runner;
    if (const std::string host = EnglishText(StartSaverHost(setup.plan, runner, session));
        !host.empty())
        out << host << "\n";
    // Each run not marked skipIfSilent is started, in the plan's order.
    for (const PlannedRun& run : setup.plan.runs)
        if (!run.skipIfSilent) StartPlannedProgram(run);
}

bool StartPlannedProgram(const PlannedRun& run) {
    SystemCommandRunner runner;
    return runner.start(run.program.string(), run.arguments);
}

}  // namespace vexil
