// VideoWriter.cpp: ffmpeg started with posix_spawnp and a pipe on its standard input, frames written raw.
#include "platform/app/VideoWriter.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

// Makes a video by feeding raw RGBA frames through a pipe to an ffmpeg child process. Open starts
// the child and gives the writer its pid and the pipe's write end; WriteFrame reads the
// framebuffer and returns once the whole frame has gone into the pipe; Finish ends the input and
// waits for the child, and the destructor calls it if that has not happened. In pipe_ and child_,
// -1 means already released. `environ` passes the game's environment on to ffmpeg.
extern char** environ;

namespace sinkhole {

std::vector<std::string> FfmpegArguments(const std::string& path, int width, int height, int fps) {
    // "file:" keeps the name a plain file whatever it looks like (a leading dash, "pipe:", "http://").
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    // Raw video has no header, so the pixel format, size and rate before "-i" are all ffmpeg knows
    // about the bytes; they must match what WriteFrame sends. For VP9, a bitrate of 0 with "-crf"
    // selects constant quality.
    return {"ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
            "-f", "rawvideo", "-pixel_format", "rgba",
            "-video_size", std::to_string(width) + "x" + std::to_string(height),
            "-framerate", std::to_string(fps), "-i", "pipe:0",
            "-vf", "vflip", "-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p",
            "-b:v", "0", "-crf", "42", "-deadline", "realtime", "-cpu-used", "8", "-row-mt", "1",
            "-f", "webm", "file:" + (ec ? path : absolute)};
}

VideoWriter::VideoWriter(pid_t child, int pipe, std::string path, int width, int height)
    : child_(child), pipe_(pipe), path_(std::move(path)), width_(width), height_(height) {
    // Four bytes a pixel: 540x960 takes 2073600 bytes. The casts come before the multiplication so
    // that it is not done in int.
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

VideoWriter::~VideoWriter() {
    // The error text is lost here; a caller who wants to know whether the video was written calls
    // Finish itself.
    if (pipe_ >= 0 || child_ > 0) Finish();
}

std::unique_ptr<VideoWriter> VideoWriter::Open(const std::string& path, int width, int height, int fps,
                                               std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)path, (void)width, (void)height, (void)fps;
    error = "a page cannot start ffmpeg: videos are made by the desktop build";
    return nullptr;
#else
    // yuv420p stores colour at half the width and height, hence the even sizes.
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0) {
        error = "the video needs an even size, not " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    // A writer whose ffmpeg went away gets EPIPE from write() instead of a signal that ends the game.
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    // Close-on-exec keeps the write end out of ffmpeg: if it held a copy, it would never see the
    // end of its input. The dup2 below gives the child a standard input without that flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe for ffmpeg: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    const std::vector<std::string> args = FfmpegArguments(path, width, height, fps);
    std::vector<char*> argv;
    // These pointers lead into `args`, which must stay alive and unchanged until the spawn
    // returns.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Its own process group: Ctrl+C reaches the game, whose quit path then closes the video in order.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Without this flag the group set below is ignored; group 0 means a new group named after the
    // child's own pid.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, "ffmpeg", &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    // posix_spawnp returns its error number instead of setting errno.
    if (spawned != 0) {
        ::close(fds[1]);
        error = std::string("cannot start ffmpeg (") + std::strerror(spawned) +
                "); install Debian's ffmpeg package (as root: apt-get install ffmpeg)";
        return nullptr;
    }
    return std::unique_ptr<VideoWriter>(new VideoWriter(child, fds[1], path, width, height));
#endif
}

std::string VideoWriter::WriteFrame(const ContentRect& rect, int drawableHeight) {
    if (pipe_ < 0) return "the video is closed";
    // A larger area is accepted and cropped to its top left part, since the video's size is fixed
    // once ffmpeg has started.
    if (rect.width < width_ || rect.height < height_) return "the frame shrank during the video";
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Converts the top-based y to GL's bottom-based one: drawable height 1000, y 20 and video
    // height 960 give 20.
    glReadPixels(rect.x, drawableHeight - rect.y - height_, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    if (glGetError() != GL_NO_ERROR) return "cannot read back the frame for the video";
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    std::size_t sent = 0;
    // A frame is usually larger than the pipe, so write() may take only part of it and blocks
    // while the pipe is full; the game then waits for ffmpeg. An interrupted call is simply
    // repeated.
    while (sent < pixels_.size()) {
        const ssize_t n = ::write(pipe_, pixels_.data() + sent, pixels_.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return "ffmpeg stopped taking frames (" + std::string(std::strerror(errno)) + ")";
        sent += static_cast<std::size_t>(n);
    }
    ++frames_;
    return {};
}

std::string VideoWriter::Finish() {
    // Closing comes before waiting: ffmpeg finishes the file only at the end of its input, so the
    // other order would leave both waiting for ever.
    if (pipe_ >= 0) {
        ::close(pipe_);
        pipe_ = -1;
    }
    // A second call ends here with an empty text, even if the first one reported a failure.
    if (child_ <= 0) return {};
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(child_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // Cleared before the result is judged, so that no path waits again for a pid that has been
    // reaped.
    child_ = -1;
    if (waited < 0) return "cannot wait for ffmpeg";
    // A child ended by a signal counts as failed too, as it has no exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "ffmpeg failed to write the video " + path_ + " (see its message above)";
    return {};
}

}  // namespace sinkhole
