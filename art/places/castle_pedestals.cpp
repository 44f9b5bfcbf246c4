// The close-ups of the four castle pedestals, each in the room it stands in.
#include "places/castle_pedestals.hpp"

#include "places/vavide_tower_room.hpp"

namespace art {
namespace {

PedestalRoom towerRoomSetting() {
    const View view = towerRoomCanvas().view;
    return {towerRoomPedestal(view), [view](Canvas& c) {
                c.view = view;
                paintTowerRoom(c);
            }};
}

/// The family, by the scene of the room that each pedestal stands in.
struct Member {
    const char* room;
    PedestalRoom (*setting)();
};
constexpr Member family[]{{"vavide_bedroom_hidden_room", hiddenRoomOfBedroom},
                          {"vavide_main_hall_2_room", sunChapel},
                          {"vavide_throne_passage_room", passageVault},
                          {"vavide_tower_room", towerRoomSetting}};

const std::vector<Place> closeUps = [] {
    std::vector<Place> places;
    for (const Member& member : family) {
        places.emplace_back(std::string(member.room) + "_pedistal", [member](Output& out) {
            const PedestalRoom room = member.setting();
            // Near enough for the ball, and far enough for its emblem to stay on a wide screen.
            room.pedestal.writeCloseUp(out, member.room, Canvas(), room.paint, 1.7);
        });
    }
    return places;
}();

}  // namespace
}  // namespace art
