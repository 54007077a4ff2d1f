/*
 * Reads the whole compressed file and takes its playing time from the page headers, so that a clip
 * knows its length before anything decodes it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace gridhold {

SharedClip AudioClip::Load(std::string_view name) {
    const std::string path = fmt::format("{}.ogg", name);
    Result<std::string> file = Resources::Read(path);
    if (!file) {
        Log::Error("{}", file.Error().message);
        return nullptr;
    }
    const std::optional<double> length = OggLength(*file);
    if (!length) {
        Log::Error("{}: not a complete Ogg Vorbis file", path);
        return nullptr;
    }
    // The bytes move into the clip last, after OggLength has read them.
    return std::make_shared<AudioClip>(AudioClip{std::string(name), *length, std::move(*file)});
}

}  // namespace gridhold
