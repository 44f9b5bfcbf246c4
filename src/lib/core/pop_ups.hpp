#pragma once

#include "lib/platform_names.hpp"
#include "tables/scene_id.hpp"

namespace dv {

/// Decides when the postcard introduction and the request for a rating appear. A pop-up stays due until its
/// own buttons say otherwise, so one that cannot open now simply waits for the next counted scene change.
class PopUps {
public:
    explicit PopUps(Game& game) : game_(game) {}

    bool isPopUpOpen() const;
    /// For the pop-ups' buttons: clicks, fades the pop-up away and gives the HUD back.
    void closePopUp();

    // For the transitions.
    void countSceneChange(SceneId scene, Millis fadeInTime);
    void postponePopUp() { opening_.cancel(); }

private:
    bool countUpTo(int threshold, int& count);
    void open(SceneId popUp);

    Game& game_;
    Task opening_;
};

}  // namespace dv
