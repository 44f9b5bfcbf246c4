/*
 * Saves pictures of cards as PNG files, hands them to the system's share sheet and deletes them,
 * while keeping the game's list of postcards in step. A new card is written to disk first, then
 * listed, then shared, so the list gains a name only after its file was saved. Sharing from the
 * album skips the writing but checks the name, since that comes from the stored list.
 */
#include "lib/postcard.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "lib/game.hpp"
#include "platform/files.hpp"

namespace dv {
namespace {

// The parts are not padded with zeros: 5 March 2024 at 9:07:02 gives
// `postcard_2024-3-5_9.7.2.png`. Prefix, suffix and separators must keep passing
// `isPostcardFileName`, or the album could neither share nor delete the file.
std::string fileNameAt(const platform::LocalTime& time) {
    return fmt::format("postcard_{}-{}-{}_{}.{}.{}.png", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

}  // namespace

bool isPostcardFileName(std::string_view name) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '_' || letter == '-' || letter == '.';
    };
    return name.starts_with("postcard_") && name.ends_with(".png") && std::ranges::all_of(name, isPlain);
}

bool Postcard::shareNew(const Handle& card) {
    const platform::System& system = game_.runtime.system;
    const std::string fileName = fileNameAt(system.localTime());
    // Sharing is checked first, so that no file is written where there is no way to share it.
    if (!canShare() || !game_.runtime.graphics.savePng(*card.node(), system.pathOf(fileName))) {
        reportNotAbleToShare();
        return false;
    }
    std::erase(game_.postcards, fileName);  // A clock that was set back can repeat a name.
    game_.postcards.push_back(fileName);
    game_.core.savePostcards();
    openShareSheet(fileName);
    return true;
}

void Postcard::tapBtnShare(const std::string& fileName) {
    // Further taps are ignored until the pause has run out, so a double tap does not open two
    // sheets.
    if (albumSharePause_.running()) return;
    albumSharePause_ = game_.runtime.scope.wait(PostcardCreator::pauseBetweenShares);
    game_.analytics.logEvent("Postcard Manage", "Shared");
    game_.core.playClick();
    if (canShare() && isPostcardFileName(fileName)) {
        openShareSheet(fileName);
    } else {
        reportNotAbleToShare();
    }
}

// The name is a copy, because callers pass entries of the very list that this shortens.
void Postcard::deletePostcard(std::string fileName) {
    // The entry leaves the list even if its name is refused below; only the file is then left
    // alone.
    if (!game_.postcards.empty()) {
        std::erase(game_.postcards, fileName);
        game_.core.savePostcards();
    }
    if (!isPostcardFileName(fileName)) return;

    platform::System& system = game_.runtime.system;
    const std::error_code error = platform::removeFile(system.pathOf(fileName));
    system.print(error ? "File does not exist " + error.message() : "File removed");
}

bool Postcard::canShare() const {
    const bool mac = game_.config.publishForAppStore == Store::apple && game_.config.publishOnDesktop;
    return !mac && game_.runtime.dialogs.canShare();
}

void Postcard::openShareSheet(const std::string& fileName) {
    platform::Runtime& runtime = game_.runtime;
    // The name is captured by value because the caller's string may be gone when this runs, 100 ms
    // later.
    runtime.scope.after(
        100ms, [&runtime, fileName] { runtime.dialogs.showShareSheet(runtime.system.pathOf(fileName)); });
}

void Postcard::reportNotAbleToShare() {
    Core& core = game_.core;
    game_.analytics.logEvent("Postcard Error", "Not able to find Activity or Social app to share");
    game_.runtime.dialogs.showAlert({.title = core.getLangText(Text::postcardAlertNotAbleToShareHeading),
                                     .message = core.getLangText(Text::postcardAlertNotAbleToShareText),
                                     .buttons = {core.getLangText(Text::btnOkay)}});
}

}  // namespace dv
