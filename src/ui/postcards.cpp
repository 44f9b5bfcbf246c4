/*
 * Shows the saved postcards as a scrolling column in which they can be shared or deleted. Album
 * lays out a row for a postcard whose file exists and strikes off the record of one whose file is
 * gone. Deleting runs from the trash button through an alert to deleteRow, which closes the gap
 * and removes the postcard. The buttons find their rows by index, so a deleted row stays in rows_
 * and the indices of the others hold.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "lib/look.hpp"
#include "platform/files.hpp"
#include "platform/scroll_view.hpp"
#include "ui/screens.hpp"
#include "ui/shared/navigation.hpp"

namespace dv::ui {
namespace {

constexpr double pictureWidth = 760;
constexpr double rowGap = 20;
constexpr double topMargin = 40;
constexpr double bottomMargin = 20;
constexpr double leastLength = 800;
constexpr double wheelStep = 40;

constexpr platform::Stroke plainFrame{platform::white, 2};
constexpr platform::Stroke doomedFrame{{0.8, 0, 0}, 10};

/// The player's postcards in one column, newest first.
class Album {
public:
    // The list's own wheel step is 0 because roll() handles the wheel. Handlers capture this, so
    // the album has to stay where it was built.
    explicit Album(Screen& screen)
        : screen_(screen),
          game_(screen.game),
          list_(game_.runtime, screen.view,
                Area::between({0, game_.screenTop}, {canvasSize.width, game_.screenTop + game_.screenHeight}),
                {.startMargin = topMargin, .endMargin = bottomMargin, .wheelStep = 0}) {
        // The top of the next row. Cards 570 high start at 0, 590 and 1180; a missing file adds
        // nothing and leaves no hole.
        double y = 0;
        // A copy, since missing postcards are struck off on the way.
        for (const auto names = game_.postcards; const std::string& name : std::views::reverse(names)) {
            if (platform::fileExists(game_.runtime.system.pathOf(name))) {
                y += addRow(name, y) + rowGap;
            } else {
                print("Deleting postcard record: " + name);
                game_.postcard.deletePostcard(name);
            }
        }
        // One card of 570 gives 590, which is raised to 800; three give 1770.
        list_.setLength(std::max(y, leastLength));
        game_.runtime.wheel.listen(screen.scope(),
                                   [this](const platform::WheelEvent& event) { roll(event.scrollY); });
    }

private:
    // The resting y is kept apart from the view's position, so that a second deletion during the
    // 150ms slide reckons from where the row is going and not from where it happens to be.
    struct Row {
        std::string name;
        Handle view;
        Handle picture;
        double y;  ///< Where it comes to rest.
    };

    void print(std::string_view line) const { game_.runtime.system.print(line); }

    /// Returns the row's height.
    double addRow(const std::string& name, double y) {
        const Handle row = list_.content().group({(canvasSize.width - pictureWidth) / 2, y});
        const std::string path = game_.runtime.system.pathOf(name);
        // A damaged file gets a blank card, so that the player decides whether it goes.
        const bool intact = game_.runtime.graphics.canLoad(path);
        const Handle picture =
            intact ? row.image(path) : row.rect({0, 0, pictureWidth, 100}, Color::grey(0, 0.5));
        // Keeps the picture's proportions at the column's width, and has to be read before
        // setSize: 1024 by 768 becomes 760 by 570. The blank card stays 100 high.
        const double height = picture.size().height * pictureWidth / picture.size().width;
        picture.setSize({pictureWidth, height}).setAnchor(0, 0).setStroke(plainFrame);
        print(fmt::format("{:g}", height));

        const auto addButton = [row](std::string_view icon, double down, Action action) {
            row.image(icon, {pictureWidth + 40, down}).setScale(0.3).onTap(std::move(action));
        };
        // A damaged postcard can be deleted but not shared, and desktop builds have no share
        // button.
        if (intact && !game_.config.publishOnDesktop) {
            addButton("images/buttons/btn_share.png", 25, [this, name] { game_.postcard.tapBtnShare(name); });
        }
        // The size before push_back is the index this row is about to get. An index is captured
        // because a reference into rows_ would dangle when the vector grows.
        addButton("images/buttons/btn_trash.png", 75,
                  [this, index = rows_.size()] { tapDeletePostcard(index); });
        rows_.push_back({name, row, picture, y});
        return height;
    }

    void tapDeletePostcard(std::size_t index) {
        const Row& row = rows_[index];
        screen_.click();
        row.picture.setStroke(doomedFrame);
        // Button 0 is Delete, the first in the list below; another answer restores the plain
        // frame. The picture is tested before this is used, since the alert can close after the
        // album is gone.
        const auto answer = [this, index, picture = row.picture](int button) {
            if (!picture) return;  // The alert has outlived the album.
            if (button == 0) return deleteRow(index);
            picture.setStroke(plainFrame);
        };
        game_.runtime.dialogs.showAlert(
            {.title = screen_.text(Text::postcardConfirmDeleteHeader),
             .buttons = {screen_.text(Text::btnDelete), screen_.text(Text::btnCancel)},
             .onClose = answer});
        print("Want to delete file? " + row.name);
    }

    // Meant to run once for a row, as a second run would pull the older rows up again. A card 570
    // high frees 590, so a row resting at 1180 moves to 590.
    void deleteRow(std::size_t index) {
        const Row& deleted = rows_[index];
        const double freed = deleted.picture.size().height + rowGap;
        deleted.view.setEnabled(false).fadeOut(100ms);
        // By the freed height rather than into each other's places: postcards differ in shape.
        for (Row& older : std::views::drop(rows_, static_cast<std::ptrdiff_t>(index) + 1)) {
            older.y -= freed;
            older.view.to({.y = older.y}, 150ms);
        }
        list_.setLength(list_.length() - freed);
        print("Deleting file: " + deleted.name);
        game_.postcard.deletePostcard(deleted.name);
    }

    // A negative count moves the content down until the offset reaches the top margin, a positive
    // one moves it up until the end of the list shows. With a screen height of 768 and a length of
    // 1770, the lower bound is 768 - 20 - 1770 = -1022.
    void roll(double notches) const {
        const double offset = list_.offset();
        const bool room =
            notches < 0 ? offset < topMargin : offset > game_.screenHeight - bottomMargin - list_.length();
        if (room) list_.setOffset(offset - notches * wheelStep);
    }

    Screen& screen_;
    Game& game_;
    platform::ScrollView list_;
    std::vector<Row> rows_;
};

}  // namespace

void postcards(Screen& screen) {
    const Game& game = screen.game;
    screen.view.image("images/scenes_core/scene_postcards.jpg", game.center());
    if (game.postcards.empty()) {
        screen.view.text(screen.text(Text::postcardNoPostcards), game.center(), look::whiteText(30, 750));
    }
    // With no postcards the album is still built, without rows and at the least length.
    screen.keep<Album>(screen);
    backButtonAndKeys(screen, {.offset = {game.device.isWide ? 85 : 70, 70}, .scale = 0.7},
                      placeOfPlay(game));
}

}  // namespace dv::ui
