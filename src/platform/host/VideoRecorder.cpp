/*
 * Runs the encoder as a child process and feeds it raw frames through a socket. The first kept
 * frame after start() makes addFrame() call launch(), and later ones go straight to sendAll().
 * stop() closes the socket, which the encoder reads as end of input, and collect() then polls for
 * its exit. state_ decides what each call may do, while failed_ carries an error forward until
 * collect() reports it.
 */
#include "platform/host/VideoRecorder.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Room for a few frames in the stream, so the game rarely waits for the encoder.
constexpr int kStreamBuffer = 4 << 20;

}  // namespace

VideoRecorder::~VideoRecorder()
{
    // The stream must close before the wait: an encoder still waiting for input would never exit,
    // and waitpid would block forever.
    closeStream();
    if (encoder_ > 0) {
        while (waitpid(encoder_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

void VideoRecorder::start(const std::string& videoPath, const std::string& thumbnailPath)
{
    // Stopping a running recording moves it to Finishing, so the next check also reaps that
    // encoder; its outcome is then never reported.
    if (state_ == State::Armed || state_ == State::Running) stop();
    if (state_ == State::Finishing) {
        // The previous encoder has all its input and ends soon; never leave it unreaped.
        while (waitpid(encoder_, nullptr, 0) < 0 && errno == EINTR) {
        }
        encoder_ = -1;
    }
    video_ = videoPath;
    thumbnail_ = thumbnailPath;
    framesSeen_ = 0;
    failed_ = false;
    state_ = State::Armed;
}

void VideoRecorder::addFrame(const uint8_t* pixels, int width, int height, int pitch)
{
    if (!isRecording() || width <= 0 || height <= 0 || pitch < width * 4) return;
    // Frames 0, 2, 4 are kept and 1, 3, 5 dropped. skipFrame() advances the same counter, so drawn
    // and skipped frames share one rhythm.
    if (framesSeen_++ % 2 != 0) return;
    if (state_ == State::Armed) {
        if (!launch(width, height)) {
            state_ = State::Idle;
            failed_ = true;
            return;
        }
        state_ = State::Running;
    } else if (width != width_ || height != height_) {
        log("recording stopped: the picture size changed");
        failed_ = true;
        stop();
        return;
    }
    // One send per frame: row by row, the encoder would wake up hundreds of times a frame.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Raw video has no row padding, so rows are packed: at width 100 and pitch 448, 400 bytes of
    // each row are copied and 48 left out.
    frame_.resize(rowBytes * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(frame_.data() + row * rowBytes, pixels + static_cast<size_t>(row) * pitch, rowBytes);
    if (!sendAll(frame_.data(), frame_.size())) {
        log("recording stopped: the encoder went away");
        failed_ = true;
        stop();
    }
}

void VideoRecorder::stop()
{
    // An armed recorder has no child yet, so there is nothing to close or reap, and collect()
    // keeps answering Pending.
    if (state_ == State::Armed) state_ = State::Idle;
    if (state_ != State::Running) return;
    closeStream();
    state_ = State::Finishing;
}

VideoRecorder::Outcome VideoRecorder::collect()
{
    if (state_ != State::Finishing) {
        // Idle with failed_ set means launch() failed. Other failures pass through stop() and are
        // reported below, once the child is reaped.
        if (state_ != State::Idle || !failed_) return Outcome::Pending;
        failed_ = false;
        return Outcome::Failed;
    }
    int status = 0;
    pid_t done = waitpid(encoder_, &status, WNOHANG);
    if (done == 0) return Outcome::Pending;
    encoder_ = -1;
    state_ = State::Idle;
    // failed_ overrides a zero exit status: an encoder that ended normally after a size change
    // still counts as Failed.
    const bool clean = done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !failed_;
    failed_ = false;
    if (!clean) {
        log("recording: %s did not finish the video", program_.c_str());
        return Outcome::Failed;
    }
    return Outcome::Finished;
}

bool VideoRecorder::launch(int width, int height)
{
    int ends[2];
    // A socket rather than a pipe: send() can refuse SIGPIPE when the encoder dies.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        log("recording: cannot open a stream: %s", std::strerror(errno));
        return false;
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string rate = std::to_string(kFramesPerSecond);
    // Options before -i describe the input; those after it belong to the output path that follows
    // them. The scale filter rounds down to even sizes, which yuv420p needs with libx264: 101x75
    // becomes 100x74.
    std::vector<std::string> argv{
        program_,      "-loglevel", "error",       "-y",        "-f",         "rawvideo",
        "-pix_fmt",    "rgba",      "-video_size", size,        "-framerate", rate,
        "-i",          "pipe:0",    "-map",        "0:v",       "-vf",        "scale=trunc(iw/2)*2:trunc(ih/2)*2",
        "-pix_fmt",    "yuv420p",   "-c:v",        "libx264",   "-preset",    "veryfast",
        video_,        "-map",      "0:v",         "-frames:v", "1",          "-vf",
        "transpose=1", thumbnail_};
    std::vector<char*> args;
    // These pointers refer into argv's strings, so argv must stay unchanged until execvp. Building
    // both before fork leaves the child only system calls to make.
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    pid_t child = fork();
    if (child < 0) {
        log("recording: cannot start %s: %s", program_.c_str(), std::strerror(errno));
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    if (child == 0) {
        // The duplicate on stdin survives exec, while both original ends are close-on-exec. The
        // encoder thus holds no copy of the sending end, which would keep it from seeing end of
        // input.
        dup2(ends[1], STDIN_FILENO);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        execvp(args[0], args.data());
        // Reached only if exec fails. _exit skips the parent's exit handlers and buffered output,
        // and the nonzero status makes collect() report Failed.
        _exit(127);
    }
    // With the parent's copy of the encoder's end closed, send() fails once the encoder is gone.
    close(ends[1]);
    shutdown(ends[0], SHUT_RD);
    const int buffer = kStreamBuffer;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    stream_ = ends[0];
    encoder_ = child;
    width_ = width;
    height_ = height;
    return true;
}

bool VideoRecorder::sendAll(const uint8_t* bytes, size_t size)
{
    // send() may accept only part of a frame, so the rest is retried from where it stopped. It
    // blocks while the socket buffer is full.
    while (size > 0) {
        ssize_t n = send(stream_, bytes, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void VideoRecorder::closeStream()
{
    if (stream_ >= 0) close(stream_);
    // The -1 makes a second call harmless, as when the destructor follows stop().
    stream_ = -1;
}

}  // namespace platform
