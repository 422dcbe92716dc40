/*
 * Answers the game's calls to its host by name: handle() compares the method with the names the
 * game supplied and runs the matching action. Replies are not given inside handle(); they are
 * queued on the bridge later, by update() or by closeAdvertEarly(). Delays, the advert and the
 * notice are timed by a clock that only update() advances, so they stand still when it is not
 * called. Scores are loaded from the writable folder on first use and saved when a best score
 * rises. Headless runs log where others would show something or start a program.
 */
#include "platform/host/DesktopHost.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/UtcDay.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/host/HostSystem.h"

namespace platform {
namespace {

// Frame times add up in binary fractions; a due time within this is reached.
constexpr double kTimeSlack = 1e-6;
constexpr size_t kMaxUrlLength = 2048;

const char* kLeaderboardFile = "leaderboards.json";
const char* kRecording = "Recording.mp4";
const char* kRecordingThumbnail = "RecordingThumb.png";

// Only the text is lowered, so the prefix must be given in lower case.
bool hasPrefixIgnoringCase(const std::string& s, const std::string& prefix)
{
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Only web pages; no other scheme, no spaces or control characters a handler could misread.
bool isWebAddress(const std::string& url)
{
    if (url.size() > kMaxUrlLength) return false;
    size_t hostStart;
    if (hasPrefixIgnoringCase(url, "https://"))
        hostStart = 8;
    else if (hasPrefixIgnoringCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() == hostStart || url[hostStart] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes above 0x7f do not turn negative and count as control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace

std::string DesktopHost::picturesDirectory(bool headless)
{
    // The qualifier picks the free function; without it the member would call itself.
    return platform::picturesDirectory(headless);
}

DesktopHost::DesktopHost(HostBridge& bridge, Options options, HostNames names)
    : bridge_(bridge),
      options_(options),
      names_(std::move(names)),
      launcher_(launchDetached),
      recorder_(options.recorderProgram)
{
}

// Returns true for a method that is known, even if its action refuses or does nothing, and for
// those listed as ignored. False means the name matched nothing.
bool DesktopHost::handle(const std::string& method, const std::string&, const std::vector<HostArg>& args)
{
    const HostNames& n = names_;
    auto among = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), method) != names.end();
    };
    // An empty name is a method the game does not have; it must never match.
    if (method.empty()) return false;
    if (method == n.askForAdvert) {
        askForAdvert();
    } else if (method == n.showAdvert) {
        showAdvert();
    } else if (method == n.setHighScore) {
        setHighScore(args);
    } else if (method == n.showLeaderboards) {
        // Without a string as first argument this branch is passed over, and the name must match a
        // page or the ignored list to be accepted.
        showLeaderboards();
    } else if (method == n.onlineBoard && !args.empty() && std::holds_alternative<std::string>(args[0])) {
        onlineBoard_ = std::make_unique<OnlineBoardView>(std::get<std::string>(args[0]));
    } else if (method == n.openUrl) {
        openUrl(args);
    } else if (method == n.share) {
        shareGame();
    } else if (method == n.initRecording) {
        initRecording();
    } else if (method == n.startRecording) {
        startRecording();
    } else if (method == n.stopRecording) {
        recorder_.stop();
    } else if (among(n.showRecording)) {
        showLastRecording();
    } else if (method == n.closeGame) {
        askToQuit();
    } else if (auto page =
                   std::find_if(n.pages.begin(), n.pages.end(), [&](const auto& p) { return p.first == method; });
               page != n.pages.end()) {
        // A page without a function gives an empty address, which openPage() refuses and logs.
        openPage(page->second ? page->second() : std::string());
    } else if (!among(n.ignored)) {
        return false;
    }
    return true;
}

void DesktopHost::update(double dt)
{
    now_ += dt;
    if (onlineBoard_) onlineBoard_->poll();
    if (advertShowing_ && now_ + kTimeSlack >= advertEnds_) {
        advertShowing_ = false;
        bridge_.queueCallback(names_.advertFinished);
    }
    // Moves the due answers to the front and keeps both groups in the order they were asked for.
    // Answers asked for together therefore go out in that order.
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [this](const Pending& p) { return now_ + kTimeSlack >= p.due; });
    // Nothing may be added to the pending list during this loop, as that could invalidate its
    // iterators.
    for (auto it = pending_.begin(); it != due; ++it) {
        // Once the answer is on its way, the game may ask for the next advert.
        if (it->callback == names_.advertReady) advertAsked_ = false;
        bridge_.queueCallback(it->callback);
    }
    pending_.erase(pending_.begin(), due);
    // The recorder is asked on each update, and an outcome is acted on here rather than where the
    // recording was stopped.
    switch (recorder_.collect()) {
        case VideoRecorder::Outcome::Finished:
            log("host: video saved as %s", recorder_.videoPath().c_str());
            if (answersByItself() && fileExists(recorder_.thumbnailPath()))
                bridge_.queueCallback(names_.thumbnailTaken, recorder_.thumbnailPath());
            break;
        case VideoRecorder::Outcome::Failed: notify("nothing was recorded: the video encoder failed"); break;
        case VideoRecorder::Outcome::Pending: break;
    }
    if (!notice_.empty() && now_ + kTimeSlack >= noticeEnds_) notice_.clear();
}

void DesktopHost::askToQuit()
{
    if (!options_.canClose) {
        log("host: a page cannot close itself; play goes on");
        return;
    }
    // Repeated calls do not ask twice, and once the player has confirmed, the question does not
    // come back.
    if (askingToQuit_ || quitRequested_) return;
    askingToQuit_ = true;
    log("QUIT ASKED");
}

// An answer counts only while the question is open. Declining closes it, so a later askToQuit()
// can ask anew; confirming sets the request to quit.
void DesktopHost::answerQuitQuestion(bool quit)
{
    if (!askingToQuit_) return;
    askingToQuit_ = false;
    if (!quit) {
        log("QUIT DECLINED");
        return;
    }
    log("QUIT CONFIRMED");
    quitRequested_ = true;
}

// A new notice replaces the one showing and starts its time again. Headless runs get the log line
// alone.
void DesktopHost::notify(const std::string& text)
{
    log("host: %s", text.c_str());
    if (options_.headless) return;
    notice_ = text;
    noticeEnds_ = now_ + kNoticeSeconds;
}

double DesktopHost::advertSecondsLeft() const
{
    return advertShowing_ ? std::max(0.0, advertEnds_ - now_) : 0.0;
}

// Clearing the flag first matters: update() then cannot also report the same advert as finished,
// so the game hears of one outcome.
void DesktopHost::closeAdvertEarly()
{
    if (!advertShowing_) return;
    advertShowing_ = false;
    bridge_.queueCallback(names_.advertFailed);
}

const std::map<std::string, int64_t>& DesktopHost::leaderboards()
{
    loadLeaderboards();
    return *leaderboards_;
}

bool DesktopHost::isOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    size_t start = 0;
    // The comparison includes the end, so an empty last entry is tried as well: "/bin:" gives
    // "/bin" and then the working directory, which is what an empty PATH entry means.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        struct stat st {};
        // Folders usually carry the execute bit too, so access() alone would accept one of that
        // name.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Even a delay of 0 waits for the next update(), so the game's call has returned before its answer
// is queued.
void DesktopHost::answerLater(double delay, const std::string& callback)
{
    pending_.push_back({now_ + delay, callback});
}

void DesktopHost::askForAdvert()
{
    // One request at a time: asking again before the answer has gone out adds no second answer.
    if (!answersByItself() || advertAsked_) return;
    advertAsked_ = true;
    answerLater(kAutohostDelaySeconds, names_.advertReady);
}

void DesktopHost::showAdvert()
{
    if (!answersByItself()) return;
    // Headless runs show no card, so an advert in progress is known there only by its waiting
    // finish answer.
    bool finishing = std::any_of(pending_.begin(), pending_.end(),
                                 [this](const Pending& p) { return p.callback == names_.advertFinished; });
    if (advertShowing_ || finishing) {
        log("host: an advertisement is already showing");
        return;
    }
    if (options_.headless) {
        answerLater(kAutohostDelaySeconds, names_.advertFinished);
        return;
    }
    advertShowing_ = true;
    advertEnds_ = now_ + kAdvertCardSeconds;
}

void DesktopHost::setHighScore(const std::vector<HostArg>& args)
{
    // Exactly two arguments are accepted, a string and a 64-bit integer; a wrong count or type
    // leaves a null pointer.
    const std::string* id = args.size() == 2 ? std::get_if<std::string>(&args[0]) : nullptr;
    const int64_t* value = args.size() == 2 ? std::get_if<int64_t>(&args[1]) : nullptr;
    if (!id || !value) {
        log("host: %s needs a leaderboard and a value", names_.setHighScore.c_str());
        return;
    }
    loadLeaderboards();
    // emplace leaves an existing score alone. With 500 stored, 400 or 500 returns without a write
    // and 600 is saved; a new board is saved whatever its value.
    auto [entry, added] = leaderboards_->emplace(*id, *value);
    if (!added && entry->second >= *value) return;
    entry->second = *value;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [board, best] : *leaderboards_) out[board] = best;
    writeFileAtomic(writablePath() + kLeaderboardFile, out.dump(2) + "\n");
}

