// Records frames into a video by piping raw pixels to ffmpeg (started by argv, never through a
// shell); ffmpeg also writes the first frame as a thumbnail picture, lying on its side (turned a
// quarter clockwise) as a phone's recorder reports it and the game turns it back.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class VideoRecorder {
public:
    // Every second frame is kept: the video runs at 30 frames a second.
    static constexpr int kFramesPerSecond = 30;

    explicit VideoRecorder(std::string program = "ffmpeg") : program_(std::move(program)) {}
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;
    ~VideoRecorder();

    // Arms the recorder; the encoder starts with the first frame, once its size is known.
    void start(const std::string& videoPath, const std::string& thumbnailPath);
    bool isRecording() const { return state_ == State::Armed || state_ == State::Running; }
    // Only every second frame goes into the video: a frame the recorder will not keep need not
    // be drawn, only counted.
    bool keepsNextFrame() const { return isRecording() && framesSeen_ % 2 == 0; }
    void skipFrame()
    {
        if (isRecording()) ++framesSeen_;
    }
    // RGBA pixels, rows top to bottom, `pitch` bytes apart. A size change or a lost encoder ends
    // the recording (with one log line).
    void addFrame(const uint8_t* pixels, int width, int height, int pitch);
    // Closes the stream; the encoder finishes on its own.
    void stop();
    // How the last recording ended, reported once and never blocking: Finished when the encoder
    // exited cleanly after stop(); Failed when it could not start, went away or exited with an
    // error (each logged where it happened).
    enum class Outcome { Pending, Finished, Failed };
    Outcome collect();
    const std::string& videoPath() const { return video_; }
    const std::string& thumbnailPath() const { return thumbnail_; }

private:
    enum class State { Idle, Armed, Running, Finishing };

    bool launch(int width, int height);
    bool sendAll(const uint8_t* bytes, size_t size);
    void closeStream();

    std::string program_;
    std::string video_;
    std::string thumbnail_;
    State state_ = State::Idle;
    int stream_ = -1;
    pid_t encoder_ = -1;
    int width_ = 0;
    int height_ = 0;
    uint64_t framesSeen_ = 0;
    bool failed_ = false;  // ended badly, not yet reported
    std::vector<uint8_t> frame_;
};

}  // namespace platform
