/*
 * Checks that a picture's size is read from its first bytes before the picture is decoded. The
 * test writes headers without any image data, lets the game load its notification from them, and
 * compares both the result and the list of decoded files with what the size allows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "lib/game.hpp"
#include "platform/headless/headless.hpp"

namespace dv {
namespace {

/// Stands in for the window's renderer, and notes every file that it is asked to decode.
class DecodeNotingGraphics : public platform::SketchGraphics {
public:
    using SketchGraphics::SketchGraphics;

    // Notes the path first and then answers as the base class does, so the game behaves as usual.
    bool canLoad(std::string_view path) override {
        decoded.emplace_back(path);
        return SketchGraphics::canLoad(path);
    }

    std::vector<std::string> decoded;
};

std::string bigEndian(int number, int bytes) {
    std::string text;
    // Highest byte first: 300 in two bytes gives 01 2C.
    for (int byte = bytes - 1; byte >= 0; --byte) text += static_cast<char>(number >> (8 * byte) & 0xFF);
    return text;
}

/// The beginnings of picture files, as far as their sizes.
std::string pngHeader(int width, int height) {
    // The length is given because the literal contains zero bytes, which would otherwise end it.
    // The 16 bytes are the signature (8), the chunk length (4) and the chunk name (4); the size
    // follows directly.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + bigEndian(width, 4) + bigEndian(height, 4);
}

std::string jpegHeader(int width, int height) {
    // A segment's length counts its own two bytes, so 16 leaves 14 to fill. A reader must skip
    // this segment to reach the frame header, where the height comes before the width.
    return std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(16, 2) + std::string(14, '\0') +  // an APP0 segment
           std::string("\xFF\xC0", 2) + bigEndian(17, 2) + '\x08' + bigEndian(height, 2) +
           bigEndian(width, 2);
}

// Only an icon whose header shows it small enough is decoded, so a huge one costs the menu nothing.
TEST(NewGameBadge, DecodesOnlyAnIconThatIsSmallEnough) {
    // The limit is 512 on either side: 512 by 300 passes, 513 by 100 does not.
    const std::pair<std::string, bool> icons[] = {
        {pngHeader(200, 200), true},    {pngHeader(512, 300), true},  {jpegHeader(300, 512), true},
        {pngHeader(8192, 4096), false}, {pngHeader(513, 100), false}, {jpegHeader(100, 600), false},
        {"no picture", false},
    };
    for (const auto& [icon, usable] : icons) {
        SCOPED_TRACE(testing::Message() << icon.size() << " bytes, usable " << usable);
        platform::TemporaryFolder documents;
        platform::Headless app({.documents = documents.path(), .assets = DV_SOURCE_DIR "/assets"});
        // The runtime is put together by hand so that pictures go through this object. It borrows
        // from the app, which is declared first and so is destroyed last.
        DecodeNotingGraphics graphics(app.pictures());
        platform::Runtime runtime(
            {graphics, app.mixer(), app.system(), app.http(), platform::Chores::Where::atOnce}, {1024, 768},
            1);
        Game game(runtime,
                  {.publishForAppStore = Store::google, .publishOnDesktop = false, .appSkipIntro = false});

        game.core.saveTable(*platform::Json::parse(R"({"newGameAvailable": true, "imageFileName": "icon.png",
            "imageURL": "https://pictures.example/icon", "gameTitle": "Ember Canyon", "androidAppID": "a.b"})"),
                            "new_game_notification.json");
        std::ofstream(documents.path() + "/icon.png", std::ios::binary) << icon;

        EXPECT_EQ(game.newGameNotification.loadNewGameNotification(runtime.display.root(), {500, 400}, 5),
                  usable);
        EXPECT_EQ(graphics.decoded.size(), usable ? 1 : 0);
    }
}

}  // namespace
}  // namespace dv
