#pragma once

#include "lib/platform_names.hpp"
#include "tables/photo.hpp"

namespace dv {

/// The photos that the player keeps of clues.
class Camera {
public:
    explicit Camera(Game& game) : game_(game) {}

    /// Keeps the photo and shows it being taken: eight seconds, with play held back for the first 4.8.
    void showCameraAnimation(Photo photo);
    /// Drops a photo whose puzzle is solved.
    void removeCameraPhoto(Photo photo);

private:
    Script takePhoto(Photo photo);

    Game& game_;
};

}  // namespace dv
