/*
 * Photographs play scenes into PNG files for someone to look over. main turns the arguments into a
 * Request; shootScene asks looksOf for the stages at which a scene looks different, and shoot
 * brings a player to each one and saves the screen. Remarks on seams and missing pictures are
 * printed beside the shot's name. Arguments that make no sense end the run with the usage text and
 * exit code 2.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <span>

#include "inspection.hpp"
#include "looks.hpp"

namespace dv::review {
namespace {

constexpr int visibleSeam = 7;

// The set keeps a scene that is named twice, or by both name and pattern, from being shot twice.
// Shots follow the order of SceneId, not that of the arguments.
struct Request {
    std::string folder;
    bool areas = false, wide = false, stages = false, seams = false;
    std::set<SceneId> scenes;
};

/// Returns whether the name, or the beginning before a *, is that of any scene.
bool addScenes(std::set<SceneId>& scenes, std::string_view pattern) {
    bool found = false;
    for (const SceneId scene : allOf<SceneId>()) {
        const std::string_view name = bareNameOf(scene);
        // "maze*" is compared as the prefix "maze"; a lone "*" leaves an empty prefix, which fits
        // any name.
        const bool matches = pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                                    : name == pattern;
        // A match that is no play scene does not count as found, so asking for just such a scene
        // is refused.
        if (!matches || !isPlayScene(scene)) continue;
        scenes.insert(scene);
        found = true;
    }
    return found;
}

std::optional<Request> parseRequest(std::span<char*> arguments) {
    if (arguments.empty()) return std::nullopt;
    Request request{.folder = arguments.front()};
    for (const std::string_view argument : arguments.subspan(1)) {
        if (argument == "--areas")
            request.areas = true;
        else if (argument == "--wide")
            request.wide = true;
        else if (argument == "--stages")
            request.stages = true;
        else if (argument == "--seams")
            request.seams = true;
        else if (!addScenes(request.scenes, argument))
            return std::nullopt;
    }
    if (request.scenes.empty()) addScenes(request.scenes, "*");
    return request;
}

void reportSeams(const Player& player, std::string_view shot) {
    for (const auto& [path, object] : picturesOfScene(player)) {
        if (!path.ends_with(".jpg") || path.starts_with("images/scenes")) continue;
        if (const int seam = seamOf(player, object); seam >= visibleSeam)
            fmt::print("{}: seam of {} around {}\n", shot, seam, path);
    }
}

void shoot(const Request& request, const Look& look, const std::string& shot) {
    Player player({.screen = request.wide ? wideScreen : canvasSize, .density = 1});
    visit(player, look);
    // Seams are measured before the outlines are drawn, and the outlines before the screenshot
    // that has to show them.
    if (request.seams) reportSeams(player, shot);
    if (request.areas) outlineTouchAreas(player);
    player.platform().screenshot(fmt::format("{}/{}.png", request.folder, shot));
    for (const std::string& path : player.platform().missingPictures())
        fmt::print("{}: {} is missing\n", shot, path);
}

void shootScene(const Request& request, SceneId scene) {
    std::vector<Look> looks = looksOf(scene);
    // Without --stages, the first and last looks remain: of five, the middle three go, and the
    // shots are numbered 01 and 02.
    if (!request.stages && looks.size() > 2) looks.erase(looks.begin() + 1, looks.end() - 1);
    int number = 0;
    for (const Look& look : looks)
        shoot(request, look, fmt::format("{}-{:02}-{}", bareNameOf(scene), ++number, look.name));
}

}  // namespace
}  // namespace dv::review

int main(int count, char** arguments) {
    const auto request = dv::review::parseRequest(std::span(arguments, count).subspan(1));
    if (!request) {
        fmt::print(stderr,
                   "Usage: reviewer FOLDER [--areas] [--wide] [--stages] [--seams] [SCENE | PREFIX*]...\n");
        return 2;
    }
    for (const dv::SceneId scene : request->scenes) dv::review::shootScene(*request, scene);
}
