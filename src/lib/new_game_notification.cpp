/*
 * Fetches a notice about another game, keeps it and its icon on disk, and builds a badge from what
 * is kept. The two halves meet only in the stored files: the request leads through receive() to
 * downloadIcon(), while loadNewGameNotification() reads the disk and does not wait for the server.
 * animateIn() is for use after loadNewGameNotification() has returned true, since the badge and
 * the spinner do not exist before.
 */
#include "lib/new_game_notification.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "lib/game.hpp"
#include "lib/notice.hpp"
#include "platform/files.hpp"
#include "platform/picture_index.hpp"

namespace dv {
namespace {

using platform::HttpResponse;

constexpr std::string_view storedCopy = "new_game_notification.json";

// The launch screen waits for the icon, so a server that stalls must be given up on soon.
constexpr platform::HttpLimits requestLimits{.time = 4s, .bytes = std::size_t{64} * 1024};
constexpr platform::HttpLimits iconLimits{.time = 4s, .bytes = std::size_t{2} * 1024 * 1024};
/// In pixels. A larger icon would reach over the menu and take its touches.
constexpr double largestIconSide = 512;

// Each round adds 10 degrees in 2 seconds, so a full turn takes 72 seconds. The loop ends when the
// handle turns empty. The handle is taken by value because a coroutine keeps its own copy of such
// a parameter while it is suspended.
Script turnSlowly(Handle spinner) {
    while (spinner) co_await spinner.to({.rotation = spinner.rotation() + 10}, 2000ms);
}

}  // namespace

void NewGameNotification::getServerVariableAndImage() {
    platform::Runtime& runtime = game_.runtime;
    // The time in the query keeps caches from answering.
    const std::string url = fmt::format("{}/new-game-notification.json?t={}",
                                        game_.config.addresses.noticeEndpoint, runtime.system.wallClock());
    runtime.http.get(runtime.scope, url, requestLimits,
                     [this](const HttpResponse& response) { receive(response); });
}

void NewGameNotification::receive(const HttpResponse& response) {
    platform::System& system = game_.runtime.system;
    // A failed request or unreadable data leaves the stored copy as it was, so an earlier notice
    // can still be shown.
    if (!response.ok || response.body.empty()) {
        return system.print("Error fetching variable and/or URL:\t" + response.error);
    }
    const auto document = platform::Json::parse(response.body);
    if (!document) return system.print("No data decoded from json.\n\n" + response.body);

    const auto notice = Notice::read(*document);
    if (!notice) {
        system.print("Variable indicates no image should be shown.");
        markStoredCopy(false);
    } else if (platform::fileExists(iconPathOf(*notice))) {
        system.print("Image already exists.");
        markStoredCopy(true);
    } else {
        // Saved before the icon has arrived. If the download fails, the notice is there without
        // its picture, and hasUsableIcon() holds the badge back.
        game_.core.saveTable(*document, storedCopy);
        downloadIcon(*notice);
    }
}

void NewGameNotification::markStoredCopy(bool available) {
    auto stored = game_.core.loadTable(storedCopy);
    // Goes on only if the stored flag is the opposite of the wanted one. Asked for false, it
    // rewrites a stored true, but a stored false returns without a write. Where there is no stored
    // copy, none is made.
    if (!stored || (*stored)["newGameAvailable"].boolean() != !available) return;
    stored->set("newGameAvailable", available);
    game_.core.saveTable(*stored, storedCopy);
}

void NewGameNotification::downloadIcon(const Notice& notice) {
    platform::Runtime& runtime = game_.runtime;
    downloading_ = true;
    runtime.system.print("image downloading: " + notice.imageURL);
    // This runs after downloadIcon() has returned; system refers to the runtime's object, not to a
    // local one. The flag is cleared before the signal, so listeners find the download finished.
    // The signal is sent after a failure too, so that nobody waits for an icon that will not come.
    const auto done = [this, &system = runtime.system](const HttpResponse& response) {
        system.print(response.ok ? "Image download complete."
                                 : "Error downloading image:\t" + response.error);
        downloading_ = false;
        newGameImageDownloaded.emit();
    };
    runtime.http.download(runtime.scope, notice.imageURL, iconPathOf(notice), iconLimits, done);
}

std::string NewGameNotification::iconPathOf(const Notice& notice) const {
    return game_.runtime.system.pathOf(notice.imageFileName);
}

bool NewGameNotification::hasUsableIcon(const Notice& notice) const {
    // The size is read from the file's header: decoding a huge picture only to refuse it would cost
    // the menu a long pause and much memory on every visit.
    const std::string path = iconPathOf(notice);
    const auto header = platform::readPictureHeader(platform::readFile(path).value_or(""));
    // The longer side decides: 512 by 300 passes, 300 by 513 does not. A file that is missing or
    // has no readable header is refused as well.
    if (!header || std::max(header->width, header->height) > largestIconSide) return false;
    return game_.runtime.graphics.canLoad(path);
}

bool NewGameNotification::loadNewGameNotification(const Handle& parent, Point at, double rotation) {
    const auto notice = Notice::read(game_.core.loadTable(storedCopy).value_or(platform::Json()));
    if (!notice) {
        game_.runtime.system.print("No new game notification data found or newGameAvailable == false.");
        return false;
    }
    // A notice about this very game is not shown. That test comes first, as it spares reading the
    // icon file.
    if (notice->gameTitle == appTitle || !hasUsableIcon(*notice)) return false;

    // The badge stays hidden until animateIn() brings its alpha to 1.
    badge_ = parent.group(at).setRotation(rotation).hide();
    fillBadge(*notice);
    return true;
}

void NewGameNotification::fillBadge(const Notice& notice) {
    badge_.image("images/objects_core/gradient_circle_200.png").setScale(1.3);
    spinner_ = badge_.image("images/objects_core/spinner_2.png").setAlpha(0.5).setScale(0.32);
    badge_.roundedRect({0, 0, 104, 104}, 23);
    // The notice is captured by value: the parameter is a reference to the caller's local, which
    // is gone by the time of a press.
    badge_.image(iconPathOf(notice)).setScale(0.5).onPress([this, notice] {
        game_.urls.openProductPage(notice.storeIds());
    });

    const auto lettering = [this](double size, double width) {
        return TextStyle{.font = game_.fontNameGeorgiaBold,
                         .size = size,
                         .width = width,
                         .emboss = platform::Emboss{Color::grey(0.2), Color::grey(0.2)}};
    };
    badge_.text(game_.core.getLangText(Text::newGame), {0, -72}, lettering(28, 300));
    // Anchored at its top edge, a long title grows downwards and stays clear of the icon's panel,
    // which ends at 52.
    badge_.text(notice.gameTitle, {0, 56}, lettering(20, 250)).setAnchor(0.5, 0);
}

void NewGameNotification::animateIn() const {
    badge_.setScale(0.1).to({.scale = 1, .alpha = 1}, 1500ms, Ease::outBack);
    // The spinner turns on by itself from here; nothing waits for it.
    turnSlowly(spinner_);
}

}  // namespace dv