void DesktopHost::showLeaderboards()
{
    loadLeaderboards();
    if (leaderboards_->empty()) log("leaderboards: no scores yet");
    for (const auto& [board, best] : *leaderboards_)
        log("leaderboard %s %lld", board.c_str(), static_cast<long long>(best));
    // The online board is told the current UTC day, taken from the Director's clock and not from
    // this class's own.
    if (onlineBoard_) onlineBoard_->refresh(utcDay(Director::get().clock().seconds()));
    if (!options_.headless) leaderboardPanel_ = true;
}

std::vector<std::string> DesktopHost::leaderboardPanelLines()
{
    // When there is an online board, its lines replace the local ones altogether.
    if (onlineBoard_) return onlineBoard_->panelLines();
    loadLeaderboards();
    const HostWords& words = names_.wordsFor(Director::get().languageCode());
    // The game's boards by their names, in its order; any other after them, highest first.
    std::vector<std::pair<std::string, int64_t>> rows;
    // Walks the game's list, not the saved scores, so its order holds and boards without a score
    // are left out.
    for (const auto& [id, name] : words.boards)
        if (auto found = leaderboards_->find(id); found != leaderboards_->end()) rows.emplace_back(name, found->second);
    std::vector<std::pair<std::string, int64_t>> others;
    for (const auto& entry : *leaderboards_) {
        const bool named = std::any_of(words.boards.begin(), words.boards.end(),
                                       [&](const auto& b) { return b.first == entry.first; });
        if (!named) others.emplace_back(entry);
    }
    // Stable, so equal scores keep the id order they have in the map.
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    rows.insert(rows.end(), others.begin(), others.end());
    // The named boards come first, so the cut falls on the lowest unnamed ones before it reaches
    // them. The title is added afterwards and does not count.
    if (rows.size() > kLeaderboardPanelRows) rows.resize(kLeaderboardPanelRows);
    std::vector<std::string> lines{words.leaderboards.empty() ? "LEADERBOARDS" : words.leaderboards};
    if (rows.empty()) lines.push_back(words.noScores.empty() ? "no scores yet" : words.noScores);
    for (const auto& [board, best] : rows) lines.push_back(board + "   " + std::to_string(best));
    return lines;
}

