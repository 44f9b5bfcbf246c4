#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

class Output;

/// A named set of pictures. Defining one at namespace scope offers it to scripts/paint:
///     const Place dungeon{"vavide_dungeon_1", paintDungeon};
class Place {
public:
    /// Derived places load the pictures of others, so they are painted after them.
    enum Round { original, derived };

    Place(std::string name, std::function<void(Output&)> painter, Round round = original);

    /// Every place, by name.
    static std::vector<Place> all();

    const std::string& name() const { return name_; }
    Round round() const { return round_; }
    void paint(Output& out) const { painter_(out); }

private:
    std::string name_;
    std::function<void(Output&)> painter_;
    Round round_;
};

}  // namespace art
