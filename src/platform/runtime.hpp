#pragma once

#include "platform/chores.hpp"
#include "platform/dialogs.hpp"
#include "platform/display.hpp"
#include "platform/http.hpp"
#include "platform/mixer.hpp"
#include "platform/random.hpp"
#include "platform/scene_manager.hpp"
#include "platform/signal.hpp"
#include "platform/system.hpp"

namespace platform {

/// What a back end supplies. All of it outlives the runtime.
struct Services {
    Graphics& graphics;
    Mixer& mixer;
    System& system;
    Http& http;
    Chores::Where chores = Chores::Where::ownThread;
};

/// The whole platform, as a game sees it. A back end owns it, feeds it events and advances its clock.
class Runtime {
public:
    Runtime(Services services, Size canvas, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Graphics& graphics;
    Mixer& mixer;
    System& system;
    Http& http;
    /// Made first, so that it goes last: what the rest leaves to be written still reaches the disk.
    Chores chores;

    Clock clock;
    /// Lasts for the run, and owns what is made directly in the display's root.
    Scope scope{clock};
    Random random;

    Signal<KeyEvent> key;
    Signal<WheelEvent> wheel;
    Signal<std::string> textInput;
    Signal<> resize;
    Signal<Lifecycle> lifecycle;
    Signal<UnhandledError> unhandledError;
    /// Keys, offered here first; one that is handled does not reach the game. For dialogs and fields.
    Signal<KeyEvent> systemKey;

    Display display;
    SceneManager scenes{display, clock};
    Dialogs dialogs{*this};

    // For the back end.
    bool sendKey(const KeyEvent& event) { return systemKey.emit(event) || key.offer(event); }
    bool sendWheel(const WheelEvent& event) { return dialogs.isOpen() || wheel.emit(event); }
    void sendResize(Size visible);

    /// Ends all that the game has started. Its destructor calls this while its members still stand.
    void shutDown();
};

}  // namespace platform
