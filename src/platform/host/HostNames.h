// The names a game and its host shell agree on: the callbacks the game takes (and the ones the
// desktop host and the runner send for their own reasons), the methods the game calls, the entry
// point prefix and the share picture. The game hands them in; the engine knows none of them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the desktop host writes on its own panels, in one language.
struct HostWords {
    // The quit question and its two buttons.
    std::string quitQuestion;
    std::string quit;
    std::string keepPlaying;
    // The leaderboard panel: its title, its line for no scores, and each board's name by its
    // identifier, in the order the panel lists them.
    std::string leaderboards;
    std::string noScores;
    std::vector<std::pair<std::string, std::string>> boards;
};

struct HostNames {
    // Prefix of every entry point the game registers; the bridge adds it to a callback's name.
    std::string entryPrefix;
    // Every callback a script may send, and those of them that carry a text argument.
    std::vector<std::string> callbacks;
    std::vector<std::string> callbacksWithText;

    // Callbacks the runner sends: the pause and back keys, focus lost and regained.
    std::string pause;
    std::string resume;
    std::string back;
    // Callbacks the desktop host answers with.
    std::string advertReady;
    std::string advertFinished;
    std::string advertFailed;
    std::string recordingSupported;
    std::string videoRecordingSupported;
    std::string thumbnailTaken;  // its argument is the thumbnail's path

    // Methods the desktop host acts on.
    std::string askForAdvert;
    std::string showAdvert;
    std::string setHighScore;  // (leaderboard, value)
    std::string showLeaderboards;
    std::string onlineBoard;  // (address) the board the leaderboard panel shows
    std::string openUrl;      // (address)
    std::string share;        // copies the share picture into the pictures folder
    std::string initRecording;
    std::string startRecording;
    std::string stopRecording;
    std::vector<std::string> showRecording;
    std::string closeGame;
    // The desktop answers closeGame with a question drawn in the game's look: its panel picture
    // and its font.
    std::string quitPanelPicture;
    std::string quitFont;
    // The host's words: by platform language code, else `words`.
    HostWords words;
    std::vector<std::pair<int, HostWords>> wordsByLanguage;
    const HostWords& wordsFor(int language) const
    {
        for (const auto& [code, found] : wordsByLanguage)
            if (code == language) return found;
        return words;
    }
    // Methods that open a web page: method name, and the page's address, asked at each call (the
    // game's settings may leave it empty: then nothing opens).
    std::vector<std::pair<std::string, std::function<std::string()>>> pages;
    // Methods the desktop host takes without doing anything (the call's log line is the record).
    std::vector<std::string> ignored;

    // The picture the game writes into the writable folder before a share, and the start of the
    // name shared copies get ("<sharedPrefix>20261224-153000.png").
    std::string sharePicture;
    std::string sharedPrefix;
};

}  // namespace platform
