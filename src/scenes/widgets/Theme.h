#pragma once

#include "engine/ui/Label.h"

namespace glimmora::theme {

inline constexpr Color Ink = Color::Hex(0x2b1b3d);
inline constexpr Color Night = Color::Hex(0x150f38);
inline constexpr Color PanelDeep = Color::Hex(0x241746);
inline constexpr Color Panel = Color::Hex(0x33245e);
inline constexpr Color Accent = Color::Hex(0x7a5bd6);
inline constexpr Color Highlight = Color::Hex(0xfff6c9);
inline constexpr Color Muted = Color::Hex(0xc9bdf0);
inline constexpr Color Gold = Color::Hex(0xffe45c);
inline constexpr Color Amber = Color::Hex(0xffab2e);
inline constexpr Color Mint = Color::Hex(0x7ee787);
inline constexpr Color Sky = Color::Hex(0x7fd0ff);
inline constexpr Color Alarm = Color::Hex(0xff4d6d);

inline constexpr const char* Font = "jua";
// Every localised label has one of these looks.
inline constexpr ui::TextMaterial Plain{};
inline constexpr ui::TextMaterial Outlined{0.09f, Ink};
inline constexpr ui::TextMaterial Glowing{0.14f, Color::White};

// Font sizes in canvas units; nothing is set smaller than the first.
inline constexpr float SmallText = 44, BodyText = 56, ButtonText = 68, TitleText = 84;

}  // namespace glimmora::theme
