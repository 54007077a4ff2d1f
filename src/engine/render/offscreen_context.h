// An OpenGL ES 3 context with no window and no display, for tools and tests. It is current while it lives.
#pragma once

#include <string>

namespace gridhold {

class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Why there is no context; empty when there is one.
    const std::string& Problem() const { return problem_; }

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string problem_;
};

}  // namespace gridhold
