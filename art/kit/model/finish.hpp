/*
 * Describes what pieces are made of as plain constant data, which the shading turns into colour. A
 * tone is worked out from the lean of the surface, shifted by the grain's texture, and looked up
 * in the finish's ramp; a highlight is then added according to its gloss. Small builders fill in
 * the settings that a family shares, and the named constants are made with them or written out in
 * full.
 */
#pragma once

#include "paint/colour.hpp"

namespace art::model {

// The grain selects both the texture and the rule for light and shade. Metal and glass have
// shading rules of their own; the others share one and differ in texture.
enum class Grain { matte, metal, glass, wood, twist, coursed, leafy };

/// What a piece of a figurine is made of.
struct Finish {
    // Stops run from deepest shade to brightest light, so reversing them would turn the shading
    // inside out.
    Ramp tones;
    Grain grain = Grain::matte;
    // Strength of the highlight; at 0 there is none.
    double gloss = 0;
    // Multiplies the texture before it shifts the tone: a noise level of 0.7 moves it by (0.7 -
    // 0.5) * 0.2 = 0.04. Twist does not use it.
    double mottle = 0.2;

    constexpr Colour light() const { return tones(0.85); }
};

namespace finish {

constexpr Finish metal(Ramp tones, double mottle = 0.2) {
    return {tones, Grain::metal, 0.7, mottle};
}
constexpr Finish glass(Ramp tones) {
    return {tones, Grain::glass, 1, 0.12};
}
constexpr Finish matte(uint32_t body, double mottle = 0.2) {
    return {Ramp::around(rgb(body)), Grain::matte, 0, mottle};
}
// Keeps the matte shading rule and gets its shine from gloss alone, so it does not take on the
// strong contrasts of metal.
constexpr Finish glazed(uint32_t body) {
    return {Ramp::around(rgb(body)), Grain::matte, 0.55, 0.15};
}

inline constexpr Finish gold = metal({0x401c04, 0x9a5c10, 0xe0a428, 0xfcdc6c, 0xfffad8}, 0.1);
inline constexpr Finish brass = metal({0x2c1808, 0x74501c, 0xb88c38, 0xe6c46c, 0xfff2c0});
inline constexpr Finish bronze = metal({0x1c1408, 0x54381c, 0x906230, 0xc8964c, 0xf4d898}, 0.3);
inline constexpr Finish copper = metal({0x280c08, 0x6c2c14, 0xb45c2c, 0xe89858, 0xffe0b8});
inline constexpr Finish iron = metal({0x0a0a10, 0x282a32, 0x50545e, 0x8a8e96, 0xd0d0cc}, 0.35);
inline constexpr Finish steel = finish::metal(tones::steel, 0.25);
inline constexpr Finish pewter = metal({0x202430, 0x545c70, 0x949cb0, 0xc8ceda, 0xf4f6fa}, 0.15);
// Uses matte grain, not metal, so it loses the reflections, while the high mottle makes it
// blotchy.
inline constexpr Finish rust{{0x1c0c08, 0x4c2414, 0x8c4420, 0xbc6c30, 0xdca060}, Grain::matte, 0.05, 0.9};

inline constexpr Finish oak{{0x201008, 0x542c14, 0x8c5628, 0xbc8444, 0xe8c080}, Grain::wood, 0.15, 0.35};
inline constexpr Finish paleWood{{0x381c0c, 0x7c4c24, 0xbc8848, 0xe0b470, 0xf8e0a8}, Grain::wood, 0.15, 0.3};
inline constexpr Finish darkWood{{0x100804, 0x2c180c, 0x4c2c18, 0x744828, 0xa87448}, Grain::wood, 0.15, 0.3};
// Takes the shared oak ramp, not the one written out in `oak` above, so changing either leaves the
// other alone.
inline constexpr Finish bark{tones::oak, Grain::wood, 0, 0.8};
inline constexpr Finish root{{0x382010, 0x7c5430, 0xbc9060, 0xe0c090, 0xf8e8c0}, Grain::matte, 0, 0.4};
inline constexpr Finish rope{tones::straw, Grain::twist};
inline constexpr Finish hose{tones::iron, Grain::twist, 0.2};
// Borrows the wood grain for its long streaks, which suggest a weave.
inline constexpr Finish sacking{{0x201408, 0x584028, 0x988058, 0xc4b084, 0xe8dcb4}, Grain::wood, 0, 0.5};
inline constexpr Finish leather{{0x1c0c06, 0x502610, 0x8a4a20, 0xb87438, 0xe0a868}, Grain::matte, 0.12, 0.35};
inline constexpr Finish redLeather{
    {0x180608, 0x481014, 0x7c2420, 0xa84430, 0xd88860}, Grain::matte, 0.15, 0.35};
inline constexpr Finish crimson{tones::crimson};
inline constexpr Finish parchment{{0x54381c, 0xac8850, 0xe4cc94, 0xf6e8bc, 0xfffae0}, Grain::matte, 0, 0.25};
inline constexpr Finish ivory{{0x6c5838, 0xc8b890, 0xf0e4c4, 0xfcf6e0, 0xffffff}, Grain::matte, 0.2, 0.12};
inline constexpr Finish chalk{{0x585c70, 0xb0b0b8, 0xe8e6de, 0xfcfaf2, 0xffffff}, Grain::matte, 0, 0.25};
// The last two stops are equal, so the brightest tones merge into plain white.
inline constexpr Finish petal{{0x6c74a8, 0xc0c8e4, 0xf4f4fa, 0xffffff, 0xffffff}, Grain::matte, 0, 0.05};
inline constexpr Finish charcoal{{0x020204, 0x0e0e12, 0x222228, 0x484a54, 0x888c9c}, Grain::wood, 0.2, 0.4};
inline constexpr Finish flint{{0x0c1018, 0x283040, 0x505c70, 0x8894a8, 0xd0d8e4}, Grain::matte, 0.4, 0.3};
inline constexpr Finish leaf{{0x0c200c, 0x1e4c1c, 0x44842c, 0x84b844, 0xd0e888}, Grain::matte, 0.1};
inline constexpr Finish sage = matte(0x74a060), lavender = matte(0x9868d8), dust = matte(0x9c80a8, 0.5);
inline constexpr Finish slate = matte(0x46506a, 0.35), greenStone = matte(0x7c8c78, 0.4);
inline constexpr Finish redPaint = glazed(0xc02824), turquoise = glazed(0x24b0b0),
                        midnight = glazed(0x1c2858);

inline constexpr Finish ruby = glass({0x280008, 0x780818, 0xd01c2c, 0xff6050, 0xffd0b0});
inline constexpr Finish amber = glass({0x502000, 0xb06408, 0xf0b018, 0xffe050, 0xfffcd0});
inline constexpr Finish emerald = glass({0x001c10, 0x085428, 0x18a040, 0x68e868, 0xe0ffc8});
inline constexpr Finish sapphire = glass({0x040c38, 0x0c308c, 0x2068e0, 0x58b8ff, 0xd8f8ff});
inline constexpr Finish amethyst = glass({0x180430, 0x48147c, 0x8838d0, 0xc880ff, 0xfce0ff});
inline constexpr Finish ice = glass({0x284868, 0x68a0c0, 0xb0dcec, 0xe0f8fc, 0xffffff});
inline constexpr Finish deepWater = glass({0x020810, 0x082030, 0x144858, 0x388c98, 0xb0f0e8});
// Even the darkest stop is a fairly bright green, so the shaded side still seems to shine. It
// lights nothing around it; a glow has to be painted separately.
inline constexpr Finish luminous{{0x18a090, 0x48e0c0, 0x98ffe0, 0xe0fff4, 0xffffff}, Grain::matte, 0, 0.5};

}  // namespace finish
}  // namespace art::model
