#pragma once

#include "lib/hud/count_badge.hpp"
#include "lib/hud/dialog_frame.hpp"

namespace dv {

/// Offers to make a postcard of the view, or to open the album.
class PostcardDialog {
public:
    explicit PostcardDialog(Game& game) : game_(game) {}

    void create(const Handle& parent);
    void open() const;
    void dismiss() const { frame_.dismiss(); }
    Handle view() const { return frame_.view(); }

private:
    Handle addCard(double x, double degrees) const;
    void createPostcard() const;
    void openAlbum() const;

    Game& game_;
    DialogFrame frame_;
    CountBadge postcardCount_;
};

}  // namespace dv
