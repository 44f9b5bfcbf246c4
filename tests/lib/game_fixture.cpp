/*
 * Builds a game on the headless platform, puts blank scenes in place of the real ones and lets
 * tests drive it by touches and simulated time. The documents folder belongs to the fixture, so
 * what one run saved is read by the next. Options and config are read in construct(), so a test
 * must change them before it launches.
 */
#include "game_fixture.hpp"

#include "app/start_up.hpp"
#include "platform/files.hpp"

namespace dv {
namespace {

class BlankScene : public platform::Scene {
public:
    BlankScene(Game& game, platform::Visit& visit, int& touches)
        : game_(game), visit_(visit), touches_(touches) {}

    void create() override {
        visit_.view.rect(game_.runtime.display.canvas()).onPress([this] { ++touches_; });
    }

    void show(Phase phase) override {
        const SceneId id = parse<SceneId>(visit_.name).value();
        // The work is done once, when the scene has arrived. Screens and the portcullis scene
        // neither become the saved scene nor bring up the HUD.
        if (phase == Phase::will || !isPlayScene(id) || id == SceneId::vavide_gatehouse_portcullis) return;
        game_.core.saveCurrentScene(id, Music::main);
        game_.hud.show();
    }

    void hide(Phase /*phase*/) override {}

private:
    Game& game_;
    platform::Visit& visit_;
    int& touches_;
};

}  // namespace

GameFixture::GameFixture() {
    options.documents = documents_.path();
    options.assets = DV_SOURCE_DIR "/assets";
}

void GameFixture::launch(SceneId firstScene) {
    construct();
    prepare(*game);
    addBlankScenes();
    begin(*game, firstScene);
    wait(400ms);
}

void GameFixture::construct() {
    // The old game goes before its app, whose runtime it was built on.
    game.reset();
    app = std::make_unique<platform::Headless>(options);
    game = std::make_unique<Game>(app->runtime(), config);
}

void GameFixture::addBlankScenes() {
    for (const SceneId id : allOf<SceneId>()) {
        app->runtime().scenes.add(nameOf(id), [this](platform::Visit& visit) {
            return std::make_unique<BlankScene>(*game, visit, sceneTouches_);
        });
    }
}

void GameFixture::writeFile(std::string_view file, std::string_view content) const {
    ASSERT_FALSE(platform::writeFileAtomically(pathOf(file), content));
}

std::string GameFixture::contentOf(std::string_view file) const {
    return platform::readFile(pathOf(file)).value_or("");
}

platform::Json GameFixture::savedSetting(std::string_view key) const {
    return platform::Json::parse(contentOf("table_settings.json")).value()[key];
}

void GameFixture::tapImage(std::string_view path) {
    const Handle image = app->findImage(path);
    ASSERT_TRUE(image) << path << " is not on screen";
    tap(image);
}

void GameFixture::openSatchel() {
    tapImage("images/hud/hud_satchel_closed.png");
    wait(1s);
}

bool GameFixture::touchReachesScene() {
    const int before = sceneTouches_;
    app->tap(game->center());
    // The counter runs on across scenes and launches, so only its growth tells anything.
    return sceneTouches_ > before;
}

}  // namespace dv
