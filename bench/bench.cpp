// How light the game is on a real window without a GPU: prints a table of measures and their goals.
// Run it with scripts/bench, which gives it a display and a documents folder of its own.
#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.hpp"
#include "lib/game.hpp"
#include "platform/node.hpp"
#include "platform/render/picture.hpp"
#include "platform/sdl/desktop.hpp"

namespace dv {
namespace {

using Clock = std::chrono::steady_clock;

/// A window's size in pixels, and the share of a core that the game may take at rest in it.
struct WindowSize {
    int width, height;
    double restGoal;
    /// In milliseconds, for a frame of a slide drawn whole; the smallest keeps the goal of any whole frame.
    double slideGoal;
};
constexpr std::array windowSizes{WindowSize{1024, 768, 0.03, 8}, WindowSize{1920, 1080, 0.06, 8},
                                 WindowSize{3840, 2160, 0.20, 16}};

std::string nameOf(const WindowSize& size) {
    return fmt::format("{}x{}", size.width, size.height);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

platform::sdl::Options windowOptions() {
    return {.title = std::string(appTitle),
            .folderName = std::string(appFolderName),
            .canvas = canvasSize,
            .icon = "images/icon.png"};
}

/// What any SDL program does first: opens a window and shows it filled.
double bareWindowMilliseconds() {
    const Clock::time_point start = Clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
    const double time = millisecondsSince(start);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return time;
}

/// The game in a real window, driven from here instead of by a player.
class Run {
public:
    Run() : desktop_(windowOptions()), game_(desktop_.runtime(), BuildConfig{}) {}

    Game& game() { return game_; }
    platform::sdl::Desktop& desktop() { return desktop_; }

    /// Turns the loop until a frame has been drawn.
    void untilDrawn() {
        for (const int drawn = desktop_.framesDrawn(); desktop_.framesDrawn() == drawn;) desktop_.step();
    }
    /// Turns the loop for a while of real time.
    void turnFor(std::chrono::milliseconds time) {
        for (const auto end = Clock::now() + time; Clock::now() < end;) desktop_.step();
    }
    /// Resizes the window as a player would, and turns the loop until the game has laid itself out
    /// anew. False when the display has no room for that size.
    bool resizeTo(const WindowSize& size) {
        desktop_.window().resize(size.width, size.height);
        for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
            desktop_.step();
            const platform::render::Rect window = desktop_.renderer().viewport().window;
            if (window.width() == size.width && window.height() == size.height) return true;
        }
        return false;
    }

    /// The pictures of the scene that is shown: made anew with it, since the last one's went with it.
    std::set<std::string> scenePictures() {
        std::set<std::string> paths;
        const std::function<void(const platform::Node&)> collect = [&](const platform::Node& node) {
            if (const auto* image = std::get_if<platform::ImageContent>(&node.content))
                if (!image->path.empty()) paths.insert(image->path);
            for (const auto& child : node.children) collect(*child);
        };
        const platform::SceneManager& scenes = desktop_.runtime().scenes;
        collect(*scenes.viewOf(scenes.currentName()).node());
        return paths;
    }

    /// Decodes the files as the renderer would, and no more.
    double bareLoadingMilliseconds(const std::set<std::string>& paths) {
        const Clock::time_point start = Clock::now();
        for (const std::string& path : paths) {
            const auto size = desktop_.runtime().graphics.load(path)->size();
            platform::render::Picture::decode(
                desktop_.runtime().system.pathOf(path, platform::Folder::resource), size.width);
        }
        return millisecondsSince(start);
    }

private:
    platform::sdl::Desktop desktop_;
    Game game_;
};

struct Row {
    std::string measure;
    std::string goal;
    std::string measured;
    bool met;
};

void print(const std::vector<Row>& rows) {
    fmt::print("\n| {:<58} | {:<44} | {:<44} |    |\n", "measure", "goal", "measured");
    fmt::print("|{:-<60}|{:-<46}|{:-<46}|----|\n", "", "", "");
    for (const Row& row : rows)
        fmt::print("| {:<58} | {:<44} | {:<44} | {} |\n", row.measure, row.goal, row.measured,
                   row.met ? "ok" : "no");
}

Row startUpRow() {
    const double bare = bareWindowMilliseconds();
    const Clock::time_point start = Clock::now();
    Run run;
    startUp(run.game());
    run.untilDrawn();
    const double game = millisecondsSince(start);
    return {"start to first frame", "within twice a bare SDL window's time",
            fmt::format("{:.0f} ms, against {:.0f} ms bare", game, bare), game <= 2 * bare};
}

struct Visits {
    double worstFrame = 0;
    SceneId busiest{};
    double buildTime = 0, bareTime = 0, worstRatio = 0;
    SceneId slowest{};
    double slowestTime = 0;
    int measured = 0, withinGoal = 0;
    double memoryAfterFirstRound = 0, memoryAfterSecondRound = 0;
};

/// The quickest of a scene's builds, and of the bare loadings of its pictures.
struct Building {
    double built = 1e9, bare = 1e9;
};

void weigh(Visits& visits, const std::map<SceneId, Building>& buildings) {
    for (const auto& [scene, building] : buildings) {
        visits.buildTime += building.built;
        visits.bareTime += building.bare;
        if (building.bare <= 0) continue;
        ++visits.measured;
        if (building.built <= 1.5 * building.bare) ++visits.withinGoal;
        if (building.built / building.bare > visits.worstRatio) {
            visits.worstRatio = building.built / building.bare;
            visits.slowest = scene;
            visits.slowestTime = building.built;
        }
    }
}

/// Enters every play scene, five times round. Memory is read after the first two rounds, and the busiest
/// frame is sought in the first three. Building is weighed in the last four, each scene by the quickest of
/// its four visits, and so is the bare loading: in the first round, a clue's photo is still being taken over
/// the scenes that follow it, which a player would not leave so soon, and the files are read from the disk
/// for the game but from memory for the bare loading after it. A small scene builds in some 10 ms, which
/// other programs on the machine stretch by a third and more from one visit to the next.
Visits visitEveryScene(Run& run) {
    Visits visits;
    std::map<SceneId, Building> buildings;
    constexpr int rounds = 5;
    for (int round = 1; round <= rounds; ++round) {
        for (const SceneId scene : allOf<SceneId>()) {
            if (!isPlayScene(scene)) continue;
            const Clock::time_point start = Clock::now();
            run.game().core.cutToScene(scene);
            run.desktop().drawFrame();
            const double built = millisecondsSince(start);
            run.turnFor(std::chrono::milliseconds(150));

            if (round > 1) {
                Building& building = buildings[scene];
                building.built = std::min(building.built, built);
                building.bare = std::min(building.bare, run.bareLoadingMilliseconds(run.scenePictures()));
            }
            if (round > 3) continue;
            double frame = 1e9;
            for (int repeat = 0; repeat < 3; ++repeat) {
                const Clock::time_point drawing = Clock::now();
                run.desktop().drawWholeFrame();
                frame = std::min(frame, millisecondsSince(drawing));
            }
            if (frame > visits.worstFrame) {
                visits.worstFrame = frame;
                visits.busiest = scene;
            }
        }
        // Large blocks go back to the system a moment after they are freed, on a thread of their own: read
        // once they have, so that both rounds are read alike.
        if (round < 3) run.turnFor(std::chrono::milliseconds(500));
        if (round == 1) visits.memoryAfterFirstRound = residentMegabytes();
        if (round == 2) visits.memoryAfterSecondRound = residentMegabytes();
    }
    weigh(visits, buildings);
    return visits;
}

Row stillSceneRow(Run& run, SceneId scene) {
    run.game().core.cutToScene(scene);
    run.turnFor(std::chrono::seconds(3));  // until the message bar and the HUD have come to rest
    const int drawn = run.desktop().framesDrawn();
    const double cpu = cpuSeconds();
    const Clock::time_point start = Clock::now();
    run.turnFor(std::chrono::seconds(5));
    const double share = (cpuSeconds() - cpu) / (millisecondsSince(start) / 1000);
    const int frames = run.desktop().framesDrawn() - drawn;
    return {fmt::format("a still scene ({})", bareNameOf(scene)), "no frames drawn; under 1% of a core",
            fmt::format("{} frames in 5 s; {:.2f}% of a core", frames, share * 100),
            frames == 0 && share < 0.01};
}

Row mapDragRow(Run& run) {
    run.game().core.cutToScene(SceneId::ui_map);
    run.turnFor(std::chrono::milliseconds(500));
    platform::Display& display = run.desktop().runtime().display;
    Point at{512, 400};
    const int drawn = run.desktop().framesDrawn();
    display.touch(platform::Touch::Phase::began, at);
    std::vector<double> frames;
    for (int step = 0; step < 120; ++step) {
        at = at + Point{step < 60 ? -6.0 : 6.0, step % 40 < 20 ? -4.0 : 4.0};
        display.touch(platform::Touch::Phase::moved, at);
        const Clock::time_point drawing = Clock::now();
        run.desktop().drawFrame();
        frames.push_back(millisecondsSince(drawing));
    }
    display.touch(platform::Touch::Phase::ended, at);
    if (run.desktop().framesDrawn() - drawn < static_cast<int>(frames.size()))
        throw std::runtime_error("the map did not follow the drag");
    std::ranges::sort(frames);
    const double median = frames[frames.size() / 2], worst = frames.back();
    return {"a frame of dragging the map", "under 8 ms",
            fmt::format("{:.1f} ms median, {:.1f} ms at worst", median, worst), worst < 8};
}

/// The scenes that move at rest, each with something that never stops: rippling water, drifting clouds, the
/// map's marker, and what turns: the windmill's sails, its gears, the sunburst behind the more-games
/// screen. The bridge trail comes last, since the slide sets out from it.
constexpr std::array animatedScenes{SceneId::ui_main_menu,     SceneId::dock,
                                    SceneId::mirror_world_1,   SceneId::ui_map,
                                    SceneId::windmill_outside, SceneId::windmill_floor_1_gears,
                                    SceneId::ui_more_games,    SceneId::bridge_trail};
/// Until what a scene does once on arrival is over: the message bar and the HUD come to rest, the main
/// menu's landscape and icons glide in (3.5 s), perched birds fly off (up to 4 s, and then their flight).
constexpr std::chrono::seconds settling{6};

struct Rest {
    double share;
    double framesASecond;
};

/// Enters a scene, lets it settle, and then watches it at rest: the share of a core that the game takes,
/// all its threads together, and the frames that it draws.
Rest restIn(Run& run, SceneId scene, std::chrono::seconds period) {
    run.game().core.cutToScene(scene);
    run.turnFor(settling);
    const int drawn = run.desktop().framesDrawn();
    const double cpu = cpuSeconds();
    const Clock::time_point start = Clock::now();
    run.turnFor(period);
    const double seconds = millisecondsSince(start) / 1000;
    return {(cpuSeconds() - cpu) / seconds, (run.desktop().framesDrawn() - drawn) / seconds};
}

Row restRow(Run& run, SceneId scene, const WindowSize& size) {
    const Rest rest = restIn(run, scene, std::chrono::seconds(8));
    return {fmt::format("{} at rest, {}", bareNameOf(scene), nameOf(size)),
            fmt::format("under {:.0f}% of a core", size.restGoal * 100),
            fmt::format("{:.1f}% of a core; {:.0f} frames a second", rest.share * 100, rest.framesASecond),
            rest.share < size.restGoal};
}

Row stillRow(Run& run, SceneId scene, const WindowSize& size) {
    constexpr std::chrono::seconds period{5};
    const Rest rest = restIn(run, scene, period);
    const double frames = rest.framesASecond * static_cast<double>(period.count());
    return {fmt::format("a still scene ({}), {}", bareNameOf(scene), nameOf(size)),
            "no frames drawn; under 1% of a core",
            fmt::format("{:.0f} frames in 5 s; {:.2f}% of a core", frames, rest.share * 100),
            frames == 0 && rest.share < 0.01};
}

/// Walks on from the bridge trail, at rest, to the dock trail, both with water and sky in motion, and
/// draws frames of the slide whole along the way: each twice, the quicker kept, so that a neighbour's
/// burst on a shared machine is not counted as the game's.
Row slideRow(Run& run, const WindowSize& size) {
    run.game().core.slideLeftToScene(SceneId::dock_trail);
    // The slide's first frame decodes the new scene's pictures, which building a scene is weighed for.
    run.turnFor(std::chrono::milliseconds(150));
    std::vector<double> frames;
    while (run.game().core.isChangingScene()) {
        double frame = 1e9;
        for (int repeat = 0; repeat < 2; ++repeat) {
            const Clock::time_point drawing = Clock::now();
            run.desktop().drawWholeFrame();
            frame = std::min(frame, millisecondsSince(drawing));
        }
        frames.push_back(frame);
        run.turnFor(std::chrono::milliseconds(40));
    }
    if (frames.size() < 3) throw std::runtime_error("the slide ended before its frames could be drawn");
    std::ranges::sort(frames);
    const double median = frames[frames.size() / 2], worst = frames.back();
    return {fmt::format("a frame of a slide between two scenes, {}", nameOf(size)),
            fmt::format("under {:.0f} ms, drawn whole", size.slideGoal),
            fmt::format("{:.1f} ms median, {:.1f} ms at worst", median, worst), worst < size.slideGoal};
}

/// The scenes in motion, the slide and a still scene, in each window size in turn.
void sizedRows(Run& run, std::vector<Row>& rows) {
    for (const WindowSize& size : windowSizes) {
        if (!run.resizeTo(size)) {
            rows.push_back({fmt::format("a window of {}", nameOf(size)), "room for it on the display",
                            "the display is too small", false});
            continue;
        }
        for (const SceneId scene : animatedScenes) rows.push_back(restRow(run, scene, size));
        rows.push_back(slideRow(run, size));
        rows.push_back(stillRow(run, SceneId::vavide_dungeon_2, size));
    }
}

std::optional<SceneId> sceneNamed(std::string_view name) {
    for (const SceneId scene : allOf<SceneId>())
        if (bareNameOf(scene) == name) return scene;
    return std::nullopt;
}

/// A game begun in `scene`, with the overlays that would cover it closed, and drawn once.
void playFrom(Run& run, SceneId scene) {
    prepare(run.game());
    Settings& settings = run.game().settings;
    settings.overlayPostcardsFeatureClosed = settings.overlayRateAppClosed = true;
    begin(run.game(), scene);
    run.untilDrawn();
}

/// Only the given scenes at rest, in each window size: quicker, to weigh one change.
int benchScenesAtRest(const std::vector<SceneId>& scenes) {
    Run run;
    playFrom(run, scenes.front());
    std::vector<Row> rows;
    for (const WindowSize& size : windowSizes) {
        if (!run.resizeTo(size)) throw std::runtime_error("the display has no room for " + nameOf(size));
        for (const SceneId scene : scenes) rows.push_back(restRow(run, scene, size));
    }
    print(rows);
    return 0;
}

int bench() {
    std::vector<Row> rows{startUpRow()};

    Run run;
    playFrom(run, SceneId::bridge_trail);

    rows.push_back(stillSceneRow(run, SceneId::vavide_throne_room_puzzle));
    const Visits visits = visitEveryScene(run);
    rows.push_back({fmt::format("a frame of the busiest scene ({})", bareNameOf(visits.busiest)),
                    "under 8 ms", fmt::format("{:.1f} ms, drawn whole", visits.worstFrame),
                    visits.worstFrame < 8});
    rows.push_back(mapDragRow(run));
    rows.push_back({"building a scene, all 146 together", "within 1.5 times the bare loading of its pictures",
                    fmt::format("{:.0f} ms, against {:.0f} ms bare", visits.buildTime, visits.bareTime),
                    visits.buildTime <= 1.5 * visits.bareTime});
    rows.push_back({fmt::format("building the slowest scene ({})", bareNameOf(visits.slowest)),
                    "within 1.5 times the bare loading of its pictures",
                    fmt::format("{:.2f} times ({:.0f} ms); {} of {} scenes within", visits.worstRatio,
                                visits.slowestTime, visits.withinGoal, visits.measured),
                    visits.worstRatio <= 1.5});
    rows.push_back({"memory after visiting all 146 scenes",
                    "under 300 MB, and no higher after a second round",
                    fmt::format("{:.0f} MB, then {:.0f} MB", visits.memoryAfterFirstRound,
                                visits.memoryAfterSecondRound),
                    visits.memoryAfterFirstRound < 300 &&
                        visits.memoryAfterSecondRound <= visits.memoryAfterFirstRound + 1});
    sizedRows(run, rows);
    print(rows);
    return 0;
}

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    try {
        if (argc == 1) return dv::bench();
        std::vector<dv::SceneId> scenes;
        for (int at = 1; at < argc; ++at) {
            const auto scene = dv::sceneNamed(argv[at]);
            if (!scene) throw std::runtime_error(fmt::format("there is no scene named {}", argv[at]));
            scenes.push_back(*scene);
        }
        return dv::benchScenesAtRest(scenes);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The benchmark cannot run: {}\n", error.what());
        return 1;
    }
}
