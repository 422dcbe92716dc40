/*
 * Runs one game session, from its options to an exit code. start() takes over the audio, lets
 * configure() check the arguments and set clock and seed, then builds the host and the quit prompt
 * and launches the game. Each step() routes the inputs and the host's answers, ticks the director
 * and counts the frame. An output that cannot be written does not stop the run: it sets
 * outputFailed_, which finish() turns into the exit code. The director and the app events are
 * shared by the whole program, so they are cleared at both ends.
 */
#include "platform/runner/Session.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/LanguageLayers.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Resources.h"
#include "platform/input/InputTape.h"
#include "platform/render/Renderer.h"
#include "platform/runner/AppEvents.h"
#include "platform/runner/HostRelay.h"
#include "platform/runner/QuitPrompt.h"
#include "platform/runner/StateWriter.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Each step moves the game on by this much, however long it really took: 60 steps are one second
// of play.
constexpr double kFrameTime = 1.0 / 60.0;

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Argument trouble is printed as one bare line (checks read it), not as a log line.
int badArgument(const std::string& reason)
{
    std::fprintf(stderr, "%s\n", reason.c_str());
    return Session::kBadArguments;
}

}  // namespace

Session::Session(RunOptions options, GameEntry game) : options_(std::move(options)), game_(std::move(game)) {}

Session::~Session()
{
    if (started_) finish();
}

// "ko_KR.UTF-8" gives Korean; any other value, or none, gives 0. The letters are tested in turn,
// so a value of one letter is not read past its end.
int Session::languageFromEnvironment()
{
    const char* lang = std::getenv("LANG");
    return lang && lang[0] == 'k' && lang[1] == 'o' ? kKoreanLanguage : 0;
}

std::string Session::defaultContentDir()
{
    const std::string folder = programFolder();
    if (folder.empty()) return {};
    // No separator is added, so this relies on programFolder() ending in one.
    const std::string dir = folder + "content";
    return isDirectory(dir) ? dir : std::string();
}

// Returns kOk, or the code to exit with. The order matters: the log file comes first so that later
// lines reach it, and the record comes last because its header needs the final seed and clock.
int Session::configure(Size window, Size gameSize)
{
    const bool headless = options_.headless;
    Director& director = Director::get();
    director.reset();
    AppEvents::get().clear();
    director.tape().setDesignSize(game_.designSize);
    director.setHeadless(headless);
    director.setWindowSize(gameSize);

    // Everything that can be wrong with the arguments is checked before anything runs.
    if (!options_.logFile.empty() && !setLogFile(options_.logFile))
        return badArgument("--log " + options_.logFile + ": cannot write");
    if (!options_.scriptFile.empty()) {
        std::optional<std::string> text = readFile(options_.scriptFile);
        if (!text) return badArgument("--script " + options_.scriptFile + ": cannot read");
        std::string error;
        std::optional<Script> script = Script::parse(*text, game_.host, error);
        if (!script) return badArgument(error);
        script_ = ScriptPlayer(std::move(*script));
    }
    if (!options_.audioLogFile.empty() && !director.audio().setAudioLog(options_.audioLogFile))
        return badArgument("--audio-log " + options_.audioLogFile + ": cannot write");
    // choosePlayer gets only a name from playerModels; a game that lists none refuses every
    // --player value.
    if (!options_.player.empty()) {
        const std::vector<std::string>& models = game_.playerModels;
        if (std::find(models.begin(), models.end(), options_.player) == models.end()) {
            std::string names;
            for (const std::string& model : models) names += (names.empty() ? "" : ", ") + model;
            return badArgument("bad value for --player: '" + options_.player + "' (one of: " + names + ")");
        }
        if (game_.choosePlayer) game_.choosePlayer(options_.player);
    }

    std::vector<std::string> content = options_.contentDirs;
    if (std::string pack = defaultContentDir(); !pack.empty()) content.push_back(pack);
    if (content.empty()) {
        log("no content pack: give --content DIR or keep the content folder next to the program");
        return kFatal;
    }
    // The language must be settled before the search paths, which are built from its code.
    director.setLanguageCode(options_.language.value_or(languageFromEnvironment()));
    director.resources().setSearchPaths(withLanguageLayers(content, director.languageCode()));
    if (!game_.dataFolder.empty()) setDataFolderName(game_.dataFolder);
    if (!options_.dataDir.empty()) setWritablePath(options_.dataDir);

    // A recorded window session gets a virtual clock too, so its replay sees the same times.
    const double wallStart = std::floor(director.clock().now());
    // A clock given by option, a headless run or a recording each make time virtual. Without an
    // option it starts at the current whole second, say 1000 for 1000.7, and the record's header
    // carries that same value.
    const bool virtualClock = options_.clock || headless || !options_.recordFile.empty();
    const double clockStart = options_.clock.value_or(wallStart);
    if (virtualClock) director.clock().setVirtual(clockStart);
    // Headless runs default to seed 1, so they repeat from run to run; a window takes the starting
    // second and so varies.
    seed_ = options_.seed.value_or(headless ? 1 : static_cast<uint64_t>(wallStart));
    director.random().seed(seed_);

    if (!options_.recordFile.empty() && !recorder_.open(options_.recordFile, seed_, clockStart, game_.version, window))
        return badArgument("--record " + options_.recordFile + ": cannot write");
    return kOk;
}

