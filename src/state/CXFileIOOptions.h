// The options record: a row of 64-bit values ("xfileio_options").
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Mirrored byte for byte by its file, so the order of the members is the format; values the
// constructor leaves alone start at zero.
class CXFileIOOptions {
public:
    CXFileIOOptions();

    int64_t fMusicVolume{};
    int64_t fSoundVolume{};
    int64_t bVibrateOff{};
    int64_t iValue24[3]{};
    int64_t bReviewOpened{}; // set by the own-save restore
    int64_t bVIP{};
    int64_t fBuyGold{};
    int64_t bTutorial{};
    int64_t fBuyGems{};
    // Fills the record to 512 bytes: 88 before it plus 53 * 8 = 424. A new named value has to take
    // its room from here.
    int64_t iValue88[53]{};
};

static_assert(sizeof(CXFileIOOptions) == 512);
static_assert(offsetof(CXFileIOOptions, fSoundVolume) == 8 && offsetof(CXFileIOOptions, bVibrateOff) == 16);
static_assert(offsetof(CXFileIOOptions, bReviewOpened) == 48 && offsetof(CXFileIOOptions, bVIP) == 56);
static_assert(offsetof(CXFileIOOptions, fBuyGold) == 64 && offsetof(CXFileIOOptions, bTutorial) == 72);
static_assert(offsetof(CXFileIOOptions, fBuyGems) == 80);
static_assert(std::has_unique_object_representations_v<CXFileIOOptions>);
