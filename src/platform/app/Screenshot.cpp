// Screenshot.cpp: glReadPixels of the content area, flipped to top-down rows, written with stb.
#include "platform/app/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace sinkhole {

// Captures the content area in three passes: GL pixels into one buffer, rows turned over into a
// second, then a PNG built in memory and written in one go. It needs the GL context current and
// the wanted frame still in the framebuffer being read. Each failure returns its text at once, and
// the file is opened only after encoding has succeeded, so a failure before that leaves an
// existing file untouched.
std::string WriteFramebufferPng(const std::string& path, const ContentRect& rect, int windowHeight) {
    if (rect.width <= 0 || rect.height <= 0) return "nothing to capture: the content area is empty";
    const size_t stride = static_cast<size_t>(rect.width) * 4;
    std::vector<unsigned char> pixels(stride * static_cast<size_t>(rect.height));
    // Rows must be packed without padding to fit the buffer: under an alignment of 8, an odd width
    // would add 4 bytes to a row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts y from the bottom: in a window 1000 high, a rectangle at y 100 and 600 high starts
    // at 300.
    glReadPixels(rect.x, windowHeight - rect.y - rect.height, rect.width, rect.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return "cannot read back the frame";
    std::vector<unsigned char> flipped(pixels.size());
    for (int row = 0; row < rect.height; ++row) {
        const unsigned char* src = pixels.data() + static_cast<size_t>(rect.height - 1 - row) * stride;
        std::copy(src, src + stride, flipped.data() + static_cast<size_t>(row) * stride);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the window is opaque
    // Encoded in memory and written here, so that a full disk is noticed (stb does not check its writes).
    std::string png;
    // stb may deliver the PNG in several pieces, so each is added to the end.
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, rect.width, rect.height, 4, flipped.data(),
                                static_cast<int>(stride)))
        return "cannot encode the frame for " + path;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Kept because fclose may overwrite errno before the message is made.
    const int savedErrno = errno;
    if (std::fclose(file) != 0 || !written) {
        return "cannot write " + path + ": " + std::strerror(written ? errno : savedErrno);
    }
    return {};
}

}  // namespace sinkhole
