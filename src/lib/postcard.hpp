#pragma once

#include "lib/platform_names.hpp"
#include "lib/postcard_creator.hpp"

namespace dv {

/// Whether a name is that of a postcard lying directly in the documents folder. The list of postcards is a
/// file that anyone can edit, so no other name is ever opened, shared or deleted.
bool isPostcardFileName(std::string_view name);

/// Makes, shares and deletes picture postcards.
class Postcard {
public:
    explicit Postcard(Game& game) : game_(game), creator_(game) {}

    /// Opens the postcard creator over a picture of a scene's view.
    void open(const Handle& view) { creator_.open(view); }
    bool isOpen() const { return creator_.isOpen(); }

    /// Writes `card` as a new postcard and offers it for sharing. If that fails it tells the player, and
    /// returns false.
    bool shareNew(const Handle& card);
    /// The album's share button.
    void tapBtnShare(const std::string& fileName);
    void deletePostcard(std::string fileName);

private:
    bool canShare() const;
    void openShareSheet(const std::string& fileName);
    void reportNotAbleToShare();

    Game& game_;
    PostcardCreator creator_;
    Task albumSharePause_;
};

}  // namespace dv
