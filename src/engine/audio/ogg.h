// Reads what the engine needs to know of an Ogg Vorbis file from its page headers, decoding nothing.
#pragma once

#include <optional>
#include <string_view>

namespace gridhold {

// The length in seconds, or nothing when `file` is not Ogg Vorbis or has been cut short.
std::optional<double> OggLength(std::string_view file);

}  // namespace gridhold
