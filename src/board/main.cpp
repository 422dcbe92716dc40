// skyvault-board: the online board. Takes finished runs over HTTP, proves each score by playing
// the run again with the game's own code, and serves the boards.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "board/BoardServer.h"
#include "board/CheckWorkers.h"
#include "board/RunCheck.h"
#include "board/Store.h"
#include "platform/core/Log.h"
#include "platform/files/ProgramFolder.h"
#include "play/RunRecord.h"

namespace {

const char* const kUsage =
    "usage: skyvault-board [--listen HOST:PORT] [--db sqlite:FILE|postgresql://...] [--content DIR]\n"
    "                      [--workers N] [--wait SECONDS] [--lease SECONDS] [--rate PER_MINUTE]\n"
    "                      [--check-seconds S] [--check-memory MB]\n";

// The defaults serve only this machine, from an SQLite file in the working directory.
// hardware_concurrency may return 0 when it cannot tell, hence at least one worker.
struct Arguments {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "sqlite:skyvault-board.db";
    std::string content;
    int workers = int(std::max(1u, std::thread::hardware_concurrency()));
    CheckWorkers::Options check;
    BoardServer::Options server;
};

// Reads the whole text as a number within low and high. "80x" is refused because stod stops after
// 2 of its 3 characters, text without a number throws and is caught, and NaN fails both
// comparisons.
bool number(const std::string& text, double& out, double low, double high)
{
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= low && out <= high;
    } catch (...) {
        return false;
    }
}

// Walks the arguments in pairs of option and value; a later option overrides an earlier one of the
// same name.
bool parse(const std::vector<std::string>& args, Arguments& a, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        double n = 0;
        if (arg == "--listen") {
            // The last colon splits the two, so a host with colons of its own works: "::1:8080"
            // gives host "::1" and port 8080.
            const size_t colon = value.rfind(':');
            if (colon == std::string::npos || !number(value.substr(colon + 1), n, 0, 65535)) {
                error = "--listen needs HOST:PORT";
                return false;
            }
            a.host = value.substr(0, colon);
            a.port = int(n);
        } else if (arg == "--db") {
            a.db = value;
        } else if (arg == "--content") {
            a.content = value;
        } else if (arg == "--workers" && number(value, n, 1, 1024)) {
            a.workers = int(n);
        } else if (arg == "--wait" && number(value, n, 0, 600)) {
            a.server.waitSeconds = n;
        } else if (arg == "--lease" && number(value, n, 1, 86400)) {
            a.check.leaseSeconds = int(n);
        } else if (arg == "--rate" && number(value, n, 1, 1e9)) {
            a.server.perMinute = n;
        } else if (arg == "--check-seconds" && number(value, n, 0.1, 3600)) {
            a.check.limits.seconds = n;
        } else if (arg == "--check-memory" && number(value, n, 64, 1 << 20)) {
            // Megabytes become bytes: 64 gives 64 * 1024 * 1024 = 67108864.
            a.check.limits.memoryBytes = long(n) * 1024 * 1024;
        } else {
            // A known option whose number is malformed or out of range also ends here, since the
            // range is part of its condition: "--workers 0" is reported as a bad option.
            error = "bad option " + arg + " " + value;
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Answered before parse, which would ask for a value after them. They are recognised only as
    // the first argument.
    if (!args.empty() && (args[0] == "--help" || args[0] == "--version")) {
        std::fputs(args[0] == "--help" ? kUsage : ("skyvault-board " + RunRecord::version() + "\n").c_str(), stdout);
        return 0;
    }
    Arguments a;
    std::string error;
    if (!parse(args, a, error)) {
        std::fprintf(stderr, "skyvault-board: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (geteuid() == 0) {
        std::fprintf(stderr, "skyvault-board: will not run as root; start it as an unprivileged user\n");
        return 2;
    }
    // The default must be filled in before the two copies below, so that the checks and the server
    // read the same pack. The folder is joined without a separator, so programFolder has to end
    // with one.
    if (a.content.empty()) a.content = platform::programFolder() + "content";
    a.check.content = a.content;
    a.server.content = a.content;
    a.check.threads = a.workers;
    // The game's log lines of the replays stay out of the request log.
    platform::setLogSink([](const std::string&) {});

    // Signals are taken by one thread, so SIGTERM stops the server between requests.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit the signal mask, so this comes before the first thread is started.
    // Otherwise SIGTERM could reach a thread that has it unblocked and end the process at once;
    // sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    // Read before any thread starts, so each check's child has them already.
    const std::string pack = packDigest(a.content);
    warmUp(a.content);
    std::unique_ptr<Store> store = Store::open(a.db);
    // The reason has been logged by open, and no checker or signal thread is running yet.
    if (!store) return 1;
    // Workers and server use the store by reference; declared after it, they are destroyed before
    // it.
    CheckWorkers workers(*store, a.check);
    BoardServer server(*store, workers, a.server);
    // Waits for one of the two signals and then ends the listen call of the main thread. It
    // captures locals by reference, so it must be joined before main returns.
    std::thread stopper([&] {
        int signalNumber = 0;
        sigwait(&stopSignals, &signalNumber);
        std::printf("stopping on signal %d\n", signalNumber);
        std::fflush(stdout);
        server.stop();
    });
    std::printf("skyvault-board %s (content %s) listening on %s:%d, %d checkers\n", RunRecord::version().c_str(),
                pack.c_str(), a.host.c_str(), a.port, a.workers);
    std::fflush(stdout);
    const bool listened = server.listen(a.host, a.port);
    if (!listened) {
        std::fprintf(stderr, "skyvault-board: cannot listen on %s:%d\n", a.host.c_str(), a.port);
        // Without a listener the stopper thread would still be waiting in sigwait and the join
        // below would hang. The signal is blocked in this thread, so it stays pending until
        // sigwait takes it.
        kill(getpid(), SIGTERM);
    }
    stopper.join();
    // The checkers stop after the server has been told to stop, while the store they work on still
    // exists.
    workers.stop();
    std::printf("stopped\n");
    // The exit code is 0 after a stop by signal and 1 when the store or the address could not be
    // opened; bad options and a root user gave 2 above.
    return listened ? 0 : 1;
}
