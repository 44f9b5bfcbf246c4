// Everything that a room needs.
#pragma once

#include "kit/architecture.hpp"
#include "kit/furniture.hpp"
#include "kit/lights.hpp"
#include "kit/props.hpp"
#include "kit/room.hpp"
#include "kit/staging.hpp"
#include "paint/paint.hpp"
#include "solid/render.hpp"
