// VideoWriter.h: frames read back from GL and piped, raw, into Debian's ffmpeg, which writes a WebM.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Letterbox.h"

namespace sinkhole {

class VideoWriter {
public:
    // Starts ffmpeg (found on PATH; started directly with its arguments as a list, no shell) writing VP9
    // at `path`, `width` x `height` at `fps` frames a second. Null with `error` set when it cannot.
    static std::unique_ptr<VideoWriter> Open(const std::string& path, int width, int height, int fps,
                                             std::string& error);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Reads the content area of the current frame (rows from the bottom, as GL keeps them; ffmpeg turns
    // them over) and sends it. Returns an error text, or empty.
    std::string WriteFrame(const ContentRect& rect, int drawableHeight);
    // Closes the pipe and waits for ffmpeg; an error text when it failed, else empty.
    std::string Finish();
    int Frames() const { return frames_; }

private:
    VideoWriter(pid_t child, int pipe, std::string path, int width, int height);

    pid_t child_;
    int pipe_;
    std::string path_;
    int width_;
    int height_;
    int frames_ = 0;
    std::vector<unsigned char> pixels_;  // one frame, reused
};

// The ffmpeg command line for a video at `path` (exposed for tests: the path is one argument, behind
// the file: protocol, whatever it holds).
std::vector<std::string> FfmpegArguments(const std::string& path, int width, int height, int fps);

}  // namespace sinkhole
