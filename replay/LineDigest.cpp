#include "LineDigest.h"

#include <cstring>

namespace {
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) {
    lane = (lane ^ word) * kMultiplier;
    return lane ^ (lane >> 29);
}
}  // namespace

// Four lanes side by side, so that a long line costs a fraction of a nanosecond a byte.
std::uint64_t LineDigest(std::string_view text) {
    std::uint64_t lanes[4] = {1, 2, 3, 4};
    std::size_t at = 0;
    for (; at + 32 <= text.size(); at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        for (int i = 0; i < 4; ++i) lanes[i] = Mix(lanes[i], words[i]);
    }
    std::uint64_t digest = text.size();
    for (const std::uint64_t lane : lanes) digest = Mix(digest, lane);
    for (; at < text.size(); ++at) digest = Mix(digest, static_cast<unsigned char>(text[at]));
    return digest;
}
