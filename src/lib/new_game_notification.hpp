#pragma once

#include "lib/platform_names.hpp"
#include "platform/http.hpp"
#include "platform/signal.hpp"

namespace dv {

struct Notice;

/// Asks the maker whether there is a new game to tell of, keeps the answer and the game's icon in the
/// documents folder, and makes the main menu's badge of them.
class NewGameNotification {
public:
    explicit NewGameNotification(Game& game) : game_(game) {}

    /// Starts the request and returns at once.
    void getServerVariableAndImage();
    bool downloadingNewGameImage() const { return downloading_; }
    /// Sent when the icon's download ends, however it ends.
    platform::Signal<> newGameImageDownloaded;

    /// Builds the badge, hidden, from the stored notice. Says whether there was anything to show.
    bool loadNewGameNotification(const Handle& parent, Point at, double rotation);
    void animateIn() const;
    void remove() const { badge_.remove(); }

private:
    void receive(const platform::HttpResponse& response);
    void markStoredCopy(bool available);
    void downloadIcon(const Notice& notice);
    std::string iconPathOf(const Notice& notice) const;
    bool hasUsableIcon(const Notice& notice) const;
    void fillBadge(const Notice& notice);

    Game& game_;
    bool downloading_ = false;
    Handle badge_;
    Handle spinner_;
};

}  // namespace dv
