/*
 * Walks the file page by page, each TakePage shortening the view by one page. The first page must
 * open with the Vorbis header, which gives the sample rate; the page flagged as last gives the
 * total sample count. Their quotient is the length.
 */
#include "engine/audio/ogg.h"

#include <cstdint>

namespace gridhold {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSamplesSoFarAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentSizesAt = 27;
constexpr int kLastPageFlag = 4;

constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kRateAt = 12;

struct Page {
    bool isLast;
    std::int64_t samplesSoFar;
    std::string_view body;
};

template <typename Number>
Number ReadLittleEndian(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i) {
        // Each byte goes through an unsigned type, since a char of 0x80 or more could otherwise
        // spread its sign over the higher bits. The bytes 44 AC 00 00 give 0xAC44, or 44100.
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    }
    return static_cast<Number>(value);
}

// Takes one whole page off the front of `rest`.
std::optional<Page> TakePage(std::string_view& rest) {
    if (rest.size() < kSegmentSizesAt || !rest.starts_with(kPageMark)) return std::nullopt;
    const std::size_t segments = ReadLittleEndian<std::uint8_t>(rest, kSegmentCountAt);
    const std::size_t bodyAt = kSegmentSizesAt + segments;
    std::size_t bodySize = 0;
    // The body is as long as its segment sizes added up: 255, 255 and 10 make 520 bytes, starting
    // at 27 + 3 = 30.
    for (const char size : rest.substr(kSegmentSizesAt, segments)) bodySize += static_cast<std::uint8_t>(size);
    // Also catches a size table that is itself cut off.
    if (rest.size() < bodyAt + bodySize) return std::nullopt;

    const Page page{(rest[kFlagsAt] & kLastPageFlag) != 0, ReadLittleEndian<std::int64_t>(rest, kSamplesSoFarAt),
                    rest.substr(bodyAt, bodySize)};
    rest.remove_prefix(bodyAt + bodySize);
    return page;
}

}  // namespace

std::optional<double> OggLength(std::string_view file) {
    std::optional<Page> page = TakePage(file);
    if (!page || !page->body.starts_with(kVorbisMark) || page->body.size() < kRateAt + sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    const auto rate = ReadLittleEndian<std::uint32_t>(page->body, kRateAt);
    while (page && !page->isLast) page = TakePage(file);
    // No page here means that the file ran out before its last page.
    if (!page || page->samplesSoFar <= 0 || rate == 0) return std::nullopt;
    return static_cast<double>(page->samplesSoFar) / rate;
}

}  // namespace gridhold
