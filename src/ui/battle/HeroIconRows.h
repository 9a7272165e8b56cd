// Where a deck button draws its hero: the per-hero scale and offset from the button's point of the hero's
// figure, which stands on that point plus the offset. The package's figures are drawn to show in these cards.
#pragma once

namespace hero_icon {

struct XHeroIconRow {
    int iFirst, iLast;
    float fScale, fX, fY;
};
// Heroes not listed use (0.6, 0, 80).
inline constexpr XHeroIconRow c_XHeroIcons[] = {
    {1, 1, 0.6f, 0, 85},      {12, 12, 0.6f, 0, 85},    {3, 3, 0.54f, 0, 85},     {4, 4, 0.6f, 5, 75},
    {6, 6, 0.6f, -5, 90},     {9, 10, 0.6f, -5, 90},    {11, 11, 0.6f, -5, 105},  {13, 13, 0.6f, -10, 70},
    {14, 14, 0.6f, 0, 75},    {15, 15, 0.6f, 0, 95},    {16, 17, 0.6f, -5, 80},   {18, 18, 0.6f, -5, 82},
    {19, 19, 0.54f, 0, 80},   {20, 20, 0.462f, 0, 90},  {21, 21, 0.36f, -10, 60}, {22, 22, 0.6f, -6, 82},
    {23, 23, 0.6f, 0, 65},    {49, 49, 0.45f, -10, 80}, {51, 51, 0.6f, 0, 90},    {60, 60, 0.6f, 0, 90},
    {52, 52, 0.48f, -15, 80}, {56, 56, 0.51f, -5, 80},
};
inline constexpr XHeroIconRow c_XHeroIconDefault = {0, 0, 0.6f, 0, 80};

// The row of hero 1..62 (heroes past 60 take the default).
constexpr const XHeroIconRow& HeroIconRow(int hero) {
    if (hero > 60) return c_XHeroIconDefault;
    for (const XHeroIconRow& r : c_XHeroIcons)
        if (hero >= r.iFirst && hero <= r.iLast) return r;
    return c_XHeroIconDefault;
}

// The family icon box of a deck button, from its point: 85 x 83 from (-42.5, -51).
inline constexpr float c_fCardLeft = -42.5f, c_fCardTop = -51, c_fCardWidth = 85, c_fCardHeight = 83;

} // namespace hero_icon