void DesktopHost::loadLeaderboards()
{
    if (leaderboards_) return;
    // Made before the file is read, so a missing or damaged file leaves an empty table that counts
    // as loaded. Callers may then use it without a check.
    leaderboards_.emplace();
    const std::string path = writablePath() + kLeaderboardFile;
    std::optional<std::string> text = readFile(path);
    if (!text) return;
    // The last argument turns exceptions off; bad text gives a discarded value, which fails the
    // object test below.
    nlohmann::json saved = nlohmann::json::parse(*text, nullptr, false);
    if (!saved.is_object()) {
        log("leaderboards: %s is damaged, starting afresh", path.c_str());
        return;
    }
    // Entries that are not integers are skipped, and since a save rewrites the whole file from the
    // table, they are gone after the next one.
    for (const auto& [board, best] : saved.items())
        if (best.is_number_integer()) (*leaderboards_)[board] = best.get<int64_t>();
}

void DesktopHost::openUrl(const std::vector<HostArg>& args)
{
    const std::string* url = args.size() == 1 ? std::get_if<std::string>(&args[0]) : nullptr;
    if (!url) {
        log("host: refusing to open (nothing) (only http and https pages)");
        return;
    }
    openPage(*url);
}

void DesktopHost::openPage(const std::string& url)
{
    // Checked before the headless test, so a refused address is logged as such in headless runs
    // too.
    if (!isWebAddress(url)) {
        log("host: refusing to open %s (only http and https pages)", url.c_str());
        return;
    }
    if (options_.headless) {
        log("host: no browser in headless runs");
        return;
    }
    // The address is an argument of its own, not part of a command line.
    if (!launcher_({"xdg-open", url})) log("host: cannot start xdg-open for %s", url.c_str());
}

void DesktopHost::shareGame()
{
    const std::string source = writablePath() + names_.sharePicture;
    std::optional<std::string> picture = readFile(source);
    if (!picture) {
        notify("nothing was shared: " + source + " is missing");
        return;
    }
    // The text that comes back from keeping the picture is what the player is told.
    notify(keepSharedPicture(*picture, names_.sharedPrefix, options_.headless, Director::get().clock().now()));
}

void DesktopHost::initRecording()
{
    if (!answersByItself()) return;
    // Both answers go out at the next update, in this order; the second only where video can be
    // recorded.
    answerLater(0, names_.recordingSupported);
    if (options_.recordingSupported) answerLater(0, names_.videoRecordingSupported);
}

void DesktopHost::startRecording()
{
    if (!options_.recordingSupported) {
        notify("nothing is recorded: video recording is not available (no ffmpeg)");
        return;
    }
    // The same two paths serve each recording, which is how showLastRecording() finds the file
    // without asking the recorder.
    recorder_.start(writablePath() + kRecording, writablePath() + kRecordingThumbnail);
}

void DesktopHost::showLastRecording()
{
    const std::string video = writablePath() + kRecording;
    if (options_.headless || !fileExists(video)) {
        log("host: no recording to show");
        return;
    }
    if (!launcher_({"xdg-open", video})) log("host: cannot start xdg-open for %s", video.c_str());
}

}  // namespace platform
