#include "paint/place.hpp"

#include <algorithm>

namespace art {
namespace {

// Filled before main starts, and only read afterwards.
std::vector<Place>& registry() {
    static std::vector<Place> places;
    return places;
}

}  // namespace

Place::Place(std::string name, std::function<void(Output&)> painter, Round round)
    : name_(std::move(name)), painter_(std::move(painter)), round_(round) {
    registry().push_back(*this);
}

std::vector<Place> Place::all() {
    std::vector<Place> places = registry();
    std::ranges::sort(places, {}, &Place::name);
    return places;
}

}  // namespace art
