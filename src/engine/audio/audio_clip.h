// A sound from the resources. It stays compressed: only an output decodes it, so the headless host never does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gridhold {

struct AudioClip {
    // `name` is a path below resources/ without ".ogg". A missing or damaged file is logged and gives null.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    std::string name;
    double length = 0;  // seconds
    std::string file;
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace gridhold
