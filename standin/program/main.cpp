/*
 * Turns the command line into Arguments, starts a Server from them, prints the variables a game
 * needs to reach it and then waits for an interrupt. Parse reports mistakes as
 * std::invalid_argument, which main answers with the usage text; other exceptions end the program
 * with a plain message. Run blocks the stop signals, builds the server, applies the settings that
 * are not part of its options and publishes the variables last, so whoever reads them finds
 * everything in place.
 */
#include "standin/Server.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

// Tells a script that the command line was wrong, while 1 stands for a failure at run time.
constexpr int kUsageError = 2;
constexpr const char* kUsage = R"(Usage: standin [OPTION]...
A local stand-in for the game's servers. It prints the variables that point a game at it and runs until interrupted.

  --edition NAME    tirn (the default), talsena or drovaline
  --new-player      start before the tutorial, not in mid-season
  --free-spins      switch the free live spin event on
  --locale DIR      the edition's language folder
  --seed N          the seed of the world
  --env-file PATH   also write the variables to PATH, once the server listens
  --fail CALL=CODE  refuse every request of CALL with the status CODE, such as NOT_FOUND; may be repeated
)";

// Options go to the server's constructor; freeSpins and faults are applied once it exists. An
// empty environmentFile means that no file is written.
struct Arguments {
    Standin::Options options;
    std::filesystem::path environmentFile;
    bool freeSpins = false;
    bool help = false;
    std::vector<std::pair<std::string, Standin::Code>> faults;
};

Standin::Edition ParseEdition(const std::string& name) {
    const std::map<std::string, Standin::Edition> editions{{"tirn", Standin::Edition::Tirn},
                                                           {"talsena", Standin::Edition::Talsena},
                                                           {"drovaline", Standin::Edition::Drovaline}};
    if (!editions.contains(name))
        throw std::invalid_argument("there is no edition " + name);
    return editions.at(name);
}

// Accepts plain decimal digits that fill the whole text. "12x" stops before the end, "4294967296"
// exceeds 32 bits, and "-1" or an empty text has no digits to start from; all are refused.
std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(text + " is not a seed");
    return seed;
}

// Splits at the first equals sign, so "JoinTeam=NOT_FOUND" becomes the pair of "JoinTeam" and
// NotFound.
std::pair<std::string, Standin::Code> ParseFault(const std::string& text) {
    using enum Standin::Code;
    const std::map<std::string, Standin::Code> codes{{"CANCELLED", Cancelled},
                                                     {"UNKNOWN", Unknown},
                                                     {"INVALID_ARGUMENT", InvalidArgument},
                                                     {"DEADLINE_EXCEEDED", DeadlineExceeded},
                                                     {"NOT_FOUND", NotFound},
                                                     {"ALREADY_EXISTS", AlreadyExists},
                                                     {"PERMISSION_DENIED", PermissionDenied},
                                                     {"RESOURCE_EXHAUSTED", ResourceExhausted},
                                                     {"FAILED_PRECONDITION", FailedPrecondition},
                                                     {"ABORTED", Aborted},
                                                     {"OUT_OF_RANGE", OutOfRange},
                                                     {"UNIMPLEMENTED", Unimplemented},
                                                     {"INTERNAL", Internal},
                                                     {"UNAVAILABLE", Unavailable},
                                                     {"DATA_LOSS", DataLoss},
                                                     {"UNAUTHENTICATED", Unauthenticated}};
    const std::size_t equals = text.find('=');
    // The npos test has to come first: npos + 1 wraps to 0, so a bare "NOT_FOUND" would otherwise
    // be looked up whole and pass as a status.
    if (equals == std::string::npos || equals == 0 || !codes.contains(text.substr(equals + 1)))
        throw std::invalid_argument(text + " is not a call and a status");
    return {text.substr(0, equals), codes.at(text.substr(equals + 1))};
}

Arguments Parse(const std::vector<std::string>& words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Refers to the word itself and not to the iterator, so the messages still name the option
        // after value() has moved on.
        const std::string& option = *word;
        // Steps onto the next word, and the loop's own increment then steps past it. The word is
        // taken as it comes: "--locale --seed" makes "--seed" the folder. Called once per option,
        // since each call consumes a word.
        const auto value = [&] {
            if (++word == words.end())
                throw std::invalid_argument(option + " needs a value");
            return *word;
        };
        if (option == "--edition")
            arguments.options.edition = ParseEdition(value());
        else if (option == "--new-player")
            arguments.options.newPlayer = true;
        else if (option == "--free-spins")
            arguments.freeSpins = true;
        else if (option == "--locale")
            arguments.options.localeFolder = value();
        else if (option == "--seed")
            arguments.options.seed = ParseSeed(value());
        else if (option == "--env-file")
            arguments.environmentFile = value();
        else if (option == "--fail")
            arguments.faults.push_back(ParseFault(value()));
        else if (option == "--help")
            arguments.help = true;
        else
            throw std::invalid_argument("there is no option " + option);
    }
    return arguments;
}

/// Whoever waits for the file never sees half of it.
void WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    // Lies beside the target, so the rename stays within one file system and replaces the old file
    // in a single step.
    const std::filesystem::path draft = path.string() + ".part";
    // The flush is part of the condition so that a failed write shows in the stream's state. The
    // temporary stream is closed at the end of the condition, before the rename.
    if (!(std::ofstream(draft) << text << std::flush))
        throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, path);
}

void Run(const Arguments& arguments) {
    // Blocked before any thread starts, so that all inherit the mask and only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Standin::Server server(arguments.options);
    server.WithWorld([&](Standin::World& world) {
        world.rules.mutable_events()->mutable_values()->mutable_freelivespin()->set_isenabled(arguments.freeSpins);
    });

    // Set before the variables are printed, so a game started with them meets the refusals from
    // its first call.
    for (const auto& [call, code] : arguments.faults)
        server.Fail(call, code, "Refused at the command line", Standin::Server::kAlways);

    std::string variables;
    for (const auto& [name, value] : server.Environment())
        variables.append(name).append("=").append(value).append("\n");
    // Flushed because the program keeps running, and a reader at the other end of a pipe would
    // otherwise wait for the text.
    std::cout << variables << std::flush;
    if (!arguments.environmentFile.empty())
        WriteAtomically(arguments.environmentFile, variables);

    // Nobody reads the record of calls here, and it would grow for as long as the game runs.
    const timespec sweepInterval{.tv_sec = 60, .tv_nsec = 0};
    // Returns the signal's number when one arrives, which ends the loop and lets the server's
    // destructor run. A timeout gives -1, so the record is cleared about once a minute.
    while (sigtimedwait(&stopSignals, nullptr, &sweepInterval) < 0)
        server.ClearCalls();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments = Parse({argv + 1, argv + argc});
        // Checked after the whole line has been parsed, so a wrong option is reported even next to
        // --help.
        if (arguments.help)
            std::cout << kUsage;
        else
            Run(arguments);
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler has to stand before the general one, since std::invalid_argument is itself
        // a std::exception.
        std::cerr << "standin: " << error.what() << "\n\n" << kUsage;
        return kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
