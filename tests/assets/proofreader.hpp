#pragma once

#include <set>

#include "platform/render/typesetter.hpp"
#include "support/player.hpp"

namespace dv {

/// Looks at the texts on a player's screen as the real fonts set them, and fails the test for each that lacks
/// a glyph, is shrunk too far, leaves the screen, crosses the edge of a panel or button, or runs into
/// another.
class Proofreader {
public:
    explicit Proofreader(const Player& player) : player_(player) {}

    void read();
    bool hasRead(const std::string& text) const { return read_.contains(text); }

private:
    /// What a text's glyphs cover on the canvas.
    Area inkOf(const platform::Node& text);

    const Player& player_;
    platform::render::Typesetter typesetter_;
    std::set<std::string> read_;
};

}  // namespace dv