int Session::start(Size window, Size gameSize, std::unique_ptr<Audio> audio, Renderer* renderer)
{
    Director& director = Director::get();
    // Handed over before configure(), which may set the audio log on the director's audio.
    director.setAudio(std::move(audio));
    if (int code = configure(window, gameSize); code != kOk) return code;
    if (!renderer) {
        log("cannot draw: no renderer");
        return kFatal;
    }
    renderer_ = renderer;
    director.setRenderer(renderer_);
    DesktopHost::Options host{options_.headless, options_.autohost};
    // Encoding every headless run would make each check pay for a video nobody watches.
    const bool offersVideo = !options_.headless || options_.recordVideo;
    // With offersVideo false the program is not even looked for.
    host.recordingSupported = offersVideo && DesktopHost::isOnPath(host.recorderProgram);
#if defined(__EMSCRIPTEN__)
    host.canClose = false;  // a page cannot close itself
#endif
    host_ = std::make_unique<HostRelay>(host, game_.host);
    quitPrompt_ = std::make_unique<QuitPrompt>(host_->host(), game_.host, game_.designSize);
    // The prompt gets each event ahead of the game. The lambda reaches it through quitPrompt_, so
    // finish() must remove the interceptor before it destroys the prompt.
    router_.setInterceptor([this](const ScriptEvent& event) { return quitPrompt_->take(event); });
    // From here on there is something to undo. After an earlier return finish() does nothing, so
    // sessionEnd is not called for a game that was not launched.
    started_ = true;

    log("%s %s: seed %llu, window %dx%d, language %d", game_.name.c_str(), game_.version.c_str(),
        static_cast<unsigned long long>(seed_), int(window.width), int(window.height), director.languageCode());
    if (game_.useBoard) game_.useBoard(options_.boardUrl);
    if (game_.launch) game_.launch();
    // Until a game runs its own scene there is still something to draw.
    if (!director.runningScene()) director.runScene(Scene::create().get());
    return kOk;
}

// Needs a successful start(), since host_ is used unchecked. Inputs are routed before the tick, so
// they act in the frame they are stamped with; the host's answers follow the player's own inputs.
void Session::step(std::vector<ScriptEvent> inputs)
{
    Director& director = Director::get();
    for (ScriptEvent& e : inputs) e.frame = frame_;
    std::vector<ScriptEvent> answers = host_->step(frame_, kFrameTime);
    inputs.insert(inputs.end(), answers.begin(), answers.end());
    router_.inject(inputs);
    if (options_.autoplay && game_.autoplayTick) game_.autoplayTick();
    if (options_.monkey && game_.monkeyTick) game_.monkeyTick();
    director.tick(kFrameTime, false);
    recordVideoFrame();
    if (game_.everyFrame) game_.everyFrame();
    ++frame_;
}

