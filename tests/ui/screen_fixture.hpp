#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "support/player.hpp"

namespace dv {

/// As much of a PNG file as the headless back end reads.
inline std::string pngOfSize(int width, int height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const int side : {width, height})
        bytes += {0, 0, static_cast<char>(side / 256), static_cast<char>(side % 256)};
    return bytes;
}

/// A player who finds the controls of the menus by what they say or show.
class ScreenFixture : public testing::Test, public Player {
protected:
    Settings& settings() const { return game().settings; }
    platform::Json savedSetting(std::string_view key) const { return savedFile("table_settings.json")[key]; }
    bool hasFile(const std::string& name) const { return std::filesystem::exists(documents() + '/' + name); }

    Handle find(Text key) const {
        const Handle plain = platform().findText(game().core.getLangText(key));
        return plain ? plain : platform().findText(game().core.getLangTextUpper(key));
    }
    bool shows(Text key) const { return static_cast<bool>(find(key)); }
    bool shows(std::string_view text) const { return static_cast<bool>(platform().findText(text)); }

    void press(const Handle& object) const {
        if (!object) throw std::runtime_error("No such control is shown");
        tap(object.bounds().center);
    }
    void press(Text label) const { press(find(label)); }
    void pressText(std::string_view text) const { press(platform().findText(text)); }
    void pressImage(std::string_view path) const { press(platform().findImage(path)); }

    /// Goes to a screen from wherever the player is.
    void open(SceneId screen, SceneParams params = {}) const {
        game().core.cutToScene(screen, params);
        settle();
    }
};

}  // namespace dv