void Session::drawHostQuestions(Renderer& renderer)
{
    // host_ is null before start() and after finish(); a presenter that draws then simply gets no
    // question.
    if (host_ && host_->host().isAskingToQuit())
        QuitPrompt::draw(renderer, game_.host, Director::get().languageCode(), game_.designSize);
}

bool Session::isRecordingVideo() const
{
    return host_ && host_->host().isRecordingVideo();
}

void Session::recordVideoFrame()
{
    DesktopHost& host = host_->host();
    if (!host.isRecordingVideo()) return;
    // Asked before any drawing, so a frame the video drops costs no rendering.
    if (!host.videoKeepsNextFrame()) {
        host.skipVideoFrame();
        return;
    }
    Scene* scene = Director::get().runningScene();
    // Dividing by 4 and doubling keeps each side even: 750 gives 187 * 2 = 374, where plain
    // halving gives 375. A side below 4 would come out as 0 and is raised to 2.
    const Size game = Director::get().windowSize();
    // Half size keeps a headless recording cheap; even sides suit the encoder.
    const int width = std::max(2, int(game.width) / 4 * 2), height = std::max(2, int(game.height) / 4 * 2);
    if (!videoTarget_ || videoTarget_->outputSize() != Size(float(width), float(height)))
        videoTarget_ = Renderer::createOffscreen(width, height);
    if (!videoTarget_ || !scene) return;
    videoTarget_->beginFrame();
    // Scaled by the rounded size, here 374 / 750 and not 0.5, so that the scene's right and top
    // edges still meet those of the picture.
    scene->visit(*videoTarget_, Affine{float(width) / game.width, 0, 0, float(height) / game.height, 0, 0});
    SDL_Surface* pixels = videoTarget_->readPixels();
    if (!pixels) return;
    host.recordFrame(static_cast<const uint8_t*>(pixels->pixels), pixels->w, pixels->h, pixels->pitch);
    SDL_FreeSurface(pixels);
}

bool Session::quitRequested() const
{
    return host_ && host_->host().quitRequested();
}

void Session::saveScreenshot(const std::string& path)
{
    if (!renderer_ || !renderer_->saveScreenshot(path)) outputFailed_ = true;
}

void Session::outputMissed(const std::string& reason)
{
    log("%s", reason.c_str());
    outputFailed_ = true;
}

void Session::writeState(const std::string& path)
{
    // A game without a report still gets a file, made from an empty object.
    const nlohmann::json report = game_.stateReport ? game_.stateReport() : nlohmann::json::object();
    if (!StateWriter::write(path, report, frame_)) outputFailed_ = true;
}

int Session::finish()
{
    if (!started_) return kOk;
    // Cleared first, so the destructor does not end the session a second time.
    started_ = false;
    if (game_.sessionEnd) game_.sessionEnd();
    // Written while the director still holds the game, as the report may read from it; the reset
    // comes further down.
    if (!options_.stateFile.empty()) writeState(options_.stateFile);
    // frame_ already counts past the last step: at 10 the record ends with "9 quit". With no frame
    // run it would be -1, which Script::parse() refuses, so nothing is written.
    if (recorder_.isOpen() && frame_ > 0) {
        ScriptEvent end;
        end.frame = frame_ - 1;
        end.action = ScriptAction::Quit;
        recorder_.write(end);
    }
    recorder_.close();

    Director& director = Director::get();
    director.reset();
    AppEvents::get().clear();
    router_.setInterceptor(nullptr);
    // The prompt holds a reference to the host inside host_, so it has to go first.
    quitPrompt_.reset();
    host_.reset();
    videoTarget_.reset();
    renderer_ = nullptr;
    director.audio().setAudioLog("");
    director.setAudio(nullptr);
    setLogFile("");
    return outputFailed_ ? kFatal : kOk;
}

}  // namespace platform
